/*
 * Turns the sideways screen movement of a held object into a smoothed tilt, and lets that tilt
 * decide the rest: from minAngleToPush upwards it plays a sound, lays dust puffs and shifts the
 * rubbish it overlaps. OnUpdate settles whether the object is held, then runs Swing, Swish and
 * RaiseDust in that order, so the last two judge the angle Swing has just set. The trigger
 * callbacks work beside it through currentAngle and trashCache: entering starts the clock of a
 * TrashFade, staying pushes it, leaving pauses the clock.
 */
#include <unordered_map>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "games/tracing/tidyup/organizing_game_drag_system.h"
#include "games/tracing/tidyup/recycling/trash_fade.h"

namespace mibbo::games::tidyup {

namespace {

constexpr char kBroomSound[] = "broom";
constexpr float DUST_EFFECT_LIFETIME = 4.5f;
constexpr float DUST_EFFECT_DISTANCE = 0.45f;
/// Where the recycling room's floor is, and the line along which its dust rises.
constexpr float kDustHighest = -0.98f;
constexpr float kFloorY = -1.113f;
constexpr float kDustZ = -0.406f;

}  // namespace

/// The broom of the recycling game. While the child carries it, it swings with the finger's sideways speed;
/// swung wide enough it swishes, raises dust along the floor and pushes the rubbish it touches, which fades
/// once it has been brushed long enough.
class BroomSweep final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<BroomSweep>& fields) {
        fields("maxAngle", &BroomSweep::maxAngle);
        fields("angleSpeed", &BroomSweep::angleSpeed);
        fields("screenDeltaThreshold", &BroomSweep::screenDeltaThreshold);
        fields("requiredContactSeconds", &BroomSweep::requiredContactSeconds);
        fields("placeFxOffset", &BroomSweep::placeFxOffset);
        fields("pushStrength", &BroomSweep::pushStrength);
        fields("minAngleToPush", &BroomSweep::minAngleToPush);
        fields("dustEffect", &BroomSweep::dustEffect);
    }

    void Check() const override {
        if (!Object().Get<Frame3D>()) throw DataError("the broom is a piece: it needs its Frame3D");
    }

    /// Degrees: none for a finger that barely moves, the most for a hundred pixels a frame.
    float CalculateTargetAngle(float deltaX) const {
        // With the defaults, 2 pixels or fewer give 0, 50 pixels give 15 degrees, and 150 would
        // give 45 but are held to 30.
        if (std::abs(deltaX) <= screenDeltaThreshold) return 0;
        return glm::clamp(deltaX / 100 * maxAngle, -maxAngle, maxAngle);
    }

    float CurrentAngle() const { return currentAngle; }

    float maxAngle = 30;
    float angleSpeed = 10;
    float screenDeltaThreshold = 2;
    float requiredContactSeconds = 0.5f;
    Vec3 placeFxOffset{0, 0.002f, 0};
    float pushStrength = 2;
    float minAngleToPush = 10;
    Ref<SceneObject> dustEffect;

