/*
 * Keeps one signal and hands the same one to emitters and listeners.
 */
#include "video/playback/video_events.h"

#include "engine/core/run_state.h"

namespace mibbo::video {
namespace {

RunState<Signal<>> filmWatched;

}  // namespace

Signal<>& VideoEvents::FilmWatched() {
    return *filmWatched;
}

}  // namespace mibbo::video
