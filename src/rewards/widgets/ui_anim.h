#pragma once

#include "engine/scene/component.h"

namespace mibbo::rewards {

/// Pops its object in. Disabled, it shrinks to nothing, ready for the next time.
class UIAnim final : public Component {
public:
    static constexpr float AppearDuration = 0.1f;
    static constexpr float MiddleScale = 1.2f;

    static void Describe(Fields<UIAnim>& fields);

    void Appear();

private:
    void OnDisable() override;
    Routine CorAppear();
    Routine Resize(float from, float to);

    RoutineHandle corUIAnim;
};

/// Each time it is enabled, pops in one after another the UIAnims that were active under it when it was made.
class ButtonGroup final : public Component {
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { corAppear.Stop(); }
    Routine CorAppear();

    std::vector<Ref<UIAnim>> buttons;
    RoutineHandle corAppear;
};

}  // namespace mibbo::rewards
