/*
 * Queues short messages and ages the one in front during the Deliver phase, dropping it when its
 * time runs out. Those behind keep their full time until they reach the front, and a hold from the
 * view stops the count.
 */
#include "platform/overlay/toasts.h"

#include <algorithm>
#include <deque>

#include "engine/core/frame.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"

namespace mibbo::platform::Toasts {
namespace {

constexpr float kShortSeconds = 2.5f;
constexpr float kLongSeconds = 4.5f;

std::deque<Toast> toasts;

void Advance() {
    if (toasts.empty()) return;
    Toast& toast = toasts.front();
    if (toast.held) return;
    toast.shownSeconds += Time::UnscaledDelta();
    toast.remainingSeconds -= Time::UnscaledDelta();
    if (toast.remainingSeconds <= 0) toasts.pop_front();
}

const FrameHook kAdvance{Phase::Deliver, Advance};
const FrameHook kShutdown{Phase::Shutdown, [] { toasts.clear(); }};

}  // namespace

void Show(std::string text, ToastLength length) {
    const bool isLong = length == ToastLength::Long;
    Trace::Record("toast", text, {{"long", isLong}});
    // The front toast is compared too, so asking again for the text on show does not lengthen its
    // stay.
    if (text.empty() || std::ranges::count(toasts, text, &Toast::text) > 0) return;
    toasts.push_back({.text = std::move(text), .remainingSeconds = isLong ? kLongSeconds : kShortSeconds});
}

const Toast* Current() {
    return toasts.empty() ? nullptr : &toasts.front();
}

void HoldCurrent(bool held) {
    if (!toasts.empty()) toasts.front().held = held;
}

}  // namespace mibbo::platform::Toasts
