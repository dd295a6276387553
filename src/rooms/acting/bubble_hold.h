#pragma once

// What props do to Mibbo's speech bubble. All are harmless in a scene without one.

namespace mibbo::rooms {

/// Hides it, and suggests nothing until it is resumed.
void HoldSpeechBubble();
/// Lets go, and restarts the idle count, which stops whenever Mibbo is switched off.
void ResumeSpeechBubble();
/// Hides it, and counts the idle seconds afresh.
void DismissSpeechBubble();

}  // namespace mibbo::rooms
