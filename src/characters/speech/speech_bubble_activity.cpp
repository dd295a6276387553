/*
 * Reads the table of activities and the routines that order them, and rejects a table whose
 * routines could not be followed. A table with no routines at all passes, and then nothing is
 * suggested.
 */
#include "characters/speech/speech_bubble_activity.h"

#include <fmt/format.h>

namespace mibbo::characters {

MIBBO_REGISTER(SpeechBubbleRoutines);

void SpeechBubbleActivity::Describe(Fields<SpeechBubbleActivity>& fields) {
    fields("Type", &SpeechBubbleActivity::Type);
    fields("GameSceneName", &SpeechBubbleActivity::GameSceneName).Required();
    fields("IconIndex", &SpeechBubbleActivity::IconIndex);
    fields("AniName", &SpeechBubbleActivity::AniName).Required();
    fields("AudioIndex", &SpeechBubbleActivity::AudioIndex);
}

void SpeechBubbleRoutines::Describe(Fields<SpeechBubbleRoutines>& fields) {
    fields("activities", &SpeechBubbleRoutines::activities).Required();
    fields("gameTable", &SpeechBubbleRoutines::gameTable).Required();
}

void SpeechBubbleRoutines::Check() const {
    for (const auto& routine : gameTable) {
        if (routine.empty()) throw DataError("a routine has no activity");
        for (const int index : routine) {
            // DueActivity looks activities up without a bounds check and relies on this one. With
            // three activities, 0 to 2 pass, while -1 and 3 throw.
            if (index < 0 || index >= std::ssize(activities))
                throw DataError(fmt::format("there is no activity {}", index));
        }
    }
}

}  // namespace mibbo::characters
