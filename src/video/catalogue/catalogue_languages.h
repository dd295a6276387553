#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/text/terms.h"

namespace mibbo::video {

/// The languages that have a catalogue, in the order in which they are fetched ahead.
inline constexpr std::array<std::string_view, 5> SUPPORTED_LANGUAGES = {"ko", "en", "ja", "pt", "es"};
static_assert(Terms::AreRequired(SUPPORTED_LANGUAGES),
              "the video zone has a catalogue in each required language of Terms::kLanguages");

/// The video zone's own language: the one shown until another is chosen, and in place of a catalogue that
/// failed to come, before English.
inline constexpr char kFallbackLanguage[] = "ko";
static_assert(std::ranges::count(SUPPORTED_LANGUAGES, std::string_view(kFallbackLanguage)) == 1);

}  // namespace mibbo::video
