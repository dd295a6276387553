#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo::bake {

/// One film, as far as planning needs to know it (content/docs/films.md).
struct Film {
    /// One shape in which it is drawn.
    struct Print {
        enum class Kind { Clip, Stream, Poster };

        IVec2 size;
        std::string target;  ///< The folder of a stream, or the key of a clip with "{language}" in it.
        Kind kind = Kind::Clip;

        std::string ClipKey(const std::string& language) const;
    };

    /// `written` must outlive the film.
    explicit Film(const Json& written);

    const Json* written;
    float seconds;
    std::vector<std::string> languages;
    std::vector<Print> prints;
};

}  // namespace mibbo::bake
