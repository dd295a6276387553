/*
 * Holds the rules that say whether a device may use face AR, and picks the one for the platform it
 * runs on. The Android rule asks for enough memory and then for the tracking probe; the iOS rule
 * reads the major number out of the model name. Both answer through a Task, so the caller awaits
 * them alike, though neither waits for anything here.
 */
#include "shell/title/device_checker.h"

#include <charconv>

#include "engine/core/log.h"
#include "platform/device/device.h"

namespace mibbo::shell {
namespace {

/// The 11 of "iPhone11,2"; 0 for a model of another family, or with no such number.
int MajorNumber(std::string_view model, std::string_view family) {
    if (!model.starts_with(family)) return 0;
    // Without a comma the length becomes huge and substr cuts it at the end, so "iPad8" also gives
    // 8.
    const std::string_view digits = model.substr(family.size(), model.find(',') - family.size());
    const char* end = digits.data() + digits.size();
    int major = 0;
    // The whole piece must be digits: "iPad8x,1" stops early and gives 0. A number too large for
    // int leaves major at 0.
    return std::from_chars(digits.data(), end, major).ptr == end ? major : 0;
}

}  // namespace

RunState<std::function<bool()>> FaceTracking::probe;

Task<bool> AndroidDeviceChecker::CheckFaceArSupport() const {
    // 7999 MB is refused without asking the probe; from 8000 MB on the probe decides.
    if (platform::Device::MemoryMb() < kRequiredMemoryMb) {
        Log::Info("[AndroidDeviceChecker] The device has less than {}MB of memory.", kRequiredMemoryMb);
        co_return false;
    }
    const bool available = FaceTracking::IsAvailable();
    Log::Info("[AndroidDeviceChecker] The device {} AR face tracking.", available ? "supports" : "lacks");
    co_return available;
}

bool IosDeviceChecker::IsSupportedModel(std::string_view model) {
    const int tablet = MajorNumber(model, "iPad");
    // "iPhone10,3" fails and "iPhone11,2" passes. Among tablets 8 passes, 9 and 10 do not, and 11
    // and above do. An unknown family gives 0 in both numbers and fails.
    return MajorNumber(model, "iPhone") > 10 || tablet > 10 || tablet == 8;
}

Task<bool> IosDeviceChecker::CheckFaceArSupport() const {
    co_return IsSupportedModel(platform::Device::Model());
}

std::unique_ptr<IDeviceChecker> DeviceCheckerFactory::CreateChecker() {
    if (platform::Device::SystemName() == "iOS") return std::make_unique<IosDeviceChecker>();
    return std::make_unique<AndroidDeviceChecker>();
}

}  // namespace mibbo::shell
