/*
 * Carries a pour from the tap to its count, sounds and colours. Click plays the clip and waits out
 * its time; during the clip, CondimentAnimationEvent passes the pour moment back, which starts a
 * second routine that counts the use and sounds it. That second routine sends the colours last,
 * after a delay. Both routines share ClearAudio, which ends the second one, so the lengths of clip
 * and delay have to fit together.
 */
#include "games/cooking/condiments.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "framework/messages/msg.h"
#include "games/cooking/cooking_game_framework.h"

namespace mibbo::games::cooking {

namespace {

constexpr char kSauceMoving[] = "07_sauce_moving";

void PlayEffect(std::string_view name) {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->PlaySound(name);
}

void StopEffect(std::string_view name) {
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->sounds.Stop(name);
}

}  // namespace

MIBBO_REGISTER(CondimentMgr);
MIBBO_REGISTER(Condiment);
MIBBO_REGISTER(CondimentButton);
MIBBO_REGISTER(CondimentAnimationEvent);

void CondimentMgr::AddUseCondimentData(CondimentType type) {
    auto line = std::ranges::find(useCondimentDataList, type, &UseCondimentData::condimentType);
    // `insert` returns the new line, so the increment below serves old and new alike. Salt,
    // cheese, salt leaves salt with 2 and cheese with 1, in that order.
    if (line == useCondimentDataList.end()) line = useCondimentDataList.insert(line, {type, 0});
    ++line->useCount;
    // The two groups are remembered apart: salt after soy sauce becomes the last of its own group
    // and leaves soy sauce as the last of the other.
    switch (type) {
        case CondimentType::ChiliSauce:
        case CondimentType::SoySauce:
        case CondimentType::Cheese: lastHighPriorityCondimentType = type; break;
        case CondimentType::Salt:
        case CondimentType::Pepper: lastLowPriorityCondimentType = type; break;
    }
}

void Condiment::Describe(Fields<Condiment>& fields) {
    fields("_color", &Condiment::_color);
    fields("_frying_color", &Condiment::_frying_color);
    fields("_bubble_color", &Condiment::_bubble_color);
    fields("isChangeColor", &Condiment::isChangeColor);
    fields("_animator", &Condiment::_animator).Required();
    fields("condimentType", &Condiment::condimentType);
    fields("condimentMgr", &Condiment::condimentMgr).Required();
    fields("useAnimationName", &Condiment::useAnimationName);
    fields("clickSeconds", &Condiment::clickSeconds);
    fields("cheeseClickSeconds", &Condiment::cheeseClickSeconds);
    fields("secondSoundSeconds", &Condiment::secondSoundSeconds);
    fields.Call("Click", &Condiment::Click);
}

std::string_view Condiment::SoundName() const {
    switch (condimentType) {
        case CondimentType::Salt:
        case CondimentType::Pepper: return "07_saltpepper";
        case CondimentType::ChiliSauce: return "07_hotsauce";
        case CondimentType::SoySauce: return "07_soysauce";
        case CondimentType::Cheese: return "07_cheese";
    }
    return {};
}

void Condiment::Click() {
    // A tap during a pour is dropped, not kept for later, so the clip is not restarted halfway.
    if (!isCanClick || _routine.IsRunning()) return;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->CheckGuide(CookingStep::SelectSeasoning);
    _routine = StartRoutine(ClickRoutine());
}

// The clip ends the pour: what the pour event had still to do when it ends is cut off.
Routine Condiment::ClickRoutine() {
    const bool cheese = condimentType == CondimentType::Cheese;
    // The cheese's animated object is shown just for its pour, and before Play so that the clip
    // starts on an active object.
    if (cheese) _animator->Object().SetActive(true);
    _animator->Play(useAnimationName);
    co_await Seconds{cheese ? cheeseClickSeconds : clickSeconds};
    if (cheese) _animator->Object().SetActive(false);
    // Stops the pour routine too. With the default times, 3 seconds of clip and 1.5 of delay, the
    // pour event must come within the first 1.5 seconds for the colours to be sent; for cheese,
    // with 2.5, within the first second.
    ClearAudio();
}

void Condiment::PlayAnimationEvent() {
    // Ends what an earlier pour event left running, so that one delayed sound and one colour
    // message are pending at most.
    ClearAudio();
    animationEventRoutine = StartRoutine(AnimationEventRoutine());
}

Routine Condiment::AnimationEventRoutine() {
    condimentMgr->AddUseCondimentData(condimentType);
    // Cheese starts with its own sound, the others with the moving sound; their own follows after
    // the delay.
    PlayEffect(condimentType == CondimentType::Cheese ? SoundName() : kSauceMoving);
    co_await Seconds{secondSoundSeconds};
    // Cheese is already playing this name, so it is stopped before it starts again. The moving
    // sound is left to ClearAudio.
    StopEffect(SoundName());
    PlayEffect(SoundName());
    if (isChangeColor) framework::Msg::Send(CookingMsg::CondimentUsed, _color, _frying_color, _bubble_color);
}

void Condiment::ClearAudio() {
    StopEffect(SoundName());
    StopEffect(kSauceMoving);
    animationEventRoutine.Stop();
}

void CondimentButton::Describe(Fields<CondimentButton>& fields) {
    fields("onButtonClick", &CondimentButton::onButtonClick);
    fields("targetCamera", &CondimentButton::targetCamera);
}

void CondimentButton::OnUpdate() {
    // Just the frame in which a lone finger lands counts: holding it does not repeat the tap, and
    // a second finger on the screen rules it out.
    if (Input::TouchCount() != 1 || Input::GetTouch(0).phase != TouchPhase::Began) return;
    // Looked up on a tap and then kept; while there is no main camera, the next tap tries again.
    if (!targetCamera) targetCamera = Camera::Main();
    if (!targetCamera) return;
    const std::optional<RayHit> hit =
        Physics::Raycast(targetCamera->ScreenToRay(Input::GetTouch(0).position));
    // The collider has to sit on this very object; one on a child does not count.
    if (hit && &hit->collider->Object() == &Object()) onButtonClick.Emit();
}

void CondimentAnimationEvent::Describe(Fields<CondimentAnimationEvent>& fields) {
    fields("condiment", &CondimentAnimationEvent::condiment).Required();
    fields.Call("PlayAnimationEvent", &CondimentAnimationEvent::PlayAnimationEvent);
}

void CondimentAnimationEvent::PlayAnimationEvent() {
    condiment->PlayAnimationEvent();
}

}  // namespace mibbo::games::cooking
