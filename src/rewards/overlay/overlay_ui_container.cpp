/*
 * Runs the buttons over the rooms and the sliding panels they open, of which at most one is
 * current. BindHudButton filters taps, ToggleFade swaps panels and starts the dimming, and
 * SetCurrent records the open panel both here and in a flag kept by the rooms code. Each scene
 * load closes the current panel without a slide, then shows the overlay in room scenes and hides
 * it in others.
 */
#include "rewards/overlay/overlay_ui_container.h"

#include "engine/animation/tweens.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/image.h"
#include "rewards/login/login_reward_timer.h"
#include "rewards/overlay/inventory_ui.h"
#include "rewards/tablet/menu_actions.h"
#include "rooms/entries/game_entries.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/content/content_resource_manager.h"
#include "shell/hud/fixed_ui_panel.h"
#include "video/catalogue/global_video_manager.h"

namespace mibbo::rewards {
namespace {

constexpr char kUsingLoginReward[] = "UsingLoginReward";
constexpr float kDimAlpha = 200 / 255.f;

Ref<OverlayUIContainer> instance;

}  // namespace

void OverlayUIContainer::Describe(Fields<OverlayUIContainer>& fields) {
    using Self = OverlayUIContainer;
    fields("deamImg", &Self::deamImg).Required();
    fields("missionButton", &Self::missionButton).Required();
    fields("tabletButton", &Self::tabletButton).Required();
    fields("dailyButton", &Self::dailyButton).Required();
    fields("gameListButton", &Self::gameListButton).Required();
    fields("washGameButton", &Self::washGameButton).Required();
    fields("tabletUI", &Self::tabletUI).Required();
    fields("dailyUI", &Self::dailyUI).Required();
    fields("loginRewardUI", &Self::loginRewardUI).Required();
    fields("inventoryUI", &Self::inventoryUI).Required();
    fields("gameListUI", &Self::gameListUI).Required();
    fields("washGameUI", &Self::washGameUI).Required();
    fields("tempSettingsUI", &Self::tempSettingsUI).Required();
    fields("settingsButton", &Self::settingsButton).Required();
    fields("membershipButton", &Self::membershipButton).Required();
    fields("settingsCloseButton", &Self::settingsCloseButton).Required();
    fields("resetButton", &Self::resetButton).Required();
    fields("advanceButton", &Self::advanceButton).Required();
    fields("rewardTimerObj", &Self::rewardTimerObj).Required();
    fields.Call("OnTabletButtonClick", &Self::OnTabletButtonClick);
    fields.Call("OnDailyButtonClick", &Self::OnDailyButtonClick);
    fields.Call("OnGameListButtonClick", &Self::OnGameListButtonClick);
    fields.Call("OnWashGameButtonClick", &Self::OnWashGameButtonClick);
    fields.Call("OpenLoginRewardUI", &Self::OpenLoginRewardUI);
    fields.Call("ActiveLoginReward", &Self::ActiveLoginReward);
    fields.Call("InactiveLoginReward", &Self::InactiveLoginReward);
    fields.Call("HideTestButtons", &Self::HideTestButtons);
}

MIBBO_REGISTER(OverlayUIContainer);

Ref<OverlayUIContainer> OverlayUIContainer::Instance() {
    return instance;
}

bool OverlayUIContainer::IsUIOpen() {
    return *rooms::GameEntryProp::overlayIsOpen;
}

void OverlayUIContainer::InitUI() {
    *rooms::GameEntryProp::overlayIsOpen = false;
}

void OverlayUIContainer::OnCreate() {
    // A second copy stops here, so scene loads reach only the one that holds the instance.
    if (!ClaimOnlyInstance(*this, instance)) return;
    Scenes::Loaded().Connect(this, &OverlayUIContainer::OnSceneLoaded);
}

void OverlayUIContainer::OnStart() {
    BindHudButton(*missionButton, &OverlayUIContainer::OpenMissionBoard);
    BindHudButton(*tabletButton, &OverlayUIContainer::OnTabletButtonClick);
    BindHudButton(*dailyButton, &OverlayUIContainer::OnDailyButtonClick);
    BindHudButton(*gameListButton, &OverlayUIContainer::OnGameListButtonClick);
    BindHudButton(*washGameButton, &OverlayUIContainer::OnWashGameButtonClick);
    BindHudButton(*settingsButton, &OverlayUIContainer::OpenSettings);
    // Bound directly, so neither the touch test nor the ButtonAccepted signal applies to it.
    membershipButton->onClick.Connect(
        this, [] { shell::ContentResourceManager::Instance()->LoadScene(shell::CommonConstant::VIDScene); });
    settingsCloseButton->onClick.Connect(this, [this] { tempSettingsUI->SetActive(false); });
    if (StoredSettings::GetInt(kUsingLoginReward) == 1) rewardTimerObj->SetActive(true);
    // Without a timer the two debug buttons stay unconnected, and the rest of the set-up goes on.
    if (const auto timer = LoginRewardTimer::Instance()) {
        resetButton->onClick.Connect(timer.Get(), &LoginRewardTimer::ResetTimerForDebug);
        advanceButton->onClick.Connect(timer.Get(), &LoginRewardTimer::AdvanceDayForDebug);
    }
    InitUI();
}

void OverlayUIContainer::BindHudButton(Button& button, Action action) {
    button.onClick.Connect(this, [this, action] {
        PlayButtonClick();
        // While touch is blocked a tap still passes if a panel is open, so the panel can be closed
        // by its button.
        if (!shell::CommonUtilities::canTouch && !_currentUI) return;
        shell::FixedUIPanel::ButtonAccepted().Emit();
        (this->*action)();
    });
}

void OverlayUIContainer::OnSceneLoaded(const std::string& sceneName) {
    CloseAtOnce();
    tempSettingsUI->SetActive(false);
    if (shell::CommonUtilities::IsRoomScene(sceneName)) {
        ShowUI();
    } else {
        HideUI();
    }
}

void OverlayUIContainer::ShowUI() {
    Object().SetActive(true);
    StartRoutine(video::GlobalVideoManager::EnsureInitialized(this));
}

void OverlayUIContainer::OpenMissionBoard() {
    // Passing the current panel to ToggleFade closes it, so the board does not open over it.
    if (_currentUI) ToggleFade(_currentUI);
    OpenPanel("MissionBoardUiPanel");
}

void OverlayUIContainer::OpenSettings() {
    shell::FixedUIPanel::OpenSettingsBehindGate();
}

void OverlayUIContainer::ToggleFade(Ref<OverlayUIBase> panel) {
    // The routine and the tween it waits for are stopped separately; a fade left running would
    // write the alpha against the new one.
    _fadeRoutine.Stop();
    Tween::KillAll(deamImg);
    if (_currentUI) _currentUI->ToggleMove();
    // With nothing open, panel A slides up and the screen dims. A again slides it down and leaves
    // none current. B while A is open sends A down and B up, and the dimming carries on from its
    // present alpha.
    SetCurrent(panel == _currentUI ? nullptr : panel);
    if (_currentUI) _currentUI->ToggleMove();
    _fadeRoutine = StartRoutine(_currentUI ? CorFadeIn() : CorFadeOut());
}

void OverlayUIContainer::SetCurrent(Ref<OverlayUIBase> panel) {
    _currentUI = panel;
    *rooms::GameEntryProp::overlayIsOpen = static_cast<bool>(panel);
}

// The dimming is reset before the test for a panel, because after a closing tap none is current
// though the fade may still run.
void OverlayUIContainer::CloseAtOnce() {
    _fadeRoutine.Stop();
    Tween::KillAll(deamImg);
    deamImg->color.a = 0;
    deamImg->Object().SetActive(false);
    if (!_currentUI) return;
    // Hiding also turns the panel's direction back, so that the next tap slides it up.
    _currentUI->HideAtOnce();
    inventoryUI->HideAtOnce();
    SetCurrent(nullptr);
}

Routine OverlayUIContainer::CorFadeIn() {
    deamImg->Object().SetActive(true);
    co_await Tweens::To(deamImg, deamImg->color.a, kDimAlpha, FadeTime);
}

Routine OverlayUIContainer::CorFadeOut() {
    co_await Tweens::To(deamImg, deamImg->color.a, 0.f, FadeTime);
    // Only a fade that ran to its end switches the picture off; one stopped by a new panel leaves
    // it on.
    deamImg->Object().SetActive(false);
}

void OverlayUIContainer::OpenLoginRewardUI() {
    if (StoredSettings::GetInt(kUsingLoginReward) != 0) loginRewardUI->Object().SetActive(true);
}

void OverlayUIContainer::UseLoginReward(bool use) {
    StoredSettings::SetInt(kUsingLoginReward, use ? 1 : 0);
    // The choice is written out at once, since OnStart reads it to decide whether the timer object
    // shows.
    StoredSettings::Save();
    rewardTimerObj->SetActive(use);
}

void OverlayUIContainer::HideTestButtons() {
    resetButton->Object().SetActive(false);
    advanceButton->Object().SetActive(false);
    // The loop ends only if Find passes over a hidden object; it catches several with the same
    // name.
    for (const char* name : {"ResetDayButtonForTest", "AdvanceDayButtonForTest"}) {
        while (const Ref<SceneObject> button = Scenes::Find(name)) button->SetActive(false);
    }
}

}  // namespace mibbo::rewards
