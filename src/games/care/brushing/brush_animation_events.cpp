/*
 * Passes moments of the animation clips on to the game manager, which keeps the sounds and the
 * state. The cream and the two particle effects are the exception: those calls act on this
 * component's own references. The last of the rinse calls moves the whole game on to its ending.
 */
#include "games/care/brushing/brush_animation_events.h"

#include "games/care/brushing/brush_game_manager.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(MibboAnimationEvent);
MIBBO_REGISTER(ToothPasteAnimationEvent);

namespace {

BrushGameManager& Game() {
    // The instance is dereferenced directly, so the manager has to exist for as long as a clip can
    // call in.
    return *BrushGameManager::Instance();
}

}  // namespace

void MibboAnimationEvent::Describe(Fields<MibboAnimationEvent>& fields) {
    // The calls in the header use these three without a check, which is why each is required.
    fields("toothPaste", &MibboAnimationEvent::toothPaste).Required();
    fields("toothPasteParticleSystem", &MibboAnimationEvent::toothPasteParticleSystem).Required();
    fields("toothParticleSystem", &MibboAnimationEvent::toothParticleSystem).Required();
    // Clips call by the quoted name, so renaming a method is free, but changing its string cuts
    // off the clips that use it.
    fields.Call("ActivateFacePasteCream", &MibboAnimationEvent::ActivateFacePasteCream);
    fields.Call("DeActivateFacePasteCream", &MibboAnimationEvent::DeActivateFacePasteCream);
    fields.Call("ShowTheBrushing", &MibboAnimationEvent::ShowTheBrushing);
    fields.Call("EnterPrepareToothPasteIdle", &MibboAnimationEvent::EnterPrepareToothPasteIdle);
    fields.Call("StartToothBrushingIdle", &MibboAnimationEvent::StartToothBrushingIdle);
    fields.Call("DoRinseOut", &MibboAnimationEvent::DoRinseOut);
    fields.Call("ShowBrushingToothPaste", &MibboAnimationEvent::ShowBrushingToothPaste);
    fields.Call("DoGargle", &MibboAnimationEvent::DoGargle);
    fields.Call("SplitWater", &MibboAnimationEvent::SplitWater);
    fields.Call("SmileEndOfGargle", &MibboAnimationEvent::SmileEndOfGargle);
    fields.Call("ShowEndOfGargle", &MibboAnimationEvent::ShowEndOfGargle);
    fields.Call("EndOfRinseOut", &MibboAnimationEvent::EndOfRinseOut);
}

void MibboAnimationEvent::ShowTheBrushing() {
    Game().PlayBrushingShowSound();
}

void MibboAnimationEvent::EnterPrepareToothPasteIdle() {
    // The manager's CanPress is true from here on, and the finger guide appears.
    Game().SetSqueezingToothPasteAvailable();
}

// The gargle that a clip starts is the game's, which stops it with the scene; splashing and smiling end it.
void MibboAnimationEvent::DoGargle() {
    Game().PlayGargleSound();
}

void MibboAnimationEvent::SplitWater() {
    Game().StopGargleSound();
    Game().PlaySplitWaterSound();
}

void MibboAnimationEvent::SmileEndOfGargle() {
    Game().StopGargleSound();
    Game().PlaySmileSound();
}

void MibboAnimationEvent::EndOfRinseOut() {
    // A repeated call does no harm: the manager returns at once when it is already in its last
    // step.
    Game().ShowBrushingGameEnding();
}

void ToothPasteAnimationEvent::Describe(Fields<ToothPasteAnimationEvent>& fields) {
    fields.Call("AppearToothPaste", &ToothPasteAnimationEvent::AppearToothPaste);
}

void ToothPasteAnimationEvent::AppearToothPaste() {
    Game().PlayToothPasteShowSound();
}

}  // namespace mibbo::games::brushing
