#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace mibbo::characters {

/// One way of acting out an emotion.
struct EmotionSet {
    static void Describe(Fields<EmotionSet>& fields);

    Asset<Template> vfx;  ///< Carries an EmotionVFX, which also has the sound.
    std::string animationClipName;
};

struct EmotionSetEntry {
    static void Describe(Fields<EmotionSetEntry>& fields);

    int id = 0;  ///< As EmotionUtils::GetEmotionIndex gives it.
    EmotionSet value;
};

/// A character's variants of each emotion.
class EmotionSetRepository final : public Component {
public:
    static void Describe(Fields<EmotionSetRepository>& fields);

    /// Null, with an error logged, when there is none of that id.
    const EmotionSet* PickRandom(int id) const;
    const EmotionSet* GetEmotionSet(int id) const { return PickRandom(id); }

    std::vector<EmotionSetEntry> entries;
};

}  // namespace mibbo::characters
