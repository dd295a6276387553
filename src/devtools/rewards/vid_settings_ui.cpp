/*
 * Turns key presses into stored switches and draws the screen back from those switches. The switch
 * keys go through Store, which writes, saves and then calls SetUI, so what the screen shows comes
 * from the settings rather than from a copy kept here. The two prize overlays exclude each other,
 * as choosing one also writes 0 for the other. The remaining keys load a scene or move the login
 * gift's clock.
 */
#include "devtools/rewards/test_switches.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "rewards/login/login_reward_timer.h"
#include "shell/common/common_constant.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::devtools {

/// The testers' settings screen: which prize overlay the rooms show, whether the login gift runs and which
/// day it is, and the ways to the living room and to the tidy-up test.
class VIDSettingsUI final : public Component {
public:
    static void Describe(Fields<VIDSettingsUI>& fields) {
        using Self = VIDSettingsUI;
        fields("m_homeButton", &Self::m_homeButton).Required();
        fields("m_orgameButton", &Self::m_orgameButton).Required();
        fields("m_rewardTestText", &Self::m_rewardTestText).Required();
        fields("m_turnOffAllRewardTestButton", &Self::m_turnOffAllRewardTestButton).Required();
        fields("m_rewardTestButton", &Self::m_rewardTestButton).Required();
        fields("m_spaceRewardTestButton", &Self::m_spaceRewardTestButton).Required();
        fields("m_btnEnableLoginReward", &Self::m_btnEnableLoginReward).Required();
        fields("m_btnDisableLoginReward", &Self::m_btnDisableLoginReward).Required();
        fields("m_btnResetDay", &Self::m_btnResetDay).Required();
        fields("m_btnNextDay", &Self::m_btnNextDay).Required();
    }

    // Derives the keys and the caption from the two stored switches. With only the whole-house one
    // on, its own key is dead, the room key and the off key are live, and the caption reads "All
    // Space Test On". With both off, only the off key is dead.
    void SetUI() {
        const bool all = IsSwitchOn(kUsingRewardTestUI);
        const bool room = IsSwitchOn(kUsingSpaceRewardTestUI);
        m_turnOffAllRewardTestButton->interactable = all || room;
        m_rewardTestButton->interactable = !all;
        m_spaceRewardTestButton->interactable = !room;
        // The keys here never store both switches as on, but settings written elsewhere could; the
        // caption is then empty.
        m_rewardTestText->text = all && room ? ""
                                 : all       ? "All Space Test On"
                                 : room      ? "Specific Space Test On"
                                             : "Reward Test UI Off";
    }

    void TurnOffAllRewardTestUI() {
        // Store ends in SetUI, which sets this key again from the stored switches and so has the
        // last word.
        m_turnOffAllRewardTestButton->interactable = false;
        Store({{kUsingRewardTestUI, 0}, {kUsingSpaceRewardTestUI, 0}});
    }

    // Writes both switches, so that turning on the whole-house overlay also turns off the room's.
    void OnClickRewardTestButton() {
        m_turnOffAllRewardTestButton->interactable = true;
        Store({{kUsingRewardTestUI, 1}, {kUsingSpaceRewardTestUI, 0}});
    }

    void OnClickSpaceRewardTestButton() { Store({{kUsingSpaceRewardTestUI, 1}, {kUsingRewardTestUI, 0}}); }

    /// The login gift itself reads "UsingLoginReward", so both keys are written.
    void OnClickLoginRewardTestButton(int value) {
        Store({{kUseLoginReward, value}, {kUsingLoginReward, value}});
    }

    void OnHomeButtonClick() {
        shell::TransitionManager::Instance()->LoadLevel(shell::CommonConstant::LivingRoomScene);
    }
    void OnORGameButtonClick() {
        shell::TransitionManager::Instance()->LoadLevel(shell::CommonConstant::ORGameTemp);
    }

private:
    void OnStart() override {
        // The switches outlast the screen, so the keys must match what was stored before the first
        // press.
        SetUI();
        m_homeButton->onClick.Connect(this, &VIDSettingsUI::OnHomeButtonClick);
        m_orgameButton->onClick.Connect(this, &VIDSettingsUI::OnORGameButtonClick);
        m_turnOffAllRewardTestButton->onClick.Connect(this, &VIDSettingsUI::TurnOffAllRewardTestUI);
        m_rewardTestButton->onClick.Connect(this, &VIDSettingsUI::OnClickRewardTestButton);
        m_spaceRewardTestButton->onClick.Connect(this, &VIDSettingsUI::OnClickSpaceRewardTestButton);
        // Both keys share one handler, told apart by the value: 1 turns the login gift on and 0
        // turns it off.
        m_btnEnableLoginReward->onClick.Connect(this, [this] { OnClickLoginRewardTestButton(1); });
        m_btnDisableLoginReward->onClick.Connect(this, [this] { OnClickLoginRewardTestButton(0); });
        // The clock lasts for the run, so the one there now is the one that these keys move.
        if (const Ref<rewards::LoginRewardTimer> timer = rewards::LoginRewardTimer::Instance()) {
            // Connected on behalf of the timer, whose own methods these are, not of this screen.
            // Without a timer at this point the two day keys stay unbound.
            m_btnResetDay->onClick.Connect(timer.Get(), &rewards::LoginRewardTimer::ResetTimerForDebug);
            m_btnNextDay->onClick.Connect(timer.Get(), &rewards::LoginRewardTimer::AdvanceDayForDebug);
        }
    }

    // Writes all the pairs and then saves once. SetUI must come last, because it reads the
    // settings back; called earlier it would draw the old state.
    void Store(std::initializer_list<std::pair<const char*, int>> settings) {
        for (const auto& [key, value] : settings) StoredSettings::SetInt(key, value);
        StoredSettings::Save();
        SetUI();
    }

    Ref<Button> m_homeButton;
    Ref<Button> m_orgameButton;
    Ref<Text> m_rewardTestText;
    Ref<Button> m_turnOffAllRewardTestButton;
    Ref<Button> m_rewardTestButton;
    Ref<Button> m_spaceRewardTestButton;
    Ref<Button> m_btnEnableLoginReward;
    Ref<Button> m_btnDisableLoginReward;
    Ref<Button> m_btnResetDay;
    Ref<Button> m_btnNextDay;
};

MIBBO_REGISTER(VIDSettingsUI);

}  // namespace mibbo::devtools
