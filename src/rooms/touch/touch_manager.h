#pragma once

#include "engine/render/camera.h"
#include "engine/scene/event.h"
#include "rooms/touch/touchable.h"

namespace mibbo::rooms {

/// Binds the first finger to the nearest thing under it, if that is an `ITouchable`, until the finger lifts.
/// The first one lasts for the run; later ones destroy their own object.
class TouchManager final : public Component {
public:
    static void Describe(Fields<TouchManager>& fields);
    static Ref<TouchManager> Instance();

    void HandleTouchDown(Vec2 screenPosition);
    void HandleTouchDrag(Vec2 screenPosition);
    void HandleTouchUp();
    /// Takes the main camera if it has none.
    void AssignCamera();

    Ref<Camera> mainCamera;
    LayerMask touchableLayer;
    float maxDistance = 100;
    bool showDebugRay = false;
    Color debugRayColor{1, 0, 0, 1};
    /// Before the object's own OnTouch.
    Event<Ref<SceneObject>> OnObjectTouched;

private:
    void OnCreate() override;
    void OnStart() override { AssignCamera(); }
    void OnUpdate() override { HandleInputs(); }
    void HandleInputs();
    void DrawDebugRay(const Ray& ray) const;

    Ref<ITouchable> currentTouchable;
};

}  // namespace mibbo::rooms
