#pragma once

#include <string_view>

namespace mibbo::rooms {

/// Leaves for the film that the catalogue links to an object's key, to return to this room afterwards. When
/// there is none that can be played, it logs why under `logTag`, changes nothing, and answers false.
bool TryPlayObjectLinkedVideo(std::string_view objectKey, std::string_view logTag);

}  // namespace mibbo::rooms
