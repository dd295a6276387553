#include <fmt/format.h>

#include "devtools/rewards/test_switches.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "rewards/login/login_reward_timer.h"

namespace mibbo::devtools {

/// The HUD's Switches panel for developers: whether the login gift runs, and on which day of it we are. While
/// the panel is open the HUD's other keys step aside.
///
/// It sits beside the panel rather than on it, as the key that opens the panel must be bound while the panel
/// is still closed.
class TempSettingsUI final : public Component {
public:
    static void Describe(Fields<TempSettingsUI>& fields) {
        using Self = TempSettingsUI;
        fields("m_safeArea", &Self::m_safeArea).Required();
        fields("m_mainPanel", &Self::m_mainPanel).Required();
        fields("m_rewardButton", &Self::m_rewardButton).Required();
        fields("m_rewardPanel", &Self::m_rewardPanel).Required();
        fields("m_rewardPanelCloseButton", &Self::m_rewardPanelCloseButton).Required();
        fields("m_rewardActiveButton", &Self::m_rewardActiveButton).Required();
        fields("m_rewardInactiveButton", &Self::m_rewardInactiveButton).Required();
        fields("m_dayText", &Self::m_dayText).Required();
    }

    void SetRewardUI() {
        const bool on = IsSwitchOn(kUsingLoginReward);
        m_rewardActiveButton->interactable = !on;
        m_rewardInactiveButton->interactable = on;
        const Ref<rewards::LoginRewardTimer> timer = rewards::LoginRewardTimer::Instance();
        const std::string day = timer ? std::to_string(timer->GetCurrentDayNumber()) : "";
        m_dayText->text = fmt::format("Day {} \n현재 활성화 상태: {}", day, on ? "True" : "False");
    }

private:
    void OnEnable() override { SetRewardUI(); }

    void OnStart() override {
        m_rewardButton->onClick.Connect(this, [this] { ShowRewardPanel(true); });
        m_rewardPanelCloseButton->onClick.Connect(this, [this] { ShowRewardPanel(false); });
        // After the keys' own work, which the scene binds and which switches the gift.
        m_rewardActiveButton->onClick.Connect(this, &TempSettingsUI::SetRewardUI);
        m_rewardInactiveButton->onClick.Connect(this, &TempSettingsUI::SetRewardUI);
        // A new scene closes the panel without its key, and must find the HUD whole.
        Scenes::Loaded().Connect(this, [this](const std::string&) { ShowRewardPanel(false); });
    }

    void ShowRewardPanel(bool shown) {
        m_rewardPanel->SetActive(shown);
        m_mainPanel->SetActive(!shown);
        m_safeArea->SetActive(!shown);
        if (shown) SetRewardUI();
    }

    Ref<SceneObject> m_safeArea;
    Ref<SceneObject> m_mainPanel;
    Ref<Button> m_rewardButton;
    Ref<SceneObject> m_rewardPanel;
    Ref<Button> m_rewardPanelCloseButton;
    Ref<Button> m_rewardActiveButton;
    Ref<Button> m_rewardInactiveButton;
    Ref<Text> m_dayText;
};

MIBBO_REGISTER(TempSettingsUI);

}  // namespace mibbo::devtools
