#pragma once

#include "engine/scene/component.h"

namespace mibbo::services {

/// An invitation while it covers the screen. It outlasts scene loads, and works at time scale 0.
class InvitationScreen final : public Component {
public:
    static void Describe(Fields<InvitationScreen>& fields);

    Signal<> onClicked;
    Signal<> onClosed;

private:
    void OnCreate() override;
    void Click();
    void Close();
};

}  // namespace mibbo::services
