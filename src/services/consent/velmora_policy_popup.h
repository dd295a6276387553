#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace mibbo {
class Button;
}

namespace mibbo::services {

/// Three agreements that a parent must tick before the first play. There is no way to decline.
class VelmoraPolicyPopup final : public Component {
public:
    /// The stored setting that is 1 once the consent is given.
    static constexpr char kAgreedKey[] = "policy_agree";

    /// `callback` gets true on confirming, just before the consent is stored. Until then the main camera
    /// clears to the pop-up's colour.
    static void Open(std::function<void(bool)> callback);
    /// The one opened last, while it is open.
    static Ref<VelmoraPolicyPopup> Instance();

    void Check() const override;

private:
    struct CameraLook {
        Camera::Clear clear;
        Color background;
    };

    void Prepare();
    void Tick(bool on);
    void Confirm();

    std::function<void(bool)> result;
    Ref<Button> confirmButton;
    int nCheckCount = 0;
    std::optional<CameraLook> previousCameraLook;
};

}  // namespace mibbo::services
