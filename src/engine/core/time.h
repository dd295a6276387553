#pragma once

// The game runs in frames of exactly 1/60 s, whatever the display does. Time is constant within a frame.

#include <chrono>
#include <cstdint>

namespace mibbo {

namespace Time {

inline constexpr int kFramesPerSecond = 60;
inline constexpr float kFrameSeconds = 1.f / kFramesPerSecond;
/// Physics steps are this long in scaled time: one a frame at normal speed, none at scale 0.
inline constexpr float kFixedSeconds = kFrameSeconds;

/// Seconds since start, and the length of this frame, both under the time scale.
double Now();
float Delta();
/// The same whatever the scale. Any thread may ask.
double UnscaledNow();
float UnscaledDelta();
std::int64_t FrameCount();

float Scale();
/// 0 or more. Applies from the next frame.
void SetScale(float scale);

/// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Time

/// The date and time of day. It can jump either way, so never time a wait with it.
namespace WallClock {

using TimePoint = std::chrono::system_clock::time_point;

TimePoint Now();
/// Leaves the machine's clock: from this moment on it advances with unscaled game time.
void Set(TimePoint now);

}  // namespace WallClock

}  // namespace mibbo
