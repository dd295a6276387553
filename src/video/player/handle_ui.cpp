/*
 * Leads from the player to another scene, and into the player for the older callers. The two
 * return methods pick a scene and hand it to LeaveFor, which first shows an ad if the player's
 * screen says enough was watched; MoveToLivingRoom and PlayVideo load at once. PlayVideo writes
 * and saves its settings before the load, so that the next scene can read them.
 */
#include "video/player/handle_ui.h"

#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "shell/common/common_constant.h"
#include "shell/transition/transition_manager.h"
#include "video/playback/video_playback_context.h"
#include "video/player/media_player_ui.h"

namespace mibbo::video {
namespace {

using shell::CommonConstant::LivingRoomScene;

void Load(const std::string& scene) {
    shell::TransitionManager::Instance()->LoadLevel(scene);
}

void LeaveFor(const std::string& scene) {
    // A film may end, or pass the mark, behind the closing mask: its ad would come up over the room.
    if (shell::TransitionManager::Instance()->IsLoading()) return;
    const auto screen = Scenes::Find<MediaPlayerUI>();
    // Without a player screen, or before enough of the film was seen, there is no ad to wait for.
    if (!screen || !screen->HasWatched30PercentOrCompleted()) return Load(scene);
    // The scene name is copied into the callback, which may run after this call has returned.
    screen->ShowInterstitialAdWithPause([scene] { Load(scene); });
}

}  // namespace

void HandleUI::Describe(Fields<HandleUI>& fields) {
    fields.Call("MoveToContextReturnScene", &HandleUI::MoveToContextReturnScene);
    fields.Call("MoveToPrevScene", &HandleUI::MoveToPrevScene);
    fields.Call("MoveToLivingRoom", &HandleUI::MoveToLivingRoom);
    fields.Call("PlayVideo", &HandleUI::PlayVideo);
}

MIBBO_REGISTER(HandleUI);

void HandleUI::MoveToContextReturnScene() {
    const auto context = VideoPlaybackContext::Instance();
    if (context && !context->ReturnScene().empty()) return LeaveFor(context->ReturnScene());
    // Also reached when a context exists but names no return scene.
    Log::Warning("[HandleUI] VideoPlaybackContext not found, returning to default: {}", LivingRoomScene);
    LeaveFor(LivingRoomScene);
}

void HandleUI::MoveToPrevScene() {
    const std::string scene = StoredSettings::GetString("PreviousScene", LivingRoomScene);
    Log::Info("[HandleUI] Moving to previous scene: {}", scene);
    // The default above covers a key that was not stored; this covers one stored empty.
    LeaveFor(scene.empty() ? LivingRoomScene : scene);
}

void HandleUI::MoveToLivingRoom() {
    Load(LivingRoomScene);
}

void HandleUI::PlayVideo(int index) {
    Log::Info("[HandleUI] Checking video data...");
    Log::Info("[HandleUI] VideoSource: {}", StoredSettings::GetString("VideoSource"));
    if (StoredSettings::GetString("VideoSignedUrl").empty()) {
        Log::Info("[HandleUI] Using legacy video system with index: {}", index);
        StoredSettings::SetInt("LegacyVideoIndex", index);
        // Read before the load, while the current scene is still the one to come back to.
        StoredSettings::SetString("PreviousScene", Scenes::CurrentName());
        StoredSettings::SetString("VideoSource", "Legacy");
    }
    StoredSettings::SetInt("DisableNavigationButtons", 0);
    StoredSettings::SetInt("VideoListNavigation", 0);
    StoredSettings::Save();
    Load(shell::CommonConstant::VideoPlayerScene);
}

}  // namespace mibbo::video
