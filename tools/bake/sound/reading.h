// What the three sound formats share in reading their sources.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "bake/yaml.h"

namespace mibbo::bake {

/// Refuses anything but a number from `least` to `most`.
double NumberWithin(const Json& node, double least, double most);

/// As `NumberWithin` for the member `key` of `map`; `fallback` when there is none.
double NumberOr(const Json& map, std::string_view key, double fallback, double least, double most);

/// Text, or a number as text: YAML makes a number of the pattern `1` and of the line `3`.
std::string WordsOf(const Json& node);

/// Calls `read` with the words of `node`, and refuses the node if it finds them wrong.
template <class Read>
auto ReadWords(const Json& node, Read read) {
    try {
        return read(WordsOf(node));
    } catch (const std::invalid_argument& mistake) {
        throw Refusal(node, mistake.what());
    }
}

}  // namespace mibbo::bake
