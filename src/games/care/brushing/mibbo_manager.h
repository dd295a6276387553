#pragma once

// Drives Mibbo's animator through the game: the scene's own controller for the intro and the paste, then
// brushing, a reaction now and then, and the rinse. It tells the game when what it started has all but
// played out.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/enum_names.h"
#include "engine/core/signal.h"

namespace mibbo::games::brushing {

enum class ReactionType { Frawn, Shake, Sad };
MIBBO_ENUM(ReactionType, Frawn, Shake, Sad);

class MibboManager final : public Component {
public:
    static void Describe(Fields<MibboManager>& fields);

    struct ZuvAnimatorEventArgs {
        std::string Trigger;
    };

    /// Sets the trigger, and reports once the state it leads to is 90 % played, unless that state loops.
    void TriggerZuvAnimation(std::string_view trigger);
    /// Says what he feels, plays it on its own controller, and brings the brushing one back at its end.
    void ConvertZuvAnimator(ReactionType type);
    void ChangeZuvToothBrushAnimator();
    void ShowZuvGameCompleteAnimation();
    void DoEnabledAnimatorProperties(bool enabled);
    /// The reaction that runs, if any, ends without bringing brushing back or telling anyone.
    void StopReaction();

    void Check() const override;

    Ref<Animator> mibboAnimator;
    Asset<AnimatorController> zuvBrushToothAnimatorController;
    Asset<AnimatorController> zuvBrushRinseOutAnimator;
    Asset<AnimatorController> zuvBrushFrawnReaction;
    Asset<AnimatorController> zuvBrushShakeReaction;
    Asset<AnimatorController> zuvBrushSadReaction;
    /// Of the state that a trigger or a reaction leads to, how much has played when it counts as ended.
    float endShare = 0.9f;

    Signal<const ZuvAnimatorEventArgs&> OnAnimationEnd;
    Signal<> OnReactionAnimatorEnd;

private:
    Routine WatchAnimation(std::string trigger);
    Routine WatchReaction();

    RoutineHandle reactionWatcher;
};

}  // namespace mibbo::games::brushing
