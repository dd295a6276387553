/*
 * Keeps game time by counting frames: BeginFrame moves the counter, the scaled clock and the
 * frame's length together, and the getters only read them. Unscaled time is worked out from the
 * counter, and a wall clock that has been set follows it too.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <atomic>
#include <optional>

namespace mibbo {
namespace {

// Atomic, as any thread may ask for unscaled time; the plain values below are not guarded.
std::atomic<std::int64_t> frameCount = 0;
double scaledNow = 0;
float scale = 1;
float delta = Time::kFrameSeconds;
std::optional<WallClock::TimePoint> wallClockAtStart;

WallClock::TimePoint::duration SinceStart() {
    return std::chrono::round<WallClock::TimePoint::duration>(
        std::chrono::duration<double>(Time::UnscaledNow()));
}

}  // namespace

double Time::Now() {
    return scaledNow;
}

float Time::Delta() {
    return delta;
}

double Time::UnscaledNow() {
    return static_cast<double>(frameCount) / kFramesPerSecond;
}

float Time::UnscaledDelta() {
    return kFrameSeconds;
}

std::int64_t Time::FrameCount() {
    return frameCount;
}

float Time::Scale() {
    return scale;
}

void Time::SetScale(float newScale) {
    scale = std::max(newScale, 0.f);
}

void Time::BeginFrame() {
    ++frameCount;
    delta = kFrameSeconds * scale;
    scaledNow += static_cast<double>(scale) / kFramesPerSecond;
}

void Time::Reset() {
    frameCount = 0;
    scaledNow = 0;
    scale = 1;
    delta = kFrameSeconds;
    wallClockAtStart.reset();
}

WallClock::TimePoint WallClock::Now() {
    return wallClockAtStart ? *wallClockAtStart + SinceStart() : std::chrono::system_clock::now();
}

void WallClock::Set(TimePoint now) {
    // Now adds the elapsed time back, so it returns `now` at once: set at frame 120, the stored
    // start lies 2 s before it.
    wallClockAtStart = now - SinceStart();
}

}  // namespace mibbo
