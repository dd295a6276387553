#pragma once

#include "engine/scene/component.h"

namespace mibbo {
class Button;
}

namespace mibbo::shell {

/// The buttons that every room shows: tablet, map and settings.
class FixedUIPanel final : public Component {
public:
    static void Describe(Fields<FixedUIPanel>& fields);

    /// Fires when a button is about to act, so that the mood tab can close.
    static Signal<>& ButtonAccepted();
    /// The settings pop-up, once an adult has passed the parental gate.
    static void OpenSettingsBehindGate();

private:
    void OnCreate() override;
    /// Logs and sounds the click. False while touches are locked.
    bool Accept(const std::string& ui);
    void OpenPanel(const std::string& ui, const std::string& contentKey);
    void OpenSettings();

    Ref<Button> m_btnTablet;
    Ref<Button> m_btnMap;
    Ref<Button> m_btnSettings;
};

}  // namespace mibbo::shell
