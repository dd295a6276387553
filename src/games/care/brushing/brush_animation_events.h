#pragma once

// What Mibbo's and the tube's clips call at their moments, passed on to the game.

#include "engine/particles/particle_system.h"

namespace mibbo::games::brushing {

class MibboAnimationEvent final : public Component {
public:
    static void Describe(Fields<MibboAnimationEvent>& fields);

    void ActivateFacePasteCream() { toothPaste->SetActive(true); }
    void DeActivateFacePasteCream() { toothPaste->SetActive(false); }
    void ShowTheBrushing();
    void EnterPrepareToothPasteIdle();
    /// Moments of his clips that the game has nothing to do at.
    void StartToothBrushingIdle() {}
    void DoRinseOut() {}
    void ShowBrushingToothPaste() { toothPasteParticleSystem->Play(); }
    void DoGargle();
    void SplitWater();
    void SmileEndOfGargle();
    void ShowEndOfGargle() { toothParticleSystem->Play(); }
    void EndOfRinseOut();

    Ref<SceneObject> toothPaste;
    Ref<ParticleSystem> toothPasteParticleSystem;
    Ref<ParticleSystem> toothParticleSystem;
};

class ToothPasteAnimationEvent final : public Component {
public:
    static void Describe(Fields<ToothPasteAnimationEvent>& fields);
    void AppearToothPaste();
};

}  // namespace mibbo::games::brushing
