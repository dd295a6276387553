#include "engine/net/network.h"

#include <atomic>

#include "engine/core/frame.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "engine/net/transfer.h"

namespace mibbo::Network {
namespace {

constexpr double kSecondsBetweenProbesWhenUp = 10;
constexpr double kSecondsBetweenProbesWhenDown = 1;

struct Watch {
    std::string url;
    bool answers = true;
    double nextProbeSeconds = 0;
    std::shared_ptr<TransferControl> probe;
};

std::atomic<bool> switchedOn = true;
uint64_t speedLimit = 0;
Watch watch;

void CancelProbe() {
    if (const auto probe = std::exchange(watch.probe, nullptr)) probe->cancelled = true;
}

void ProbeWhenDue() {
    if (watch.url.empty() || watch.probe || !switchedOn || Time::UnscaledNow() < watch.nextProbeSeconds)
        return;
    const auto probe = watch.probe = std::make_shared<TransferControl>();
    Jobs::Run([url = watch.url, probe] {
        return CanConnect(url, *probe);
    }).Then([probe](const Future<bool>& result) {
        if (probe->cancelled) return;
        watch.probe.reset();
        watch.answers = result.Value();
        watch.nextProbeSeconds = Time::UnscaledNow() + (watch.answers ? kSecondsBetweenProbesWhenUp
                                                                      : kSecondsBetweenProbesWhenDown);
    });
}

void Shutdown() {
    WatchService({});
    switchedOn = true;
    speedLimit = 0;
}

const FrameHook kProbe{Phase::Deliver, ProbeWhenDue};
// Before the workers are waited for, since one of them may be probing.
const FrameHook kShutdown{Phase::Shutdown, Shutdown, -15};

}  // namespace

bool IsReachable() {
    return switchedOn && watch.answers;
}

void WatchService(std::string url) {
    CancelProbe();
    watch = {.url = std::move(url)};
    ProbeWhenDue();
}

void SwitchOn(bool on) {
    CancelProbe();
    switchedOn = on;
    watch.nextProbeSeconds = 0;
}

bool IsSwitchedOn() {
    return switchedOn;
}

void SetSpeedLimit(uint64_t bytesPerSecond) {
    speedLimit = bytesPerSecond;
}

uint64_t SpeedLimit() {
    return speedLimit;
}

}  // namespace mibbo::Network
