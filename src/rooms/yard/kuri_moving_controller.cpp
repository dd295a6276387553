/*
 * Runs a figure round a lap of three legs, forward, left and back home, and puts it to rest after
 * the last lap. The trigger stores the starting pose and sets up the run; the frame update moves
 * the figure and changes legs by time, or by arrival on the way home. Camera, view limit and
 * speech bubble are switched at the start and switched back only at rest, so a run that is cut
 * short would leave them switched.
 */
#include "rooms/yard/kuri_moving_controller.h"

#include "engine/animation/animator.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/cameras/kuri_camera_follower.h"
#include "rooms/cameras/viewport_boundary_limiter.h"

namespace mibbo::rooms {
namespace {

constexpr float kForwardSeconds = 2.5f;
constexpr float kLeftSeconds = 2;
constexpr float kArrivalDistance = 0.1f;
constexpr Vec3 kRestingScale{2.5f};
constexpr std::string_view kIsRunning = "isRunning";

}  // namespace

void KuriMovingController::Describe(Fields<KuriMovingController>& fields) {
    fields("desiredScale", &KuriMovingController::desiredScale);
    fields("fingerGuide", &KuriMovingController::fingerGuide);
    fields("runSpeed", &KuriMovingController::runSpeed);
    fields("maxRepeat", &KuriMovingController::maxRepeat);
    fields("kuriCameraFollower", &KuriMovingController::kuriCameraFollower);
    fields("limiter", &KuriMovingController::limiter);
}
MIBBO_REGISTER(KuriMovingController);

void KuriMovingController::OnStart() {
    animator = Object().Get<Animator>();
}

void KuriMovingController::TriggerRun() {
    startPosition = Object().Position();
    startForward = Object().Forward();
    Object().SetLocalScale(desiredScale);
    if (animator) animator->SetBool(kIsRunning, true);
    repeatCount = 0;
    Enter(RunState::RunningForward);
    if (kuriCameraFollower) kuriCameraFollower->StartFollowing();
    LimitMibbo(false);
    HoldSpeechBubble();
}

void KuriMovingController::OnUpdate() {
    if (!IsBusy()) return;
    timer += Time::Delta();
    SceneObject& figure = Object();
    figure.SetPosition(figure.Position() + figure.Forward() * runSpeed * Time::Delta());
    // Taken after the move, so that the tests below judge where the figure stands now.
    const Vec3 wayHome = startPosition - figure.Position();

    // At a run speed of 2 the first leg covers about 5 units and the second about 4, which leaves
    // about 6.4 for the way home.
    if (currentState == RunState::RunningForward && timer >= kForwardSeconds) {
        figure.Rotate({0, -90, 0});
        Enter(RunState::RunningLeft);
    } else if (currentState == RunState::RunningLeft && timer >= kLeftSeconds) {
        // Fixed for the whole leg: with 0.3 to go, a step of 0.5 brings the measure below to -0.2,
        // which still counts as arrival.
        returnDirection = Normalized(wayHome);
        figure.SetRotation(LookRotation(returnDirection));
        Enter(RunState::Returning);
    } else if (currentState == RunState::Returning) {
        // Measured along the way, so that a step which overshoots arrives too.
        if (glm::dot(wayHome, returnDirection) <= kArrivalDistance) FinishLap();
    }
}

void KuriMovingController::Enter(RunState state) {
    currentState = state;
    timer = 0;
}

void KuriMovingController::FinishLap() {
    // Setting the exact pose keeps small arrival errors from adding up over the laps.
    Object().SetPose(startPosition, LookRotation(startForward));
    // The lap is counted before the test, so a limit of 0 gives one lap, just as 1 does.
    if (++repeatCount >= maxRepeat) return Rest();
    Enter(RunState::RunningForward);
}

void KuriMovingController::Rest() {
    if (animator) animator->SetBool(kIsRunning, false);
    Object().SetLocalScale(kRestingScale);
    if (kuriCameraFollower) kuriCameraFollower->StopFollowing();
    LimitMibbo(true);
    ResumeSpeechBubble();
    Enter(RunState::Idle);
    if (fingerGuide) fingerGuide->SetActive(true);
}

void KuriMovingController::LimitMibbo(bool on) const {
    if (!limiter) return;
    limiter->enableLimit = on;
    // Every step of his sets that flag again, and the view would then sweep him along.
    limiter->SetEnabled(on);
}

}  // namespace mibbo::rooms
