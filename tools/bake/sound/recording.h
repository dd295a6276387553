#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/compiler.h"
#include "bake/sound/wave.h"

namespace mibbo::bake {

constexpr const char* kSoundKind = "sound";
constexpr std::string_view kRecordingSuffixes[] = {".wav", ".flac", ".ogg"};

/// The recorded file that takes the place of the sound `key`, if there is one.
std::optional<Wave> FindRecording(Content& content, const std::string& key);

}  // namespace mibbo::bake
