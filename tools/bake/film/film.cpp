/*
 * Turns the written description of a film into a checked Film: its length, its languages and the
 * list of prints to make. The constructor does all the checking and throws a Refusal at the
 * offending node, so later code can rely on at least one language, at least one print and sides
 * that the encoder accepts.
 */
#include "bake/film/film.h"

#include "bake/staging.h"
#include "engine/text/terms.h"

namespace mibbo::bake {
namespace {

constexpr std::string_view kLanguageMark = "{language}";

/// English first, as the mouths follow the first.
std::vector<std::string> RequiredLanguages() {
    std::vector<std::string> codes;
    for (const Terms::LanguageInfo& language : Terms::kLanguages) {
        if (language.required) codes.emplace_back(language.code);
    }
    return codes;
}

IVec2 ReadSize(const Json& node) {
    const IVec2 size{ReadOr(node, Vec2{960, 540})};
    // Sides must be even because yuv420p keeps one colour sample for each block of 2x2 pixels.
    if (glm::clamp(size, 16, 2048) != size || size.x % 2 != 0 || size.y % 2 != 0) {
        throw Refusal(node, "a film's sides must be even, and from 16 to 2048 pixels");
    }
    return size;
}

}  // namespace

std::string Film::Print::ClipKey(const std::string& language) const {
    std::string key = target;
    // "intro_{language}" with "en" gives "intro_en". A key without the mark is returned as it is,
    // which the constructor allows for a single language only.
    const std::size_t mark = key.find(kLanguageMark);
    return mark == key.npos ? key : key.replace(mark, kLanguageMark.size(), language);
}

Film::Film(const Json& node) : written(&node) {
    CheckKeys(node, {"scene", "seconds", "languages", "stream", "poster", "size", "thumbnailAt", "clips",
                     "keepAspect", "music", "musicVolume", "timeline"});
    seconds = Require(node, "seconds").AsFloat();
    if (seconds < 0.1f || seconds > 300)
        throw Refusal(node["seconds"], "a film lasts from 0.1 to 300 seconds");
    languages = ReadOr(node["languages"], RequiredLanguages());
    // Shoot takes the first language without asking whether there is one.
    if (languages.empty()) throw Refusal(node["languages"], "a film needs a language");

    if (node.Has("stream"))
        prints.push_back({ReadSize(node["size"]), node["stream"].AsString(), Print::Kind::Stream});
    if (node.Has("poster"))
        prints.push_back({ReadSize(node["size"]), node["poster"].AsString(), Print::Kind::Poster});
    for (const auto& [key, size] : node["clips"].Members()) {
        // Without the mark, the clips of all languages would be written under the same key.
        if (languages.size() > 1 && key.find(kLanguageMark) == key.npos) {
            throw Refusal(size, "with several languages, a clip's key needs {language} in it");
        }
        prints.push_back({ReadSize(size), key});
    }
    if (prints.empty()) throw Refusal(node, "a film needs 'stream', 'poster' or 'clips'");
}

}  // namespace mibbo::bake
