#include "engine/core/application.h"
#include "engine/scene/component.h"

namespace mibbo::shell {

/// Switches its object off, unless the app was started with --developer.
class DeveloperOnly final : public Component {
    void OnEnable() override {
        if (!Application::IsDeveloperMode()) Object().SetActive(false);
    }
};

MIBBO_REGISTER(DeveloperOnly);

}  // namespace mibbo::shell
