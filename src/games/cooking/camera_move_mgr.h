#pragma once

// The cooking camera looks at one part of the kitchen at a time. Each viewpoint is an object of the set with
// a field of view for each kind of screen; "SetCameraLookAt" takes the camera there, at once or smoothly.

#include <vector>

#include "engine/render/camera.h"
#include "games/cooking/cooking_names.h"

namespace mibbo::games::cooking {

enum class CameraMoveType { Instant, Smooth };
MIBBO_ENUM(CameraMoveType, Instant, Smooth);

/// From the screen's shape: a tablet's, a tall phone's, or a phone's near 16:9.
namespace ViewTool {
bool IsIpadScale(IVec2 screen);
bool IsIphoneXScale(IVec2 screen);
bool IsIphoneScale(IVec2 screen);
bool IsIpadScale();
}  // namespace ViewTool

class CameraTarget final : public Component {
public:
    static void Describe(Fields<CameraTarget>& fields);

    float GetFiledOfView() const;

    CameraLookAtType cameraLookAtType = CameraLookAtType::None;
    CameraMoveType cameraMoveType = CameraMoveType::Smooth;
    float durationTime = 2;
    float ipad_FieldOfView = 0;
    float iphoneX_FieldOfView = 0;
    float iphone_FieldOfView = 0;
};

class CameraMoveMgr final : public Component {
public:
    static void Describe(Fields<CameraMoveMgr>& fields);

    void OnBasketClicked(CameraLookAtType type);
    Ref<CameraTarget> GetTargetByType(CameraLookAtType type) const;
    CameraLookAtType CurrentLookAtType() const { return currentLookAtType; }
    bool IsMoving() const { return moveRoutine.IsRunning(); }

    Ref<Camera> mainCamera;
    Ref<Camera> lookIngredientCamera;
    std::vector<Ref<CameraTarget>> cameraTargets;

private:
    void OnStart() override;
    Routine MoveToTarget(CameraLookAtType type);
    Routine MoveCamera(Ref<CameraTarget> target);

    RoutineHandle moveRoutine;
    CameraLookAtType currentLookAtType = CameraLookAtType::None;
};

}  // namespace mibbo::games::cooking
