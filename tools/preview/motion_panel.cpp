/*
 * Shows things that move as strips of still frames. ShowClip poses an actor directly at chosen
 * times, while ShowEffect has to let simulated time run up to each moment. Both go through the
 * motion twice: first to gather the points it reaches, then to photograph it, so that the camera
 * is aimed once for a strip and holds still. They expect options.views to be filled already, as
 * ShowEffect takes its first entry unchecked.
 */
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "preview/panels.h"
#include "preview/stage.h"
#include "studio/subject.h"

namespace mibbo::preview {
namespace {

/// Lines every half unit, against which a sliding or sinking foot shows.
void AddFloorGrid() {
    constexpr int kLinesEachWay = 4;
    // Four lines on either side of the middle, half a unit apart, reach 2 units, so the lines end
    // exactly at the outermost ones and form a closed square.
    constexpr float kReach = kLinesEachWay * 0.5f;
    for (int i = -kLinesEachWay; i <= kLinesEachWay; ++i) {
        for (const auto& [along, across] : {std::pair{kRight, kForward}, std::pair{kForward, kRight}}) {
            LineRenderer& line = SceneObject::Create("floor").Add<LineRenderer>();
            const Vec3 middle = across * (static_cast<float>(i) * 0.5f);
            line.points = {middle - along * kReach, middle + along * kReach};
            line.startWidth = line.endWidth = 0.012f;
            line.material.color = {0.45f, 0.3f, 0.5f, 0.25f};
        }
    }
}

std::string Caption(float seconds) {
    return fmt::format("{:.2f} s", seconds);
}

}  // namespace

Panel ShowClip(const std::string& key, const AssetName& actor, const Options& options) {
    const Asset<Clip> clip = Assets::Load<Clip>(key);
    SceneObject& subject = PlaceSubject(actor, options);
    const float front = studio::FrontYaw(subject);
    Animator& animator = subject.GetOrAdd<Animator>();
    AddFloorGrid();

    // A loop's last frame would be its first again.
    const int steps = std::max(clip->loops ? options.frames : options.frames - 1, 1);
    // With 8 frames, a looping clip of 2 s is posed at 0, 0.25 and so on to 1.75 s, and one that
    // does not loop runs from 0 to 2 s inclusive. A single frame shows time 0, because steps is
    // held at 1 or more.
    const auto pose = [&](int frame) {
        const float seconds = clip->seconds * static_cast<float>(frame) / static_cast<float>(steps);
        animator.ShowClip(clip, seconds);
        return seconds;
    };
    // Points are gathered over the whole motion before aiming; framing the first pose alone could
    // let a jump or a stretched limb leave the picture.
    std::vector<Vec3> points;
    for (int frame = 0; frame < options.frames; ++frame) {
        pose(frame);
        std::ranges::copy(PointsInFocus(subject, options), std::back_inserter(points));
    }

    Panel panel{fmt::format("{}  {:.2f} s{}", key, clip->seconds, clip->loops ? "  loop" : "")};
    studio::Photographer photographer(IVec2{options.cellPixels}, options.background);
    for (const Vec2& view : options.views) {
        Aim(photographer, points, view + Vec2{front, 0}, options);
        for (int frame = 0; frame < options.frames; ++frame) {
            const float seconds = pose(frame);
            panel.cells.push_back({photographer.Shoot(), Caption(seconds)});
        }
    }
    return panel;
}

Panel ShowEffect(const std::string& key, const Options& options) {
    const Asset<Effect> effect = Assets::Load<Effect>(key);
    // It is played twice alike: to learn how far it spreads, and then for the camera.
    const auto play = [&](const std::function<void(SceneObject&, float)>& atEachFrame) {
        // The same seed before each run makes the random numbers repeat, so the bounds measured in
        // the first run hold for the second.
        Random::SeedAll(1);
        SceneObject& object = SceneObject::Create("effect");
        auto& particles = object.Add<ParticleSystem>([&](ParticleSystem& added) { added.effect = effect; });
        const float length =
            options.seconds.value_or(std::min(particles.Duration() + particles.LongestLifeSeconds(), 4.f));
        const double start = Time::Now();
        // With 8 frames over 4 s, the first is due at about 0.12 s and the last at about 3.3 s.
        // Dividing by one more than the frame count keeps the last short of the end. Time moves in
        // whole steps and may pass the due moment, so the callback gets the time really reached.
        for (int frame = 1; frame <= options.frames; ++frame) {
            // The frames crowd at the start, where most happens.
            const float due =
                length * std::pow(static_cast<float>(frame) / static_cast<float>(options.frames + 1), 1.6f);
            while (Time::Now() - start < due) Frame::Step();
            atEachFrame(object, static_cast<float>(Time::Now() - start));
        }
        // The first run's object must be gone before the second starts, or both would be in the
        // pictures.
        object.DestroyNow();
    };
    std::vector<Vec3> points;
    play([&](SceneObject& object, float) {
        std::ranges::copy(studio::ShownPoints(object), std::back_inserter(points));
    });
    if (points.empty()) throw std::runtime_error("it gives off nothing by itself");

    const Vec3 size = BoundsOf(points).Size();
    Panel panel{fmt::format("{}  {:.1f} x {:.1f} x {:.1f}", effect->Name(), size.x, size.y, size.z)};
    studio::Photographer photographer(IVec2{options.cellPixels}, options.background);
    Aim(photographer, points, options.views.front(), options);
    play([&](SceneObject&, float seconds) {
        panel.cells.push_back({photographer.Shoot(), Caption(seconds)});
    });
    return panel;
}

}  // namespace mibbo::preview
