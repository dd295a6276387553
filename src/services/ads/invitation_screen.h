#pragma once

#include "framework/sound/loc_sound_data.h"
#include "framework/sound/pooled_player.h"

namespace mibbo {
class Animator;
}

namespace mibbo::services {

/// An invitation while it covers the screen. It outlasts scene loads, and works at time scale 0.
class InvitationScreen final : public Component {
public:
    static void Describe(Fields<InvitationScreen>& fields);

    Signal<> onClicked;
    Signal<> onClosed;

private:
    void OnCreate() override;
    void OnDestroy() override { speech.Stop(); }
    void Speak();
    void Click();
    void Close();

    /// For children, who cannot read the headline.
    framework::SpokenLine line;
    Ref<Animator> picture;
    framework::PlayingSound speech;
};

}  // namespace mibbo::services
