/*
 * Each signal is built on first use, so connecting during static initialisation already finds it.
 */
#include "shell/common/play_events.h"

namespace mibbo::shell::PlayEvents {

Signal<std::string_view>& PropTouched() {
    static Signal<std::string_view> signal;
    return signal;
}

Signal<std::string_view>& EmotionShown() {
    static Signal<std::string_view> signal;
    return signal;
}

}  // namespace mibbo::shell::PlayEvents
