#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "shell/title/device_checker.h"

namespace mibbo {
class Text;
}

namespace mibbo::shell {

/// Finds out, while the title shows, whether this device may use the face camera.
class AppInitializer final : public Component {
public:
    static void Describe(Fields<AppInitializer>& fields);

    /// False until the check has ended; then it keeps its value for the run. Never true without FaceTracking.
    static bool IsFaceArSupported();

    /// May be called again while a check runs: the first to finish sets `isInitialized`.
    void Init();
    /// With no transition.
    void LoadNextScene();

    bool isInitialized = false;
    Ref<Text> statusText;
    /// A device with this much memory passes even when its checker says no.
    bool allowMemoryBasedBypass = true;
    int memoryBypassThresholdMb = 7168;
    std::string nextSceneName = "SceneB";

private:
    Routine HandleCheckResult(std::unique_ptr<IDeviceChecker> checker);
    void UpdateStatusText(const std::string& message);
};

}  // namespace mibbo::shell