private:
    void OnCreate() override {
        myFrame = Object().Get<Frame3D>();
        startLocalRot = kNoRotation;
    }
    // With the cache empty, OnTriggerStay and OnTriggerExit pass over a collider until it enters
    // again.
    void OnDisable() override { trashCache.clear(); }

    bool IsHeld() const { return myFrame && OrganizingGameDragSystem::CurrentHolding() == myFrame; }
    bool SwingsWide() const { return std::abs(currentAngle) >= minAngleToPush; }

    void OnUpdate() override {
        const Ref<Camera> cam = Camera::Main();
        if (!cam || !myFrame || Input::TouchCount() == 0) return;
        const Touch& touch = Input::GetTouch(0);
        if (touch.IsOver() || myFrame->isLocked()) return;
        const bool held = IsHeld();
        SceneObject& self = Object();
        if (!held) {
            sweepDistance = 0;
        } else if (!wasHolding) {
            // A hold that follows a frame without one measures from the present position;
            // otherwise the way from the last hold would count as one huge swing and as swept
            // floor.
            prevScreenPos = cam->WorldToScreen(self.Position());
            currentAngle = 0;
            sweepDistance = 0;
            lastDustEffectPos = self.Position();
        }
        if (held) {
            Swing(*cam);
            Swish();
            RaiseDust();
        }
        wasHolding = held;
    }

    void Swing(const Camera& cam) {
        SceneObject& self = Object();
        // The speed is read from the broom's own position projected onto the screen, in pixels
        // since the last held frame.
        const Vec3 screen = cam.WorldToScreen(self.Position());
        const float target = CalculateTargetAngle(screen.x - prevScreenPos.x);
        // Closes a share of the gap each frame: at 60 frames a second and speed 10 the share is
        // 1/6, so from 0 towards 30 the first step is 5 degrees. The clamp keeps a long frame from
        // overshooting the target.
        currentAngle += (target - currentAngle) * Clamp01(Time::Delta() * angleSpeed);
        // Built from the starting rotation each time, so the tilts do not add up.
        self.SetLocalRotation(startLocalRot * FromEuler({0, 0, currentAngle}));
        prevScreenPos = screen;
    }

    // Back to back while the swing is wide, never over itself.
    void Swish() {
        const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance();
        if (playBroomSFXRoutine.IsRunning() || !manager || !SwingsWide()) return;
        playBroomSFXRoutine = StartRoutine(PlayBroomSFX(manager));
    }

    static Routine PlayBroomSFX(Ref<OrganizationGameManager> manager) {
        const float seconds = manager->sounds.Play(kBroomSound);
        // Waiting out the sound's length keeps playBroomSFXRoutine running, which is what makes
        // Swish hold off.
        co_await Seconds{seconds};
    }

    void RaiseDust() {
        SceneObject& self = Object();
        if (self.Position().y > kDustHighest || !SwingsWide()) return;
        // Steps of 0.2, 0.2 and 0.1 add up to 0.5, which passes 0.45 and raises a puff; the count
        // then restarts at 0 and the spare 0.05 is dropped.
        sweepDistance += glm::distance(lastDustEffectPos, self.Position());
        lastDustEffectPos = self.Position();
        if (sweepDistance < DUST_EFFECT_DISTANCE) return;
        sweepDistance = 0;
        if (!dustEffect) return;
        SceneObject* puff = nullptr;
        for (const Ref<SceneObject>& pooled : dustEffectPools) {
            if (pooled && !pooled->IsActiveSelf()) {
                puff = pooled.Get();
                break;
            }
        }
        // A new puff is cloned only when each pooled one is still showing, so the pool grows no
        // larger than the number of puffs visible at once.
        if (!puff) {
            puff = &dustEffect->Clone(dustEffect->Parent());
            dustEffectPools.emplace_back(puff);
        }
        // Only x follows the broom; height and depth are fixed so that the dust lies along one
        // line of the floor.
        puff->SetPosition({self.Position().x, kFloorY, kDustZ});
        puff->SetActive(true);
        StartRoutine(SettleDust(puff));
    }

    static Routine SettleDust(Ref<SceneObject> puff) {
        co_await Seconds{DUST_EFFECT_LIFETIME};
        // Being inactive is what marks a puff as free for RaiseDust to use again.
        if (puff) puff->SetActive(false);
    }

    void OnTriggerEnter(Collider& other) override {
        TrashFade* trash = Find(other);
        if (!trash) {
            trash = other.Object().Find<TrashFade>();
            // Remembered so that OnTriggerStay and OnTriggerExit need no component search.
            // Colliders without a TrashFade are not stored and are searched again at each entry.
            if (trash) trashCache[&other] = trash;
        }
        // requiredContactSeconds becomes the length of the fade; the brushing time that starts it
        // is fixed in TrashFade.
        if (trash) trash->OpenState(requiredContactSeconds, placeFxOffset);
    }

    void OnTriggerStay(Collider& other) override {
        const TrashFade* trash = Find(other);
        if (!IsHeld() || !SwingsWide() || !trash || trash->isStatic) return;
        const float sign = currentAngle >= 0 ? 1.f : -1.f;
        // In units per second: with the defaults, 15 degrees push at 2 * 15 / 30 = 1 along the
        // broom's right, and -15 degrees push as fast the other way. The lower bound avoids
        // dividing by a maxAngle of zero.
        const float push = sign * pushStrength * std::abs(currentAngle) / std::max(maxAngle, 0.0001f);
        SceneObject& pushed = other.Object();
        pushed.SetPosition(pushed.Position() + Object().Right() * push * Time::kFixedSeconds);
    }

    void OnTriggerExit(Collider& other) override {
        if (TrashFade* trash = Find(other)) trash->CloseState();
    }

    TrashFade* Find(const Collider& other) const {
        const auto found = trashCache.find(&other);
        return found == trashCache.end() ? nullptr : found->second.Get();
    }

    Ref<Frame3D> myFrame;
    Quat startLocalRot = kNoRotation;
    Vec3 prevScreenPos{0};
    float currentAngle = 0;
    bool wasHolding = false;
    // The collider's address serves only as a key and is not followed.
    std::unordered_map<const Collider*, Ref<TrashFade>> trashCache;
    std::vector<Ref<SceneObject>> dustEffectPools;
    float sweepDistance = 0;
    Vec3 lastDustEffectPos{0};
    RoutineHandle playBroomSFXRoutine;
};

MIBBO_REGISTER(BroomSweep);

}  // namespace mibbo::games::tidyup
