/*
 * Pauses, resumes or resets the speech bubble through its manager, which is looked up anew in each
 * call.
 */
#include "rooms/acting/bubble_hold.h"

#include "characters/speech/speech_bubble_manager.h"

namespace mibbo::rooms {

using characters::SpeechBubbleManager;

void HoldSpeechBubble() {
    const auto bubble = SpeechBubbleManager::Instance();
    if (!bubble) return;
    bubble->HideSpeechBubble();
    bubble->StopCheckSpeechBubble();
}

void ResumeSpeechBubble() {
    const auto bubble = SpeechBubbleManager::Instance();
    if (!bubble) return;
    // The status check is started only while the manager's object is active, but the idle count is
    // restarted either way.
    if (bubble->Object().IsActive()) bubble->StartCheckSpeechBubbleStatus();
    bubble->RestartCheckSpeechBubble();
}

void DismissSpeechBubble() {
    HoldSpeechBubble();
    if (const auto bubble = SpeechBubbleManager::Instance()) bubble->RestartCheckSpeechBubble();
}

}  // namespace mibbo::rooms
