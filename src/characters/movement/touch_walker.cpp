/*
 * Turns touches into walking: a tap sends the navigation agent to a point, and a drag steers
 * directly. Each frame OnUpdate picks one mode, a drag before a path and a path before standing
 * still. OnTap sets isMovingToPoint, and arrival or a drag clears it.
 */
#include "characters/movement/touch_walker.h"

#include "characters/wheel/emotion_controller.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "rooms/props/common_touchable_system.h"
#include "shell/common/common_utilities.h"

namespace mibbo::characters {

void TouchWalker::Describe(Fields<TouchWalker>& fields) {
    fields.Inherit<PlayerController>();
    fields("emotionController", &TouchWalker::emotionController);
    fields("playerMovement", &TouchWalker::playerMovement);
}

void TouchWalker::OnStart() {
    PlayerController::OnStart();
    PlayerPosition();
    if (agent) SetUpAgent();
}

void TouchWalker::OnUpdate() {
    ForgetLiftedFinger();
    if (!shell::CommonUtilities::CheckTouchable()) return;
    // A playing emotion blocks new touches only: a walk already begun goes on, since the branches
    // below still run.
    if (!emotionController || !emotionController->IsEmotionPlaying()) TrackTouch();

    if (isDragging) {
        SteerByDrag();
    } else if (isMovingToPoint) {
        FollowPath();
    } else {
        SetAnimatorSpeed(0);
    }
}

void TouchWalker::OnTap(const Touch& touch) {
    const auto hit = Physics::Raycast(mainCamera->ScreenToRay(touch.position));
    if (!hit) return;
    if (const auto prop = hit->Object().Get<rooms::CommonTouchableSystem>(); prop && prop->BlocksPlayerMove) {
        Log::Info("[{}]은 이동 금지 오브젝트입니다. 이동하지 않습니다.", hit->Object().Name());
        return;
    }
    const auto goal = Navigation::Sample(hit->point, NAV_TOUCH_DISTANCE);
    // With no walkable ground near the hit, the tap is dropped before the old path is touched, so
    // a walk under way continues.
    if (!goal) return;

    EnableLimit(true);
    agent->ResetPath();
    agent->SetDestination(*goal);
    isMovingToPoint = true;
    PlayFootMarker(*goal);
}

void TouchWalker::OnDragged() {
    if (!emotionController || !emotionController->IsVisible()) return;
    Log::Info("basic touch handling emotionController.IsVisible True");
    emotionController->HideUI();
}

void TouchWalker::SteerByDrag() {
    // The path goes first, or the agent would pull towards its goal while the drag steers. Even a
    // drag too short to steer cancels the walk.
    if (agent->HasPath()) {
        agent->ResetPath();
        isMovingToPoint = false;
    }
    const Vec2 drag = touchCurrentPos - touchStartPos;
    if (glm::length(drag) < kDragPixels) {
        SetAnimatorSpeed(0);
    } else {
        Steer(Normalized(drag));
    }
}

void TouchWalker::FollowPath() {
    if (agent->RemainingDistance() <= agent->stoppingDistance) {
        isMovingToPoint = false;
        SetAnimatorSpeed(0);
        PlayFootMarkerHere();
    } else if (agent->Velocity() != Vec3{0}) {
        TurnTowards(agent->Velocity());
        SetAnimatorSpeed(moveSpeed);
    }
}

}  // namespace mibbo::characters
