/*
 * Finds the running scene's place in a list of scene names at the start, then on each click steps
 * the index one on, wrapping at the end, and leaves for the scene it lands on.
 */
#include "games/tracing/tidyup/playlist_flow.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "rooms/portals/leave_room.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(PlaylistFlow);

void PlaylistFlow::Describe(Fields<PlaylistFlow>& fields) {
    fields("gameSceneNames", &PlaylistFlow::gameSceneNames);
    fields("currentIndex", &PlaylistFlow::currentIndex);
    fields.Call("OnClickNext", &PlaylistFlow::OnClickNext);
}

void PlaylistFlow::Check() const {
    if (gameSceneNames.empty()) throw DataError("the playlist needs at least one scene to go on to");
}

void PlaylistFlow::OnStart() {
    const auto found = std::ranges::find(gameSceneNames, Scenes::CurrentName());
    // A scene that is not in the list leaves currentIndex as it was set; a name listed twice
    // resolves to its first place.
    if (found != gameSceneNames.end()) currentIndex = static_cast<int>(found - gameSceneNames.begin());
}

const std::string& PlaylistFlow::NextSceneName() const {
    return gameSceneNames.at((currentIndex + 1) % gameSceneNames.size());
}

void PlaylistFlow::OnClickNext() {
    if (gameSceneNames.empty()) return;
    // With three scenes, index 2 gives (2 + 1) % 3 = 0.
    currentIndex = (currentIndex + 1) % static_cast<int>(gameSceneNames.size());
    Log::Info("[PlaylistFlow] next: {} ({})", gameSceneNames[currentIndex], currentIndex);
    rooms::LeaveFor(gameSceneNames[currentIndex]);
}

}  // namespace mibbo::games::tidyup
