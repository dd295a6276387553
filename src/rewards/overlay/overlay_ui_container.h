#pragma once

// The buttons that lie over the rooms beside their own HUD, and the panels that slide up for them, one at a
// time. It lasts for the run, and shows only in rooms. A scene load closes an open panel at once.

#include "rewards/overlay/overlay_ui_base.h"

namespace mibbo {
class Image;
}

namespace mibbo::rewards {

class InventoryUI;

class OverlayUIContainer final : public Component {
public:
    static constexpr float FadeTime = 0.2f;

    static void Describe(Fields<OverlayUIContainer>& fields);
    static Ref<OverlayUIContainer> Instance();
    static bool IsUIOpen();

    /// Closes the panel if it is the open one; else opens it, in place of any other.
    void ToggleFade(Ref<OverlayUIBase> panel);
    void OnTabletButtonClick() { ToggleFade(tabletUI); }
    void OnDailyButtonClick() { ToggleFade(dailyUI); }
    void OnGameListButtonClick() { ToggleFade(gameListUI); }
    void OnWashGameButtonClick() { ToggleFade(washGameUI); }

    void OpenLoginRewardUI();
    void ActiveLoginReward() { UseLoginReward(true); }
    void InactiveLoginReward() { UseLoginReward(false); }
    void HideTestButtons();

    /// Also sees to it that the video catalogue is there.
    void ShowUI();
    /// Until the next room.
    void HideUI() { Object().SetActive(false); }
    void InitUI();

    Ref<InventoryUI> inventoryUI;

private:
    using Action = void (OverlayUIContainer::*)();

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { CloseAtOnce(); }
    void OnSceneLoaded(const std::string& sceneName);

    /// As the room's own HUD does, it ignores the button while touches are locked, unless that closes a
    /// panel.
    void BindHudButton(Button& button, Action action);
    void OpenMissionBoard();
    void OpenSettings();
    void UseLoginReward(bool use);
    void SetCurrent(Ref<OverlayUIBase> panel);
    void CloseAtOnce();
    Routine CorFadeIn();
    Routine CorFadeOut();

    Ref<Image> deamImg;
    Ref<Button> missionButton;
    Ref<Button> tabletButton;
    Ref<Button> dailyButton;
    Ref<Button> gameListButton;
    Ref<Button> washGameButton;
    Ref<OverlayUIBase> _currentUI;
    Ref<OverlayUIBase> tabletUI;
    Ref<OverlayUIBase> dailyUI;
    Ref<OverlayUIBase> loginRewardUI;
    Ref<OverlayUIBase> gameListUI;
    Ref<OverlayUIBase> washGameUI;
    RoutineHandle _fadeRoutine;
    Ref<SceneObject> tempSettingsUI;
    Ref<Button> settingsButton;
    Ref<Button> membershipButton;
    Ref<Button> settingsCloseButton;
    Ref<Button> resetButton;
    Ref<Button> advanceButton;
    Ref<SceneObject> rewardTimerObj;
};

}  // namespace mibbo::rewards
