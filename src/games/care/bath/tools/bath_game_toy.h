#pragma once

#include "games/care/bath/tools/bath_tool.h"

namespace mibbo::games::bath {

/// Floats in the tub. A tap makes it perform; a longer touch lifts it, and it drops back into the water.
/// Its object has a RigidBody, and its first child an Animator.
class BathGameToy final : public BathTool, public ICollisionListener {
public:
    static void Describe(Fields<BathGameToy>& fields);

    void TouchBeginCustom() override;
    void DragCustom(const Touch& touch) override;
    void TouchEndCustom() override;
    void ResetPos() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void OnCreate() override;
    bool IsOverTub(float screenX) const;

    /// The band of the screen in which it can be dragged, in pixels of a screen 1920 wide.
    float minX = 0;
    float maxX = 0;
    std::string soundName;
    /// A touch shorter than this is a tap; one longer than `liftAfterSeconds` lifts it.
    double longestTapSeconds = 0.2;
    double liftAfterSeconds = 0.25;

    Ref<RigidBody> rb;
    Ref<Animator> anim;
    double _touchTime = 0;
    /// Touched, and not yet lifted.
    bool _touchStart = false;
    bool _swipSound = false;
};

}  // namespace mibbo::games::bath
