/*
 * Turns clicks on three HUD buttons into panels. Each click first passes Accept, which either
 * refuses it or announces it on the shared signal. After that the tablet and the map are requested
 * from UIRootCanvas by content key, while the settings prefab is instantiated once the parental
 * gate reports success.
 */
#include "shell/hud/fixed_ui_panel.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/account/membership_manager.h"
#include "shell/common/common_sound_names.h"
#include "shell/common/common_utilities.h"
#include "shell/common/shell_analytics.h"
#include "shell/hud/ui_root_canvas.h"

namespace mibbo::shell {

void FixedUIPanel::Describe(Fields<FixedUIPanel>& fields) {
    fields("m_btnTablet", &FixedUIPanel::m_btnTablet).Required();
    fields("m_btnMap", &FixedUIPanel::m_btnMap).Required();
    fields("m_btnSettings", &FixedUIPanel::m_btnSettings).Required();
}

MIBBO_REGISTER(FixedUIPanel);

Signal<>& FixedUIPanel::ButtonAccepted() {
    // One signal serves all instances and is made on the first call, so a listener can connect
    // before the buttons exist.
    static Signal<> signal;
    return signal;
}

void FixedUIPanel::OnCreate() {
    m_btnTablet->onClick.Connect(this, [this] { OpenPanel("tablet", "TabletUIPanel"); });
    m_btnMap->onClick.Connect(this, [this] { OpenPanel("map", "MapUIPanel"); });
    m_btnSettings->onClick.Connect(this, &FixedUIPanel::OpenSettings);
}

bool FixedUIPanel::Accept(const std::string& ui) {
    // The log and the sound come before the lock is tested, so a refused click is still counted
    // and heard.
    ShellAnalytics::LogFixedButton(ui);
    framework::OrvSoundManager::Instance()->PlayCommonSound(CommonSoundNames::ButtonClick);
    if (!CommonUtilities::canTouch) return false;
    ButtonAccepted().Emit();
    return true;
}

void FixedUIPanel::OpenPanel(const std::string& ui, const std::string& contentKey) {
    if (Accept(ui)) UIRootCanvas::Instance()->GetPanelAsync(contentKey);
}

void FixedUIPanel::OpenSettings() {
    if (Accept("settings")) OpenSettingsBehindGate();
}

void FixedUIPanel::OpenSettingsBehindGate() {
    // The callback captures nothing, so it does not depend on these buttons still being there when
    // the gate answers.
    services::MembershipManager::ShowKidsLock([](const services::BooleanResultData& gate) {
        if (!gate.Result()) return;
        if (const auto settings = Assets::Load<Template>("Prefabs/PopupLoginInfo_landscape"))
            settings->Instantiate();
    });
}

}  // namespace mibbo::shell
