/*
 * Keeps a flat list of emotion sets in which an id may occur several times, and draws one of the
 * matches on request.
 */
#include "characters/emotions/emotion_set_repository.h"

#include "engine/core/random.h"

namespace mibbo::characters {

MIBBO_REGISTER(EmotionSetRepository);

void EmotionSet::Describe(Fields<EmotionSet>& fields) {
    fields("vfx", &EmotionSet::vfx).Required();
    fields("animationClipName", &EmotionSet::animationClipName).Required();
}

void EmotionSetEntry::Describe(Fields<EmotionSetEntry>& fields) {
    fields("id", &EmotionSetEntry::id);
    fields.Inline(&EmotionSetEntry::value);
}

void EmotionSetRepository::Describe(Fields<EmotionSetRepository>& fields) {
    fields("entries", &EmotionSetRepository::entries);
}

const EmotionSet* EmotionSetRepository::PickRandom(int id) const {
    std::vector<const EmotionSet*> sets;
    for (const EmotionSetEntry& entry : entries) {
        // With ids 0, 2 and 2, asking for 2 gathers the last two entries. These are pointers into
        // entries, so the one returned must not be used after that vector changes.
        if (entry.id == id) sets.push_back(&entry.value);
    }
    if (!sets.empty()) return Random::Game().Pick(sets);
    Log::Error("EmotionVFX not found for id: {}", id);
    return nullptr;
}

}  // namespace mibbo::characters
