#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

namespace mibbo::games::bath {

/// The foam on Mibbo: the sponge raises it step by step, and the shower's water rinses it off. Every entry
/// into one of its object's triggers counts, so several small ones make scrubbing quicker than one large one.
class BathBubbleTrigger final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<BathBubbleTrigger>& fields);

    void OnTriggerEnter(Collider& other) override;
    void Check() const override;

private:
    void OnStart() override;
    /// Draws the next foam.
    void Setting();
    void PlayBubbleAnimation();
    Routine RemoveBubbleAnimation();
    /// Only while he has nothing else to act.
    void MibboReact(std::string_view state) const;

    /// The foam sets, whose animators show the size "StepIndex". One with up to four clips is only a piece:
    /// drawing it brings the third, fourth and fifth set together.
    std::vector<Ref<SceneObject>> BubbleList;
    /// Draws from all sets, not from the first three.
    bool useListCount = false;
    /// The last step that makes a sound.
    int SoundCount = 0;
    Ref<Animator> mibboAnim;
    /// Entries into its triggers for each step of foam.
    int contactsPerStep = 9;
    /// Without `useListCount`, it draws from this many of the first sets.
    int usualSetCount = 3;
    /// The sets that a piece brings together.
    std::vector<int> pieceSets{2, 3, 4};
    /// The foam melts for so long, down to this scale, while the rinse runs.
    float meltSeconds = 2.15f;
    float meltedScale = 0.25f;

    std::vector<Ref<Animator>> mainBubbleAnim;
    int TriggerCount = 0;
    int StepCount = 0;
    bool ShowerDone = false;
    bool bubbleLock = false;
};

}  // namespace mibbo::games::bath
