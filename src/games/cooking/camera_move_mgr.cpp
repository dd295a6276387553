/*
 * Sorts screens by aspect ratio and moves the cooking camera between viewpoints. A message names a
 * viewpoint; the manager finds its target and either jumps there or blends position, rotation and
 * field of view over the target's duration. One routine handle holds the current move, so a new
 * request replaces the move under way.
 */
#include "games/cooking/camera_move_mgr.h"

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "framework/messages/msg.h"

namespace mibbo::games::cooking {

namespace {

constexpr float kWide = 16.f / 9.f;
/// How far from 16:9 a screen may be and still frame as a phone does.
constexpr float kNearWide = 0.1f;

float AspectOf(IVec2 screen) {
    // Both sides are cast before dividing; whole numbers would turn 1920 / 1200 into 1. The height
    // must not be zero.
    return static_cast<float>(screen.x) / static_cast<float>(screen.y);
}

}  // namespace

bool ViewTool::IsIpadScale(IVec2 screen) {
    // 1920 x 1200 is exactly 1.6 and would pass the last test below, so it is taken out by size
    // and frames as a phone. 2560 x 1600 has the same ratio and still counts as a tablet.
    if (screen == IVec2{1920, 1200}) return false;
    const float aspect = AspectOf(screen);
    if (std::abs(aspect - kWide) < kNearWide) return false;
    return aspect <= 1.6f;
}

bool ViewTool::IsIphoneXScale(IVec2 screen) {
    const float aspect = AspectOf(screen);
    // 18:9 is 2.0, about 0.22 above 16:9, so it is tall; a screen less than 0.1 above stays an
    // ordinary phone.
    return aspect > kWide && std::abs(aspect - kWide) >= kNearWide;
}

bool ViewTool::IsIphoneScale(IVec2 screen) {
    const float aspect = AspectOf(screen);
    return aspect == kWide || std::abs(aspect - kWide) < kNearWide;
}

bool ViewTool::IsIpadScale() {
    return IsIpadScale(Screen::Size());
}

MIBBO_REGISTER(CameraTarget);
MIBBO_REGISTER(CameraMoveMgr);

void CameraTarget::Describe(Fields<CameraTarget>& fields) {
    fields("cameraLookAtType", &CameraTarget::cameraLookAtType);
    fields("cameraMoveType", &CameraTarget::cameraMoveType);
    fields("durationTime", &CameraTarget::durationTime);
    fields("ipad_FieldOfView", &CameraTarget::ipad_FieldOfView);
    fields("iphoneX_FieldOfView", &CameraTarget::iphoneX_FieldOfView);
    fields("iphone_FieldOfView", &CameraTarget::iphone_FieldOfView);
}

float CameraTarget::GetFiledOfView() const {
    const IVec2 screen = Screen::Size();
    if (ViewTool::IsIpadScale(screen)) return ipad_FieldOfView;
    if (ViewTool::IsIphoneXScale(screen)) return iphoneX_FieldOfView;
    // Also takes the shapes that none of the three tests accept: 5:3 is 1.667, too wide for a
    // tablet and just over 0.1 short of 16:9.
    return iphone_FieldOfView;
}

void CameraMoveMgr::Describe(Fields<CameraMoveMgr>& fields) {
    fields("mainCamera", &CameraMoveMgr::mainCamera).Required();
    fields("lookIngredientCamera", &CameraMoveMgr::lookIngredientCamera);
    fields("cameraTargets", &CameraMoveMgr::cameraTargets);
}

void CameraMoveMgr::OnStart() {
    framework::Msg::Add(CookingMsg::SetCameraLookAt, this, &CameraMoveMgr::OnBasketClicked);
}

void CameraMoveMgr::OnBasketClicked(CameraLookAtType type) {
    if (type == currentLookAtType) return;
    // Set before the move begins, so it names where the camera is going, not where it is. A
    // repeated request for the same viewpoint therefore does not restart the move.
    currentLookAtType = type;
    // Two routines would both set the camera's pose. The new move reads its start from the camera,
    // so it carries on from wherever the old one stopped.
    moveRoutine.Stop();
    moveRoutine = StartRoutine(MoveToTarget(type));
}

Ref<CameraTarget> CameraMoveMgr::GetTargetByType(CameraLookAtType type) const {
    for (const Ref<CameraTarget>& target : cameraTargets) {
        // The first match wins, so a second target of the same type is not reached.
        if (target && target->cameraLookAtType == type) return target;
    }
    return nullptr;
}

Routine CameraMoveMgr::MoveToTarget(CameraLookAtType type) {
    const Ref<CameraTarget> target = GetTargetByType(type);
    if (!target) {
        Log::Warning("No camera target found for type: {}", EnumName(type));
        co_return;
    }
    if (target->cameraMoveType == CameraMoveType::Instant) {
        mainCamera->Object().SetPose(target->Object().Position(), target->Object().Rotation());
        // A field of view of 0, the default, leaves the camera's own as it is.
        if (const float fov = target->GetFiledOfView(); fov > 0) mainCamera->fieldOfView = fov;
        co_return;
    }
    co_await MoveCamera(target);
}

Routine CameraMoveMgr::MoveCamera(Ref<CameraTarget> target) {
    SceneObject& camera = mainCamera->Object();
    // Start and end are read once. Each frame blends between these fixed values, and a target that
    // moves meanwhile is not followed.
    const Vec3 startPosition = camera.Position();
    const Quat startRotation = camera.Rotation();
    const float startFov = mainCamera->fieldOfView;
    const Vec3 endPosition = target->Object().Position();
    const Quat endRotation = target->Object().Rotation();
    const float endFov = target->GetFiledOfView();
    const float duration = target->durationTime;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Time::Delta();
        // With a duration of 2, half a second gives t = 0.25, and a field of view going from 60 to
        // 40 stands at 55. The clamp keeps a long last frame from overshooting.
        const float t = Clamp01(elapsed / duration);
        camera.SetPose(glm::mix(startPosition, endPosition, t),
                       glm::normalize(glm::slerp(startRotation, endRotation, t)));
        if (endFov > 0) mainCamera->fieldOfView = startFov + t * (endFov - startFov);
        co_await NextFrame{};
    }
    // A duration of 0 skips the loop, and with it the division, so the end pose has to be set here
    // as well.
    camera.SetPose(endPosition, endRotation);
    if (endFov > 0) mainCamera->fieldOfView = endFov;
}

}  // namespace mibbo::games::cooking
