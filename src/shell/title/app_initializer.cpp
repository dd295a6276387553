/*
 * Decides whether face AR may be used on this device and keeps the answer for the whole program to
 * ask. Init picks the platform's checker and starts a routine that awaits its verdict, combines it
 * with the presence of face tracking and the memory bypass, and stores the result. The end of the
 * check is signalled separately from its answer, so callers wait for isInitialized and then read
 * IsFaceArSupported. Loading the next scene is a separate call that the check does not make.
 */
#include "shell/title/app_initializer.h"

#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "platform/device/device.h"

namespace mibbo::shell {
namespace {

namespace Device = platform::Device;

// Static state rather than a member, so the answer can be read without an AppInitializer at hand.
RunState<bool> faceArSupported;

}  // namespace

void AppInitializer::Describe(Fields<AppInitializer>& fields) {
    fields("statusText", &AppInitializer::statusText);
    fields("allowMemoryBasedBypass", &AppInitializer::allowMemoryBasedBypass);
    fields("memoryBypassThresholdMb", &AppInitializer::memoryBypassThresholdMb);
    fields("nextSceneName", &AppInitializer::nextSceneName);
    fields.Call("LoadNextScene", &AppInitializer::LoadNextScene);
}
MIBBO_REGISTER(AppInitializer);

bool AppInitializer::IsFaceArSupported() {
    return *faceArSupported;
}

void AppInitializer::Init() {
    Log::Info("[AppInit] Init. DeviceModel={}, DeviceType={}, SystemMemorySize={}MB, OS={} {}",
              Device::Model(), Device::Class() == platform::DeviceClass::Phone ? "Phone" : "Tablet",
              Device::MemoryMb(), Device::SystemName(), Device::SystemVersion());
    std::unique_ptr<IDeviceChecker> checker = DeviceCheckerFactory::CreateChecker();
    Log::Info("[AppInit] Checker created: {}", checker->Name());
    UpdateStatusText("Checking device support...");
    Log::Info("[AppInit] Checking device support...");
    // The routine takes over the checker, which must live until its awaited check has finished,
    // long after Init has returned.
    StartRoutine(HandleCheckResult(std::move(checker)));
}

void AppInitializer::LoadNextScene() {
    Log::Info("[AppInit] LoadNextScene() called. Loading scene: {}", nextSceneName);
    if (nextSceneName.empty())
        return Log::Error("[AppInit] nextSceneName is null or empty. Scene load aborted.");
    Scenes::Load(nextSceneName);
}

Routine AppInitializer::HandleCheckResult(std::unique_ptr<IDeviceChecker> checker) {
    const bool result = co_await checker->CheckFaceArSupport();
    // Goes by the type of the checker, not by the system's name. Whatever the factory gives an
    // AndroidDeviceChecker, desktops included, can therefore use the bypass.
    const bool isAndroid = dynamic_cast<const AndroidDeviceChecker*>(checker.get()) != nullptr;
    const int memoryMb = Device::MemoryMb();
    Log::Info("[AppInit] CheckFaceArSupport callback result: {}", result);
    Log::Info("[AppInit] Runtime device info. DeviceModel={}, SystemMemorySize={}MB", Device::Model(),
              memoryMb);
    Log::Info("[AppInit] allowMemoryBasedBypass={}, memoryBypassThresholdMb={}, isAndroid={}",
              allowMemoryBasedBypass, memoryBypassThresholdMb, isAndroid);

    // No amount of memory makes up for a missing camera or tracker.
    const bool tracks = FaceTracking::IsAvailable();
    // With the default threshold of 7168 a tracking device of 7500 MB is refused by its checker,
    // which wants 8000, but passes here. One of 6000 MB fails both. The bypass is of no use to iOS
    // devices, whatever their memory.
    const bool bypassed =
        tracks && !result && isAndroid && allowMemoryBasedBypass && memoryMb >= memoryBypassThresholdMb;
    *faceArSupported = (tracks && result) || bypassed;
    if (bypassed) {
        Log::Warning("[AppInit] Bypassing the memory-based block: {}MB, threshold {}MB", memoryMb,
                     memoryBypassThresholdMb);
    }
    Log::Info("[AppInit] IsFaceArSupported={}, bypassed={}", *faceArSupported, bypassed);

    if (*faceArSupported) {
        UpdateStatusText(bypassed ? "AR check bypassed by memory threshold" : "Supports AR on this device");
    } else {
        UpdateStatusText("Does NOT support AR");
        Log::Info("[AppInit] AR not supported. Staying on current scene.");
    }
    // Leaves the status text a frame before those waiting for isInitialized go on. The flag is set
    // for a refused device too: it says that the check is over, not that it succeeded.
    co_await NextFrame{};
    isInitialized = true;
}

// The message is logged first, so it is not lost in a scene that has no status text.
void AppInitializer::UpdateStatusText(const std::string& message) {
    Log::Info("[AppInit] StatusText update requested: {}", message);
    if (statusText) {
        statusText->text = message;
    } else {
        Log::Warning("[AppInit] No status text is assigned.");
    }
}

}  // namespace mibbo::shell
