#pragma once

#include <optional>
#include <vector>

#include "bake/compiler.h"
#include "engine/particles/effect.h"
#include "engine/scene/scene_object.h"

namespace mibbo::bake {

/// What happens in a film, and when (content/docs/films.md).
class Timeline final {
public:
    /// Reads the cues, and bakes what they need. `language` is the one whose lines move the mouths.
    Timeline(const Json& cues, float filmSeconds, const std::string& language, Job& job);

    /// Carries out the cues from after `fromSeconds` up to `toSeconds`.
    void Perform(double fromSeconds, double toSeconds) const;

private:
    struct Cue {
        const Json* written;
        float atSeconds;
        Asset<Effect> effect;
        float speechSeconds = 0;
    };

    void Perform(const Cue& cue) const;

    Job& job;
    std::vector<Cue> cues;
};

/// The reference to one language's recording of a spoken line.
Json LineIn(const Json& line, const std::string& language);

}  // namespace mibbo::bake
