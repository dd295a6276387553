#pragma once

#include <map>

#include "app/start_up.h"
#include "characters/character_names.h"
#include "characters/speech/speech_bubble_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/screen.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/storage/stored_settings.h"
#include "shell/common/common_utilities.h"
#include "support/app_test.h"

namespace mibbo {

/// Plays a room as a child would, by joystick and taps. It runs the app in this process, so that it can see
/// whether anything moves and where Mibbo may walk.
class RoomTour : public AppTest {
protected:
    struct Prop {
        Prop(const char* name) : tapped(name), watched(name) {}
        /// For a touch area that moves some other object.
        Prop(const char* tapped, const char* watched) : tapped(tapped), watched(watched) {}

        std::string tapped;
        std::string watched;
    };

    /// Starts the app there as a returning player who has had all the login rewards.
    void Enter(const std::string& scene) {
        options.scene = scene;
        Launch();
        StoredSettings::SetInt("EndedLoginRewardKey", 1);
        app->Start();
        AwaitScene(scene);
    }

    static void AwaitScene(const std::string& scene) {
        if (!RunUntil([&] { return Scenes::CurrentName() == scene && app::IsIdle(); }))
            throw std::runtime_error(scene + " did not open: this is " + Scenes::CurrentName());
    }

    /// Walks to each and taps it. Something must move and sound, and then Mibbo must be free.
    void Visit(const std::vector<Prop>& props) {
        for (const Prop& prop : props) {
            SCOPED_TRACE(prop.tapped);
            WalkUntilInView(prop.tapped);
            ExpectAnswer(prop);
            ExpectMibboFree();
        }
    }

    /// For a door, or an entry to a game or film.
    void GoThrough(const std::string& prop, const std::string& scene) {
        SCOPED_TRACE(prop);
        WalkUntilInView(prop);
        Tap(prop);
        AwaitScene(scene);
        if (shell::CommonUtilities::IsRoomScene(scene)) ExpectMibboFree();
    }

    void WalkUntilInView(const std::string& prop) {
        const Bounds bounds = BoundsOf(prop);
        const Vec3 foot(bounds.Center().x, Mibbo().Position().y, bounds.Center().z);
        // Right under a thing is not always where it shows best.
        for (const float back : {0.f, 4.f, -4.f}) {
            const Vec3 goal = foot - Level(Camera::Main()->Object().Forward()) * back;
            if (IsInView(prop, 0.2f)) return;
            Walk(goal, [&] { return IsInView(prop, 0.3f); });
            if (IsInView(prop, 0)) return;
        }
        throw std::runtime_error(prop + " never came into view");
    }

    /// As near as he can get.
    void WalkTo(Vec3 goal) {
        Walk(goal, [] { return false; });
    }

    /// Waits for whatever he is doing to end: then there must be one of him, on the mesh and able to walk.
    void ExpectMibboFree() {
        int calmFrames = 0;
        const auto hasSettled = [&] { return (calmFrames = IsCalm() ? calmFrames + 1 : 0) > 30; };
        ASSERT_TRUE(RunUntil(hasSettled, 45)) << "Mibbo is held, or the touch lock is closed";
        EXPECT_EQ(CountMibbos(), 1);
        EXPECT_TRUE(Navigation::Sample(Mibbo().Position(), 0.15f)) << "Mibbo is off the mesh";

        const Vec3 start = Mibbo().Position();
        const auto walks = [&](Vec2 direction) {
            Push(direction);
            Step(6);
            hand.Up();
            return glm::distance(Mibbo().Position(), start) > 0.1f;
        };
        EXPECT_TRUE(walks({0, -1}) || walks({1, 0}) || walks({-1, 0}) || walks({0, 1}))
            << "Mibbo cannot walk";
    }

    static SceneObject& Named(const std::string& pathTail) {
        const Ref<SceneObject> object = Scenes::Find(pathTail, Inactive::Include);
        if (!object) throw std::runtime_error("there is no " + pathTail);
        return *object;
    }

    static SceneObject& Mibbo() { return Named(std::string(characters::kPlayerName)); }

    /// The state its animator is in.
    static std::string StateOf(const std::string& name) {
        return Named(name).Get<Animator>()->CurrentState().name;
    }

    /// Puts out every prize of the room, as if all had been won.
    static void ShowPrizes() {
        for (SceneObject* prize : Named("Prizes").Children()) prize->SetActive(true);
    }

    /// Whether the timer that brings up Mibbo's speech bubble is held.
    static bool IsBubbleHeld() { return characters::SpeechBubbleManager::Instance()->_timerIsHolding; }

    /// The world box of the first collider on or under a prop.
    static Bounds BoundsOf(const std::string& prop) {
        const Ref<Collider> collider = Named(prop).GetInChildren<Collider>();
        if (!collider) throw std::runtime_error(prop + " has no collider");
        return collider->WorldBounds();
    }

