#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "framework/sound/audio_manager.h"

namespace mibbo::framework {

enum class ActionType { SCALEIN, SCALEOUT, SHAKE, FADE, HOLD };
MIBBO_ENUM(ActionType, SCALEIN, SCALEOUT, SHAKE, FADE, HOLD);

/// The game framework's button: a sound and a short animation on the press, and `Excute` on the click. Where
/// its object has no control, it adds a Button.
class CustomBtn : public Component, public IPointerDown {
public:
    static void Describe(Fields<CustomBtn>& fields);

    void Init();
    void OnPointerDown(const PointerEvent& event) override;
    virtual void SetBtnEnable(bool enable);
    void SetTitle(std::string text);
    virtual void OnClick();
    /// Waits a frame. Derived buttons await it, then act.
    virtual Routine Excute();
    virtual Routine PreAction();
    virtual Routine DoAction();
    void PlaySound();

    bool btnEnable = true;
    bool isAction = true;
    ActionType actionType = ActionType::SCALEIN;
    float actionDuration = 0.1f;
    float actionInScale = -0.1f;
    float actionOutScale = 0.1f;
    float actionShakeScale = 1;
    int actionShakeVibro = 2;
    bool isClickSound = true;
    Painting::SoundType soundType = Painting::SoundType::click1;
    /// In place of `soundType`.
    Asset<Sound> customClip;
    Ref<Button> btn;
    /// While the press animation runs.
    bool isActionLock = false;

protected:
    void OnStart() override { Init(); }

private:
    Tween StartPressAnimation();

    Tween pressAnimation;
};

}  // namespace mibbo::framework
