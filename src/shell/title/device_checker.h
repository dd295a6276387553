#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/core/run_state.h"

namespace mibbo::shell {

/// Whether there is a camera source and a face tracker to go with it. Whoever provides them sets the probe;
/// while there is none, there is no face tracking.
struct FaceTracking {
    static RunState<std::function<bool()>> probe;
    static bool IsAvailable() { return *probe && (*probe)(); }
};

/// One platform's rule for which devices may use the face camera.
class IDeviceChecker {
public:
    virtual ~IDeviceChecker() = default;
    virtual std::string_view Name() const = 0;
    virtual Task<bool> CheckFaceArSupport() const = 0;
};

/// Goes by memory and face tracking. Desktops are judged by it too.
class AndroidDeviceChecker final : public IDeviceChecker {
public:
    static constexpr int kRequiredMemoryMb = 8000;

    std::string_view Name() const override { return "AndroidDeviceChecker"; }
    Task<bool> CheckFaceArSupport() const override;
};

/// Goes by the number of the model.
class IosDeviceChecker final : public IDeviceChecker {
public:
    static bool IsSupportedModel(std::string_view model);

    std::string_view Name() const override { return "IosDeviceChecker"; }
    Task<bool> CheckFaceArSupport() const override;
};

namespace DeviceCheckerFactory {

std::unique_ptr<IDeviceChecker> CreateChecker();

}  // namespace DeviceCheckerFactory

}  // namespace mibbo::shell
