/*
 * Tries the key with each suffix in the order of kRecordingSuffixes and decodes the first file
 * found; if decoding fails, that file is refused and no later suffix is tried.
 */
#include "bake/sound/recording.h"

#include "bake/sound/mastering.h"

namespace mibbo::bake {

std::optional<Wave> FindRecording(Content& content, const std::string& key) {
    for (const std::string_view suffix : kRecordingSuffixes) {
        const Source* file = content.FindSource(key + std::string(suffix));
        if (!file) continue;
        try {
            return DecodeWave(file->Bytes());
        } catch (const std::runtime_error& error) {
            throw Refusal(file->path, 0, error.what());
        }
    }
    return std::nullopt;
}

}  // namespace mibbo::bake
