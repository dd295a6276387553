#pragma once

#include <string>
#include <string_view>

namespace mibbo::rooms {

/// Whether an entry counts only if it describes its file, beside giving its address.
enum class FileRecord { Required, Optional };

/// Leaves for the film that the catalogue links to an object's key, to return to this room afterwards. When
/// there is none that can be played, it logs why under `logTag`, changes nothing, and answers false.
bool TryPlayObjectLinkedVideo(const std::string& objectKey, std::string_view logTag,
                              FileRecord fileRecord = FileRecord::Required);

}  // namespace mibbo::rooms
