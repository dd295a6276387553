#include "engine/ui/controls/toggle.h"
#include "platform/device/permissions.h"
#include "services/account/click_sound.h"

namespace mibbo::services {

/// Makes the toggle on its object the switch that a phone's settings have for an app's notifications.
class NotificationSwitch final : public Component {
    static constexpr auto kPermission = platform::Permission::Notifications;

    void OnCreate() override {
        const Ref<Toggle> toggle = Object().Get<Toggle>();
        toggle->SetOnQuietly(platform::Permissions::IsGranted(kPermission));
        toggle->onValueChanged.Connect([](bool on) {
            PlayClickSound();
            platform::Permissions::Set(kPermission, on);
        });
    }
};

MIBBO_REGISTER(NotificationSwitch);

}  // namespace mibbo::services
