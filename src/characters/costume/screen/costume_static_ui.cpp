/*
 * Handles the two ways out of the dressing room. Saving stores the costume, logs the completion
 * and hands over to the dynamic screen's closing sequence, or loads the baby's room directly if
 * that screen is absent. Going home passes through an ad call, after which IsCostumeChanged
 * decides between leaving and showing the notification panel. m_IsSaving and the save button's
 * interactable flag change together, so that a stored costume is not saved again while the exit is
 * under way.
 */
#include "characters/costume/screen/costume_static_ui.h"

#include "characters/costume/screen/costume_dynamic_ui.h"
#include "engine/core/run_state.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/collection/not_kept.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_sound_names.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::characters {
namespace {

constexpr char kGameName[] = "dress";

RunState<Ref<CostumeStaticUI>> instance;

void AnswerPress() {
    framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::ButtonClick);
    if (const auto screen = CostumeDynamicUI::Instance()) screen->HideGuide(false);
}

}  // namespace

MIBBO_REGISTER(CostumeStaticUI);

void CostumeStaticUI::Describe(Fields<CostumeStaticUI>& fields) {
    fields("m_HomeBtn", &CostumeStaticUI::m_HomeBtn).Required();
    fields("m_SaveBtn", &CostumeStaticUI::m_SaveBtn).Required();
    fields("m_NotificationPanel", &CostumeStaticUI::m_NotificationPanel).Required();
}

Ref<CostumeStaticUI> CostumeStaticUI::Instance() {
    return *instance;
}

void CostumeStaticUI::ReturnToBabyRoom() {
    if (const auto transitions = shell::TransitionManager::Instance())
        transitions->LoadLevel(shell::CommonConstant::BabyRoomScene);
}

void CostumeStaticUI::OnCreate() {
    // The slot is written only when it is empty: a second screen destroys its own object and the
    // first stays registered.
    if (Instance()) {
        Log::Warning("Multiple CostumeStaticUI instances detected. Destroying duplicate.");
        return Object().Destroy();
    }
    *instance = this;
}

void CostumeStaticUI::OnStart() {
    m_HomeBtn->onClick.Connect(this, &CostumeStaticUI::OnHomeBtnClick);
    m_SaveBtn->onClick.Connect(this, &CostumeStaticUI::OnSaveBtnClick);
    services::FirebaseAnalyticsManager::Instance()->LogGameEnter(kGameName);
}

void CostumeStaticUI::OnSaveBtnClick() {
    // The flag is set only after a successful store, so this turns away presses during the
    // completion, not a retry after a failure.
    if (m_IsSaving) return Log::Info("이미 저장 중입니다. 잠시만 기다려주세요.");
    const auto costume = CharacterCostume::Instance();
    // Before it is dressed it holds an empty costume, which must not replace the stored one.
    if (!costume || !costume->IsDressed())
        return Log::Error("CharacterCostume을 찾을 수 없어 저장할 수 없습니다.");

    // Comes after both refusals, so a press that is turned away neither clicks nor hides the
    // guide.
    AnswerPress();
    // On failure IsCostumeChanged keeps its value, so going home still asks about unsaved changes.
    if (!costume->SaveCostume()) {
        Log::Error("저장 중 오류가 발생했습니다: the stored settings could not be written");
        shell::SayNotKept();
        return RestoreSaveButton();
    }
    // Only now is the game complete: after a failed save the child stays, and may save again.
    services::FirebaseAnalyticsManager::Instance()->LogEvent("game_complete", {{"gameType", kGameName}});
    m_IsSaving = true;
    m_SaveBtn->interactable = false;
    IsCostumeChanged = false;
    if (TryStartCompletionSequence()) return;

    Log::Warning("완료 연출을 시작할 수 없어 바로 메인 씬으로 이동합니다.");
    ReturnToBabyRoom();
    // ReturnToBabyRoom does nothing without a transition manager, and the button must then work
    // again.
    RestoreSaveButton();
}

bool CostumeStaticUI::TryStartCompletionSequence() {
    const auto screen = CostumeDynamicUI::Instance();
    if (!screen) {
        Log::Warning("[Costume] There is no CostumeDynamicUI to play the completion.");
        return false;
    }
    if (screen->IsPlayingAnimation()) {
        Log::Warning("[Costume] A pose is cut short for the completion.");
        screen->StopPose();
    }
    screen->PlayCompletionSequenceAndExit();
    return true;
}

void CostumeStaticUI::RestoreSaveButton() {
    m_IsSaving = false;
    m_SaveBtn->interactable = true;
    // ShowNotificationPanel switches the whole button object off, so interactable alone would not
    // bring it back.
    m_SaveBtn->Object().SetActive(true);
}

void CostumeStaticUI::OnHomeBtnClick() {
    AnswerPress();
    // The answer may come after this screen has gone, so the callback tests its Ref before reading
    // the flag.
    services::AdsManager::Instance()->HomeBtnAds([self = Ref<CostumeStaticUI>(this)] {
        if (self) self->IsCostumeChanged ? self->ShowNotificationPanel() : ReturnToBabyRoom();
    });
}

void CostumeStaticUI::ShowNotificationPanel() {
    m_SaveBtn->Object().SetActive(false);
    m_NotificationPanel->SetActive(true);
}

}  // namespace mibbo::characters
