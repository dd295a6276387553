#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/sound/wave.h"

namespace mibbo::bake {

struct Speaker {
    double pitchSemitones = 0;  ///< From a woman's voice.
    double pace = 1;
    std::string espeakVariant = "f3";
    int espeakPitch = 50;  ///< 0 to 99.
};

struct Utterance {
    std::string text;
    Speaker speaker;
};

/// Throws std::invalid_argument when the synthesiser of `language` could not read `text`.
void CheckSpeakable(std::string_view language, std::string_view text);

/// One wave for each utterance. Speaking many at once is much cheaper for English, whose
/// synthesiser is slow to start. `folder` is for the synthesisers' files.
std::vector<Wave> Speak(std::string_view language, std::span<const Utterance> utterances,
                        const std::filesystem::path& folder);

}  // namespace mibbo::bake
