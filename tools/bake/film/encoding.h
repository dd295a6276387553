// The ffmpeg calls that make a film. All file names are within one working folder, and the same
// input gives the same bytes.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace mibbo::bake {

inline constexpr int kFilmFramesPerSecond = 30;

struct SoundEvent {
    std::string file;
    float atSeconds = 0;
    float volume = 1;
    bool loops = false;
};

/// H.264 without sound. `drawFrame` is called for each frame in turn, while the last is encoded.
void EncodePictures(const std::filesystem::path& folder, const std::string& output, IVec2 size,
                    int frameCount, const std::function<Bitmap(int frame)>& drawFrame);

/// AAC of exactly that length, fading out at the end.
void MixSoundTrack(const std::filesystem::path& folder, const std::string& output,
                   const std::vector<SoundEvent>& events, float seconds);

void JoinAsClip(const std::filesystem::path& folder, const std::string& pictures,
                const std::string& soundTrack, const std::string& output);

/// Fills the new folder `output` with index.m3u8 and its MPEG-TS segments.
void JoinAsStream(const std::filesystem::path& folder, const std::string& pictures,
                  const std::string& soundTrack, const std::string& output);

}  // namespace mibbo::bake
