#include "rooms/entries/object_linked_video.h"

#include "engine/core/log.h"

namespace mibbo::rooms {

bool TryPlayObjectLinkedVideo(std::string_view objectKey, std::string_view logTag) {
    Log::Warning("[{}] Object content not found for key: {}", logTag, objectKey);
    return false;
}

}  // namespace mibbo::rooms
