/*
 * An object's key is turned into a film and a departure for the player scene. All the tests run
 * before anything is changed, so a false answer leaves the playback context and the room as they
 * were.
 */
#include "rooms/entries/object_linked_video.h"

#include "engine/scene/scenes.h"
#include "rooms/portals/leave_room.h"
#include "shell/common/common_constant.h"
#include "video/catalogue/global_video_manager.h"
#include "video/playback/video_playback_context.h"

namespace mibbo::rooms {

bool TryPlayObjectLinkedVideo(const std::string& objectKey, std::string_view logTag, FileRecord fileRecord) {
    if (IsLeaving()) return false;
    const auto catalogue = video::GlobalVideoManager::Instance();
    const auto entry = catalogue ? catalogue->GetObjectLinkedVideo(objectKey) : nullptr;
    // With `Optional`, an entry without `content` passes, and only its address is tested further.
    if (!entry || (!entry->content && fileRecord == FileRecord::Required)) {
        Log::Warning("[{}] Object content not found for key: {}", logTag, objectKey);
        return false;
    }
    if (entry->signedUrl.empty()) {
        Log::Error("[{}] No video URL found", logTag);
        return false;
    }
    const auto address = video::SignedAddress::Parse(entry->signedUrl);
    if (!address) {
        Log::Warning("[{}] Failed to parse URL: it is no plain http or https address", logTag);
        return false;
    }
    // The film and the name of this room, to which the player returns, must be in place before the
    // departure begins.
    video::VideoPlaybackContext::GetOrCreate().SetupSpaceSingleVideo(
        {entry->id, entry->title.value_or(""), entry->thumbnail, *address}, Scenes::CurrentName());
    LeaveFor(shell::CommonConstant::VideoPlayerScene);
    return true;
}

}  // namespace mibbo::rooms
