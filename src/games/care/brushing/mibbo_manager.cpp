#include "games/care/brushing/mibbo_manager.h"

#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/brush_game_names.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(MibboManager);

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
    StartRoutine(WatchAnimation(std::string(trigger)));
}

Routine MibboManager::WatchAnimation(std::string trigger) {
    co_await EndOfFrame{};
    if (!mibboAnimator || mibboAnimator->CurrentState().loops) co_return;
    while (mibboAnimator->CurrentState().normalizedTime < endShare) co_await EndOfFrame{};
    OnAnimationEnd.Emit(ZuvAnimatorEventArgs{trigger});
}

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
    reactionWatcher.Stop();
    reactionWatcher = StartRoutine(WatchReaction());
}

Routine MibboManager::WatchReaction() {
    co_await EndOfFrame{};
    if (!mibboAnimator || mibboAnimator->CurrentState().loops) co_return;
    while (mibboAnimator->CurrentState().normalizedTime < endShare) co_await NextFrame{};
    co_await NextFrame{};
    mibboAnimator->SetController(zuvBrushToothAnimatorController);
    OnReactionAnimatorEnd.Emit();
}

void MibboManager::StopReaction() {
    reactionWatcher.Stop();
}

void MibboManager::ChangeZuvToothBrushAnimator() {
    mibboAnimator->SetController(zuvBrushToothAnimatorController);
}

void MibboManager::ShowZuvGameCompleteAnimation() {
    if (mibboAnimator) mibboAnimator->SetController(zuvBrushRinseOutAnimator);
}

void MibboManager::DoEnabledAnimatorProperties(bool enabled) {
    mibboAnimator->SetEnabled(enabled);
}

}  // namespace mibbo::games::brushing