    /// Where that box shows, in pixels: the rectangle round its eight corners as the camera sees them, cut to
    /// the screen. Empty when none of it is in view, for a box wholly in front of the camera: a corner behind
    /// it would land mirrored.
    static Rect ShownRect(const std::string& prop) {
        const Bounds bounds = BoundsOf(prop);
        Bounds seen;
        for (int corner = 0; corner < 8; ++corner)
            seen.Include(Camera::Main()->WorldToScreen(bounds.Corner(corner)));
        return Rect::FromCorners(seen.min, seen.max).Intersection(Rect::FromCorners(Vec2(0), Screen::Size()));
    }

    /// Those that show, stand-ins included.
    static int CountMibbos() {
        int count = 0;
        Scenes::Visit(Inactive::Skip, [&](SceneObject& object) { count += object.Name() == "ch_baby_GRP"; });
        return count;
    }

private:
    /// How each part of a prop is, aspect by aspect.
    using Looks = std::map<std::pair<const void*, std::string>, std::string>;

    static Vec3 Level(Vec3 direction) { return Normalized(Vec3(direction.x, 0, direction.z)); }

    /// `margin` is the share of the screen's width, at each side, that does not count.
    static bool IsInView(const std::string& prop, float margin) {
        const auto targets = drive::FindTargets();
        return std::ranges::any_of(targets, [&](const drive::Target& target) {
            const float across = target.point.x / static_cast<float>(Screen::Width());
            return target.object->IsWithin(Named(prop)) && across >= margin && across <= 1 - margin;
        });
    }

    static bool IsCalm() {
        return shell::CommonUtilities::canTouch && !shell::CommonUtilities::isMonitoring &&
               Mibbo().Get<WalkAgent>()->IsRunning();
    }

    void Push(Vec2 direction) {
        const Vec2 middle = drive::PointToMoveTo("Joystick");
        if (!hand.IsDown(0)) hand.Down(middle);
        hand.Move(middle + direction * 60.f, 0);
    }

    void Walk(Vec3 goal, const std::function<bool()>& isFarEnough) {
        const Vec3 end = Navigation::Sample(goal, 30).value_or(goal);
        for (int frame = 0; frame < 20 * 60 && Camera::Main() && app::IsIdle(); ++frame) {
            const Vec3 here = Mibbo().Position();
            if (glm::distance(here, end) < 0.15f || (frame % 10 == 0 && isFarEnough())) break;
            const std::vector<Vec3> corners = Navigation::FindPath(here, end);
            const auto next = std::ranges::find_if(
                corners, [&](Vec3 corner) { return glm::distance(corner, here) > 0.1f; });
            if (next == corners.end()) break;
            const SceneObject& view = Camera::Main()->Object();
            const Vec3 way = Level(*next - here);
            Push({glm::dot(way, Level(view.Right())), glm::dot(way, Level(view.Forward()))});
        }
        if (hand.IsDown(0)) hand.Up();
        RunFor(0.7);  // For the camera to catch up.
    }

    static Looks LooksOf(const SceneObject& prop) {
        Looks looks;
        prop.Visit(Inactive::Include, [&](SceneObject& part) {
            const auto note = [&](const char* aspect, const Json& value) {
                looks[{&part, aspect}] = value.Dump();
            };
            note("active", part.IsActive());
            note("at", Codec<Vec3>::Write(part.LocalPosition()));
            note("turn", Codec<Quat>::Write(part.LocalRotation()));
            note("scale", Codec<Vec3>::Write(part.LocalScale()));
            if (const auto* animator = part.Find<Animator>()) note("state", animator->CurrentState().name);
            if (const auto* particles = part.Find<ParticleSystem>())
                note("particles", particles->IsPlaying());
        });
        return looks;
    }

    void ExpectAnswer(const Prop& prop) {
        // What moves by itself is no answer.
        const Ref<SceneObject> watched = Named(prop.watched);
        Looks still = LooksOf(*watched);
        RunFor(0.25);
        const Looks later = LooksOf(*watched);
        std::erase_if(still, [&](const auto& look) { return !Holds(later, look); });
        Trace::Take();

        Tap(prop.tapped);
        bool moved = false;
        bool sounded = false;
        RunUntil(
            [&] {
                const Looks now = LooksOf(*watched);
                const bool standInActs = !Named(std::string(characters::kPlayerName) + "/" +
                                                std::string(characters::kPlayerModelName))
                                              .IsActive() &&
                                         CountMibbos() > 0;
                moved = moved || standInActs ||
                        !std::ranges::all_of(still, [&](const auto& look) { return Holds(now, look); });
                for (const std::string& sound : TakeTraced("sound"))
                    sounded = sounded || !sound.starts_with("teleport_");
                return moved && sounded;
            },
            6);
        EXPECT_TRUE(moved) << "nothing moved";
        EXPECT_TRUE(sounded) << "nothing sounded";
    }

    static bool Holds(const Looks& looks, const Looks::value_type& look) {
        const auto found = looks.find(look.first);
        return found != looks.end() && found->second == look.second;
    }
};

}  // namespace mibbo
