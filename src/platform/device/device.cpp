/*
 * Answers questions about the machine from uname and sysconf, and keeps what start-up or the app
 * has set in one state, which the shutdown phase puts back to its defaults. Only the identity
 * outlasts a run, through its device file.
 */
#include "platform/device/device.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <optional>

#include "engine/core/frame.h"
#include "engine/core/trace.h"
#include "engine/crypto/encoding.h"
#include "engine/crypto/secure_random.h"
#include "platform/desktop/desktop.h"
#include "platform/device/device_file.h"

namespace mibbo::platform::Device {
namespace {

constexpr std::string_view kIdentityFile = "identity.json";

struct State {
    DeviceClass deviceClass = DeviceClass::Tablet;
    std::string id;
    std::optional<int> memoryMb;
    bool keptAwake = false;
} state;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

const FrameHook kShutdown{Phase::Shutdown, [] { state = {}; }};

}  // namespace

DeviceClass Class() {
    return state.deviceClass;
}

void SetClass(DeviceClass deviceClass) {
    state.deviceClass = deviceClass;
}

// Looks in memory, then in the file, and only then draws 16 bytes, which make the 32 digits. A new
// id stays in memory even when it could not be written, so it holds until shutdown, though the
// next run may draw another.
std::string Id() {
    if (state.id.empty()) state.id = ReadDeviceFile(kIdentityFile)["id"].StringOr();
    if (state.id.empty()) {
        state.id = ToHex(SecureRandomBytes(16));
        WriteDeviceFile(kIdentityFile, Json::Object{{"id", state.id}});
    }
    return state.id;
}

std::string Model() {
    return std::string("PC ") + System().machine;
}

std::string SystemName() {
    return System().sysname;
}

std::string SystemVersion() {
    return System().release;
}

int MemoryMb() {
    // Pages times page size gives bytes, and the shift by 20 makes them megabytes: 4194304 pages
    // of 4096 bytes give 16384.
    return state.memoryMb.value_or(static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20));
}

void SetMemoryMb(int megabytes) {
    state.memoryMb = megabytes;
}

void Vibrate(int milliseconds) {
    Trace::Record("vibrate", "vibrate", {{"ms", milliseconds}});
}

void KeepAwake(bool awake) {
    // Kept with or without a desktop, so IsKeptAwake tells what was last asked for.
    state.keptAwake = awake;
    if (Desktop* desktop = Desktop::Connected()) desktop->KeepAwake(awake);
}

bool IsKeptAwake() {
    return state.keptAwake;
}

}  // namespace mibbo::platform::Device
