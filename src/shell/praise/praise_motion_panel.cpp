/*
 * Plays the praise and then hands control back to the game. Show stores both actions, announces
 * the panel, picks the buttons and starts Praise, which shows one animation, plays the sounds and,
 * given a positive time, goes on to close by itself after a wait and the ad step. The buttons and
 * that automatic close all meet in Finish, where the first call wins.
 */
#include "shell/praise/praise_motion_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/text/terms.h"
#include "framework/language/language_manager.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"

namespace mibbo::shell {
namespace {

/// These have two praises to choose from.
constexpr std::string_view kTwoVoices[] = {"en", "es", "ko"};
static_assert(Terms::AreLanguages(kTwoVoices));

const char* PickVoice(const std::string& code) {
    // For "ja" the count is 0 and the single clip is used; for "ko" it is 1 and chance picks one
    // of two.
    if (std::ranges::count(kTwoVoices, code) == 0) return "01.ending";
    return Random::Game().Range(0, 2) == 0 ? "01.ending pemi" : "01.ending tasq";
}

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool on) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(on);
    }
}

}  // namespace

void PraiseMotionPanel::Describe(Fields<PraiseMotionPanel>& fields) {
    using Self = PraiseMotionPanel;
    fields("locSound", &Self::locSound).Required();
    fields("sfx_audio", &Self::sfx_audio);
    fields("ani_prize_ko", &Self::ani_prize_ko);
    fields("ani_prize_en", &Self::ani_prize_en).Required();
    fields("ani_prize_es", &Self::ani_prize_es);
    fields("ani_prize_ja", &Self::ani_prize_ja);
    fields("ani_prize_pt", &Self::ani_prize_pt);
    fields("nextBtnObjs", &Self::nextBtnObjs);
    fields("replayBtnObjs", &Self::replayBtnObjs);
    fields.Call("ClosePopup", &Self::ClosePopup);
    fields.Call("OnHomeButtonClicked", &Self::OnHomeButtonClicked);
}

MIBBO_REGISTER(PraiseMotionPanel);

Signal<CommonConstant::GameName>& PraiseMotionPanel::OnPraisePopupOpened() {
    return services::GameEvents::OnPraisePopupOpened();
}

void PraiseMotionPanel::Show(CommonConstant::GameName gameName, float time, std::function<void()> onClosed,
                             std::function<void()> onHome) {
    onPopupClosedAction = std::move(onClosed);
    homeAction = std::move(onHome);
    OnPraisePopupOpened().Emit(gameName);
    // A time of 3 shows the next buttons and lets the panel close by itself; 0 shows the replay
    // buttons and waits for a press.
    SetAllActive(nextBtnObjs, time > 0);
    SetAllActive(replayBtnObjs, time <= 0);
    praise = StartRoutine(Praise(time));
}

Routine PraiseMotionPanel::Praise(float autoCloseSeconds) {
    const std::string code = framework::VelmoraLanguageManager::CurrentCode();
    ShowLanguageAnimation(code);
    // With no sound manager there is nothing to wait for, and the closing delay starts at once.
    if (const auto sounds = framework::OrvSoundManager::Instance()) {
        sounds->PlaySound(sfx_audio);
        co_await sounds->PlaySoundAsync(locSound->GetLocAudioClip(PickVoice(code)));
    }
    if (autoCloseSeconds <= 0) co_return;
    co_await Seconds{autoCloseSeconds};
    // Stopping the routine does not take back this callback, and a button may have destroyed the
    // panel by the time it runs, hence the check on self.
    services::AdsManager::Instance()->CountTriggerAd([self = Ref<PraiseMotionPanel>(this)] {
        if (self) self->ClosePopup();
    });
}

void PraiseMotionPanel::ShowLanguageAnimation(const std::string& code) const {
    using Self = PraiseMotionPanel;
    constexpr std::pair<std::string_view, Ref<SceneObject> Self::*> kAnimations[] = {
        {"ko", &Self::ani_prize_ko},
        {"en", &Self::ani_prize_en},
        {"es", &Self::ani_prize_es},
        {"ja", &Self::ani_prize_ja},
        {"pt", &Self::ani_prize_pt}};
    static_assert(Terms::AreRequired(kAnimations, [](const auto& row) { return row.first; }),
                  "the praise needs an animation in every required language of Terms::kLanguages");
    // English is the fallback: it stays chosen when the code has no row below, or when that
    // language's field is empty.
    Ref<SceneObject> chosen = ani_prize_en;
    for (const auto& [language, field] : kAnimations) {
        const Ref<SceneObject>& animation = this->*field;
        if (!animation) continue;
        // Each animation present is switched off first, so whichever ones the scene left on, just
        // the chosen one ends up showing.
        animation->SetActive(false);
        if (language == code) chosen = animation;
    }
    chosen->SetActive(true);
}

// The action is taken by value because it comes from a member of the panel destroyed here, and it
// must still be callable afterwards.
void PraiseMotionPanel::Finish(std::function<void()> action) {
    // Two fingers can press both buttons in one frame.
    if (std::exchange(finished, true)) return;
    // Ends a praise still waiting on its voice or its delay, so that it does not go on to count an
    // ad.
    praise.Stop();
    Object().Destroy();
    if (action) action();
}

}  // namespace mibbo::shell
