/*
 * Moves Mibbo between animator controllers and watches the playing state to tell when it is nearly
 * over. A trigger acts on the controller in place and is reported through OnAnimationEnd; a
 * reaction swaps in its own controller, and its watcher swaps the brushing one back before
 * OnReactionAnimatorEnd. Watchers go by the state current after one frame's wait and give up
 * silently if it loops, so Check refuses content whose reactions would begin that way.
 */
#include "games/care/brushing/mibbo_manager.h"

#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/brush_game_names.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(MibboManager);

namespace {

// Only the first clip of the start state is looked at, so that state must have at least one.
bool StartLoops(const AnimatorController& controller) {
    const AnimatorController::State& start = controller.states.at(controller.startState);
    return controller.clips.at(start.clips.front().clip)->loops;
}

// The end of what a trigger starts is watched from the state that is current one update later: that state
// must be the one the trigger leads to, at once, and must end.
void ExpectEnds(const AnimatorController& controller, std::string_view trigger, std::string_view what) {
    const std::optional<int> parameter = controller.FindParameter(trigger);
    if (!parameter) throw DataError(fmt::format("{} needs the trigger \"{}\"", what, trigger));
    // The first transition in the list with this trigger among its conditions decides, whatever
    // state it leaves from; later ones are not looked at.
    for (const AnimatorController::Transition& transition : controller.transitions) {
        const bool byTrigger = std::ranges::any_of(
            transition.conditions, [&](const auto& condition) { return condition.parameter == *parameter; });
        if (!byTrigger) continue;
        if (transition.exitTime > 0)
            throw DataError(
                fmt::format("{}: \"{}\" must lead on at once, not at an exit time", what, trigger));
        const AnimatorController::State& state = controller.states.at(transition.to);
        if (controller.clips.at(state.clips.front().clip)->loops)
            throw DataError(fmt::format("{}: \"{}\" must lead to a state that ends", what, trigger));
        return;
    }
    throw DataError(fmt::format("{}: \"{}\" leads nowhere", what, trigger));
}

}  // namespace

void MibboManager::Check() const {
    // Without a controller on the animator itself there is nothing to test, and the intro checks
    // are skipped.
    if (const Asset<AnimatorController>& intro = mibboAnimator->Controller()) {
        for (const char* trigger : {BrushAnimationParameter::ToothZuvLowReactionTrigger,
                                    BrushAnimationParameter::ToothZuvMiddleReactionTrigger,
                                    BrushAnimationParameter::ToothZuvHighReactionTrigger})
            ExpectEnds(*intro, trigger, "mibboAnimator's own controller");
    }
    // Only the trigger's presence matters here; unlike the three above, it may lead to a loop.
    if (!zuvBrushToothAnimatorController->FindParameter(BrushAnimationParameter::ToothZuvIdleReactionTrigger))
        throw DataError("zuvBrushToothAnimatorController needs the trigger \"DoIdle\"");
    // A reaction or a rinse that begins on a loop would never tell the game that it has ended.
    for (const auto& [controller, name] : {std::pair{&zuvBrushFrawnReaction, "zuvBrushFrawnReaction"},
                                           {&zuvBrushShakeReaction, "zuvBrushShakeReaction"},
                                           {&zuvBrushSadReaction, "zuvBrushSadReaction"},
                                           {&zuvBrushRinseOutAnimator, "zuvBrushRinseOutAnimator"}}) {
        if (StartLoops(**controller))
            throw DataError(fmt::format("{} must start on a state that ends", name));
    }
}

void MibboManager::Describe(Fields<MibboManager>& fields) {
    fields("mibboAnimator", &MibboManager::mibboAnimator).Required();
    fields("zuvBrushToothAnimatorController", &MibboManager::zuvBrushToothAnimatorController).Required();
    fields("zuvBrushRinseOutAnimator", &MibboManager::zuvBrushRinseOutAnimator).Required();
    fields("zuvBrushFrawnReaction", &MibboManager::zuvBrushFrawnReaction).Required();
    fields("zuvBrushShakeReaction", &MibboManager::zuvBrushShakeReaction).Required();
    fields("zuvBrushSadReaction", &MibboManager::zuvBrushSadReaction).Required();
    fields("endShare", &MibboManager::endShare);
}

void MibboManager::TriggerZuvAnimation(std::string_view trigger) {
    mibboAnimator->SetTrigger(trigger);
    // The routine outlives this call, so it gets its own copy of the text; a string_view could
    // point at a string that is gone when the signal is sent.
    StartRoutine(WatchAnimation(std::string(trigger)));
}

Routine MibboManager::WatchAnimation(std::string trigger) {
    // The trigger takes effect only when the animator next updates; read at once, CurrentState
    // could still be the state being left.
    co_await EndOfFrame{};
    if (!mibboAnimator || mibboAnimator->CurrentState().loops) co_return;
    while (mibboAnimator->CurrentState().normalizedTime < endShare) co_await EndOfFrame{};
    OnAnimationEnd.Emit(ZuvAnimatorEventArgs{trigger});
}

// The controller is swapped before the watcher starts, so that the watcher sees the reaction's
// start state.
void MibboManager::ConvertZuvAnimator(ReactionType type) {
    const Ref<BrushGameManager> game = BrushGameManager::Instance();
    switch (type) {
        case ReactionType::Frawn:
            game->PlayVoice(LocBrushSoundData::UMM);
            mibboAnimator->SetController(zuvBrushFrawnReaction);
            break;
        case ReactionType::Sad:
            game->PlayVoice(LocBrushSoundData::UMM);
            mibboAnimator->SetController(zuvBrushSadReaction);
            break;
        case ReactionType::Shake:
            game->PlayVoice(LocBrushSoundData::HMM);
            mibboAnimator->SetController(zuvBrushShakeReaction);
            break;
    }
    // An earlier watcher left running would also bring brushing back and send the signal, cutting
    // the new reaction short.
    reactionWatcher.Stop();
    reactionWatcher = StartRoutine(WatchReaction());
}

Routine MibboManager::WatchReaction() {
    co_await EndOfFrame{};
    if (!mibboAnimator || mibboAnimator->CurrentState().loops) co_return;
    while (mibboAnimator->CurrentState().normalizedTime < endShare) co_await NextFrame{};
    co_await NextFrame{};
    // Brushing is back in place before the signal goes out, so a listener may set another
    // controller or start a new reaction without having it overwritten here.
    mibboAnimator->SetController(zuvBrushToothAnimatorController);
    OnReactionAnimatorEnd.Emit();
}

// The reaction's controller stays on the animator until another is set.
void MibboManager::StopReaction() {
    reactionWatcher.Stop();
}

// This leaves a running reaction's watcher alone, and it would still send its signal; StopReaction
// prevents that.
void MibboManager::ChangeZuvToothBrushAnimator() {
    mibboAnimator->SetController(zuvBrushToothAnimatorController);
}

// Starts no watcher, so neither signal comes from this call. If a reaction is running,
// StopReaction has to come first, or its watcher would put the brushing controller back over the
// rinse.
void MibboManager::ShowZuvGameCompleteAnimation() {
    if (mibboAnimator) mibboAnimator->SetController(zuvBrushRinseOutAnimator);
}

void MibboManager::DoEnabledAnimatorProperties(bool enabled) {
    mibboAnimator->SetEnabled(enabled);
}

}  // namespace mibbo::games::brushing
