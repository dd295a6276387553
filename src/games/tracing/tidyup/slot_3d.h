#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"

namespace mibbo::games::tidyup {

class Frame3D;

/// The animation with which an owner takes a piece into its hands.
struct SlotByFrameAnimationInfo {
    static void Describe(Fields<SlotByFrameAnimationInfo>& fields);

    Ref<Frame3D> frame;
    std::string animationName;
};

/// The way a piece goes into a slot when it does not go straight: through these places in turn.
struct SnapStepInfo {
    static void Describe(Fields<SnapStepInfo>& fields);

    Ref<Frame3D> frame;
    /// Each place's scale is taken too.
    bool isCtrlScale = false;
    std::vector<Ref<SceneObject>> framePositions;
};

/// A place where pieces of one id belong. It is full once `slotTotalNum` of them are counted in.
class Slot3D final : public Component {
public:
    static void Describe(Fields<Slot3D>& fields);

    /// Where distances are measured from.
    Vec3 Center() const { return otherCenter ? otherCenter->Position() : Object().Position(); }

    /// A piece turned so may be dropped in: within `angleTolerance` of the slot's own turn, either way round.
    bool TakesTurn(Quat rotation) const;

    void PlayAnimation(const std::string& stateName);
    void PlayCorrectAnimation() { PlayAnimation(correctAnimationName); }
    void PlayWrongAnimation() { PlayAnimation(wrongAnimationName); }
    /// The slot has just filled up: its lock effect, animation and, a moment later, its sound.
    void PlayMatchFinishAnimation();
    void PlayCorrectEffect();
    void PlayWrongEffect();
    /// The way in of that piece, if it has one of its own.
    const SnapStepInfo* GetFramePosData(const Frame3D& piece) const;
    /// An owner takes the piece: it plays its animation for it, and holds it in its hands from then on.
    Routine PlayMatchAnimation(Ref<Frame3D> piece);

    /// A zero scale leaves a piece as it is.
    Vec3 targetScale{1};
    int slotId = 0;
    int slotCurrentNum = 0;
    int slotTotalNum = 1;
    bool occupied = false;
    Ref<SceneObject> otherCenter;
    float snapRadius = 0.22f;
    /// Degrees.
    float angleTolerance = 25;
    Ref<Animator> animator;
    std::string correctAnimationName;
    std::string wrongAnimationName;
    std::string lockAnimationName;
    /// An effect of the game's sounds.
    std::string lockSoundName;
    Ref<SceneObject> correct_effect;
    Ref<SceneObject> wrong_effect;
    Ref<SceneObject> lock_effect;
    float wrongEffectDuration = 2;
    std::vector<SnapStepInfo> frameSnapSteps;
    /// Where an owner holds its piece.
    Ref<SceneObject> frameParent;
    std::vector<SlotByFrameAnimationInfo> totalToys;

private:
    Routine ShowWrongEffect();
};

}  // namespace mibbo::games::tidyup
