#include "rooms/acting/character_motion.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "rooms/acting/bubble_hold.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {
namespace {

constexpr std::string_view kIdle = "Idle";

/// False when it has not come in time.
Task<bool> WaitForState(Ref<Animator> animator, std::function<bool(const AnimatorStateInfo&)> isAwaited) {
    const double deadline = Time::Now() + kMotionPatienceSeconds;
    do {
        // Looks only after a frame has passed, since a motion requested just now may not show in
        // the animator yet.
        co_await NextFrame();
        if (animator && isAwaited(animator->CurrentState())) co_return true;
    } while (animator && Time::Now() < deadline);
    Log::Warning("[CharacterMotion] The motion never began");
    co_return false;
}

/// Also ends when the present state is cut short, or its animator switched off.
Until Reaching(Ref<Animator> animator, float normalizedTime) {
    // The state's name is taken when the wait is made, so this must be called once the awaited
    // state is current.
    return {[=, name = animator->CurrentState().name] {
        if (!animator || !animator->IsRunning()) return true;
        const AnimatorStateInfo state = animator->CurrentState();
        return !state.IsName(name) || state.normalizedTime >= normalizedTime;
    }};
}

}  // namespace

bool MotionClaim::IsTaken() {
    return shell::CommonUtilities::isMonitoring;
}

MotionClaim::MotionClaim() {
    shell::CommonUtilities::isMonitoring = true;
}

MotionClaim::~MotionClaim() {
    // The flag is not a count: the first claim to end frees Mibbo, so callers ask IsTaken before
    // making one.
    shell::CommonUtilities::isMonitoring = false;
}

void StandIn::StepIn() const {
    HoldSpeechBubble();
    if (!*this) return;
    player->SetActive(false);
    model->SetActive(true);
}

void StandIn::StepOut() const {
    if (*this) {
        player->SetActive(true);
        model->SetActive(false);
    }
    ResumeSpeechBubble();
}

Until TeleportTo(Ref<characters::PlayerController> movement, const EndPosition& pose) {
    // Shared with the callback, which may run after this function has returned.
    const auto arrived = std::make_shared<bool>(false);
    movement->TeleportAndCallback(pose.position, pose.rotation, [arrived] { *arrived = true; });
    // A controller that is destroyed or switched off ends the wait too, even if the callback never
    // comes.
    return {[=] { return *arrived || !movement || !movement->Object().IsActive(); }};
}

Routine WatchState(Ref<Animator> animator, std::string state, float untilTime) {
    const auto isIt = [&](const AnimatorStateInfo& current) { return current.IsName(state); };
    if (co_await WaitForState(animator, isIt)) co_await Reaching(animator, untilTime);
}

Routine WatchUntilIdle(Ref<Animator> animator, std::string expectedState) {
    Log::Info("Expect State: {}", expectedState);
    // Any state but "Idle" counts as the beginning; `expectedState` is only logged.
    const auto isActing = [](const AnimatorStateInfo& current) { return !current.IsName(kIdle); };
    if (!co_await WaitForState(animator, isActing)) co_return;

    Log::Info("Animation started. Current state: {}", animator->CurrentState().name);
    co_await Reaching(animator, 1);
    if (animator && isActing(animator->CurrentState())) {
        Log::Info("Animation completed. Manually returning to Idle state.");
        // Gives the animator one more frame to leave the finished state; nothing here forces it
        // into "Idle".
        co_await NextFrame();
    }
    Log::Info("Animation returned to Idle state. Stopping monitor.");
}

void ShowProp(const SceneObject& prop, bool shown, const Ref<SceneObject>& standIn,
              std::string_view markerName) {
    const auto set = [&](Component& part, bool on) {
        if (!standIn || !part.Object().IsWithin(*standIn)) part.SetEnabled(on);
    };
    for (const Ref<Renderer>& renderer : prop.GetAllInChildren<Renderer>(Inactive::Include))
        set(*renderer, shown && renderer->Object().Name() != markerName);
    for (const Ref<Collider>& collider : prop.GetAllInChildren<Collider>(Inactive::Include))
        set(*collider, shown);
}

bool IsInsideZone(const SceneObject& player, const Ref<SceneObject>& zone) {
    if (!zone) {
        Log::Warning("Perfume spawn point reference not assigned");
        return false;
    }
    const BoxCollider* box = zone->Find<BoxCollider>();
    if (!box) {
        Log::Warning("Perfume spawn point requires BoxCollider");
        return false;
    }
    const bool inside =
        glm::all(glm::lessThanEqual(glm::abs(zone->ToLocal(player.Position())), box->size / 2.f));
    Log::Info("Player {} perfume trigger box", inside ? "inside" : "outside");
    return inside;
}

}  // namespace mibbo::rooms
