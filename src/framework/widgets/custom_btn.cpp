/*
 * Puts a sound and a short animation on a button's press and starts a routine on its click. Init
 * finds or adds the Button and connects OnClick to it, while OnPointerDown answers the press by
 * itself, without going through that Button. btnEnable gates both paths and is copied to the
 * Button's interactable.
 */
#include "framework/widgets/custom_btn.h"

#include "engine/animation/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace mibbo::framework {

void CustomBtn::Describe(Fields<CustomBtn>& fields) {
    fields("btnEnable", &CustomBtn::btnEnable);
    fields("isAction", &CustomBtn::isAction);
    fields("actionType", &CustomBtn::actionType);
    fields("actionDuration", &CustomBtn::actionDuration);
    fields("actionInScale", &CustomBtn::actionInScale);
    fields("actionOutScale", &CustomBtn::actionOutScale);
    fields("actionShakeScale", &CustomBtn::actionShakeScale);
    fields("actionShakeVibro", &CustomBtn::actionShakeVibro);
    fields("isClickSound", &CustomBtn::isClickSound);
    fields("soundType", &CustomBtn::soundType);
    fields("customClip", &CustomBtn::customClip);
    fields.Call("SetBtnEnable", &CustomBtn::SetBtnEnable);
}

void CustomBtn::Init() {
    btn = Object().Get<Button>();
    // An object with some other Control gets no Button: btn stays null and OnClick is not
    // connected, but a press still has its sound and animation.
    if (!btn && Object().Find<Control>()) return;
    if (!btn) btn = Object().Add<Button>([](Button& plain) { plain.pressedScale = 1; });
    // Init can run again, and dropping the earlier connection first keeps one click from running
    // OnClick twice.
    btn->onClick.Disconnect(this);
    btn->onClick.Connect(this, &CustomBtn::OnClick);
    btn->interactable = btnEnable;
}

void CustomBtn::SetBtnEnable(bool enable) {
    btnEnable = enable;
    // Before Init there may be no Button. The flag is kept, and Init applies it.
    if (btn) btn->interactable = enable;
}

void CustomBtn::SetTitle(std::string text) {
    if (const Ref<Text> label = Object().GetInChildren<Text>()) label->text = std::move(text);
}

void CustomBtn::OnPointerDown(const PointerEvent&) {
    if (!btnEnable) return;
    if (isClickSound) PlaySound();
    if (isAction) StartRoutine(DoAction());
}

void CustomBtn::OnClick() {
    if (btnEnable && Object().IsActive()) StartRoutine(Excute());
}

Routine CustomBtn::Excute() {
    co_await NextFrame{};
}

void CustomBtn::PlaySound() {
    const Ref<AudioManager> audio = AudioManager::Instance();
    if (audio) audio->PlayEffect(customClip ? customClip : audio->GetClip(soundType));
}

Routine CustomBtn::PreAction() {
    isActionLock = true;
    co_return;
}

Routine CustomBtn::DoAction() {
    co_await PreAction();
    pressAnimation.Complete();  // Or the next would take a squashed size for the button's own.
    pressAnimation = StartPressAnimation();
    while (pressAnimation.IsActive()) co_await NextFrame{};
    // The loop above reads the member, so after a second press the first routine waits for the
    // newer tween as well.
    isActionLock = false;
}

Tween CustomBtn::StartPressAnimation() {
    constexpr auto kScale = Tweens::Aspect::Scale;
    const Ref<SceneObject> self = Object();
    switch (actionType) {
        case ActionType::SCALEIN:
            return Tweens::Punch(self, kScale, {actionInScale, actionInScale, 1}, actionDuration, 0);
        case ActionType::SCALEOUT:
            return Tweens::Punch(self, kScale, {actionOutScale, actionOutScale, 1}, actionDuration, 1);
        case ActionType::SHAKE:
            return Tweens::Shake(self, kScale, Vec3{actionShakeScale}, actionDuration, actionShakeVibro);
        case ActionType::FADE:
            if (Image* image = self->Find<Image>()) {
                // With 0.1 seconds it takes 0.05 down to half opacity and 0.05 up again. It ends
                // at 1, whatever the image had before.
                return Tween::Sequence(this)
                    .Append(Tweens::To(image, image->color.a, 0.5f, actionDuration / 2))
                    .Append(Tweens::To(image, image->color.a, 1.f, actionDuration / 2));
            }
            break;
        // Unlike the punches, this ends at a new size: with -0.1, a width of 1 goes to 0.9.
        case ActionType::HOLD:
            return Tweens::Scale(self, self->LocalScale() + Vec3{actionInScale, actionInScale, 1},
                                 actionDuration);
    }
    return {};
}

MIBBO_REGISTER(CustomBtn);

}  // namespace mibbo::framework
