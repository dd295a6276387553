/*
 * Declares the joystick widget, whose pointer handlers store a direction that the frame update
 * passes to the character's controller.
 */
#pragma once

#include "engine/ui/pointer_event.h"

namespace mibbo {
class UiRect;
}

namespace mibbo::characters {

class PlayerMovementJoystick;

/// The on-screen joystick. Any deflection, however small, steers at full speed.
class UIVirtualJoystick final : public Component, public IPointerDown, public IPointerUp, public IDrag {
public:
    static void Describe(Fields<UIVirtualJoystick>& fields);
    static Ref<UIVirtualJoystick> Instance();

    void IsShowJoystick(bool show);

    void OnPointerDown(const PointerEvent& event) override;
    // Without the threshold, small movements count as a drag too.
    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void RetireFingerGuide();

    Ref<PlayerMovementJoystick> playerMovement;
    Ref<UiRect> containerRect;
    Ref<UiRect> handleRect;
    // How far the knob travels from its rest position at full deflection.
    float joystickRange = 50;
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    Ref<SceneObject> fingerGuide;

    // Zero or of length 1. It keeps its value between pointer events, so a finger held still goes
    // on steering.
    Vec2 inputVectorNormalized{0};
    // Decided once, in OnStart, from the name of the current scene.
    bool m_useTouchableCheck = false;
    float dragTimer = 0;
    bool isDragging = false;
};

}  // namespace mibbo::characters
