#include "rooms/props/reward_effect_player.h"

#include "rooms/acting/character_motion.h"
#include "rooms/props/prop_motions.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

void RewardEffectPlayer::Describe(Fields<RewardEffectPlayer>& fields) {
    fields.Inherit<PropSound>();
    fields("animator", &RewardEffectPlayer::animator);
    fields("animationTrigger", &RewardEffectPlayer::animationTrigger);
    fields("stickerAnimators", &RewardEffectPlayer::stickerAnimators);
    fields("particleSystem", &RewardEffectPlayer::particleSystem);
    fields("playerCharacter", &RewardEffectPlayer::playerCharacter);
    fields("motionCharacter", &RewardEffectPlayer::motionCharacter);
    fields("rewardCharcterAnimator", &RewardEffectPlayer::rewardCharcterAnimator);
    fields("charcterparticleSystem", &RewardEffectPlayer::charcterparticleSystem);
    fields("motionType", &RewardEffectPlayer::motionType);
    fields.Call("PlayRewardEffect", &RewardEffectPlayer::PlayRewardEffect);
    fields.Call("PlayRewardEffectAll", &RewardEffectPlayer::PlayRewardEffectAll);
    fields.Call("PlayRewardEffectWithParticle", &RewardEffectPlayer::PlayRewardEffectWithParticle);
    fields.Call("PlayRewardBrush", &RewardEffectPlayer::PlayRewardBrush);
}
MIBBO_REGISTER(RewardEffectPlayer);

void RewardEffectPlayer::PlayRewardEffect() {
    // A prize without an animator still plays its sound.
    if (animator) animator->SetTrigger(animationTrigger);
    Restart();
    Log::Info("[RewardEffectPlayer] 단일 보상 실행됨");
}

void RewardEffectPlayer::PlayRewardEffectAll() {
    for (const Ref<Animator>& sticker : stickerAnimators) {
        if (sticker) sticker->SetTrigger(animationTrigger);
    }
    Restart();
    Log::Info("[RewardEffectPlayer] 전체 보상 실행됨");
}

void RewardEffectPlayer::PlayRewardEffectWithParticle() {
    // Checked before anything starts, so a refused touch leaves the trigger, sound and particles
    // alone too.
    if (MotionClaim::IsTaken()) return;
    PlayRewardEffect();
    PlayParticles(particleSystem);
    StartRoutine(Act(*rewardCharcterAnimator, "PlayDiffuser"));
}

void RewardEffectPlayer::PlayRewardBrush() {
    if (MotionClaim::IsTaken()) return;
    Restart();
    animator->Play("ani_bathroom_hairbrush_hide");
    StartRoutine(Act(*rewardCharcterAnimator, "PlayBrush"));
    Log::Info("[RewardEffectPlayer] 단일 보상 실행됨");
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended; references could dangle by then.
Routine RewardEffectPlayer::Act(Ref<Animator> actor, std::string trigger) {
    constexpr float kHandBackTime = 0.8f;
    // Lives in the coroutine's frame, so it is held across the wait below until the routine ends.
    const MotionClaim claim;
    const StandIn standIn{playerCharacter, motionCharacter};
    // The state to wait for comes from this field, not from the trigger passed in. PlayRewardBrush
    // therefore needs a prize set to Brush, and PlayRewardEffectWithParticle one set to Diffuser.
    const bool isBrush = motionType == Motion::Brush;
    standIn.StepIn();
    actor->SetTrigger(trigger);
    if (!isBrush) PlayParticles(charcterparticleSystem);

    const std::string state = isBrush ? "ch_baby_bathroom_brush" : "ch_baby_bathroom_diffuser";
    co_await WatchState(actor, state, kHandBackTime);
    standIn.StepOut();
    if (!standIn) co_return;
    shell::CommonUtilities::canTouch = true;
    if (isBrush && animator) animator->SetTrigger(animationTrigger);
}

void BathroomRewardTest::Describe(Fields<BathroomRewardTest>& fields) {
    fields("rewardPlayers", &BathroomRewardTest::rewardPlayers);
    fields.Call("PlayAniByIndex", &BathroomRewardTest::PlayAniByIndex);
}
MIBBO_REGISTER(BathroomRewardTest);

void BathroomRewardTest::PlayAniByIndex(int key) {
    // Keys are not indices: key 2 plays the brush at index 5, while key 4 and unlisted keys do
    // nothing. Since at() throws past the end, the list needs six entries for every listed key to
    // work.
    switch (key) {
        case 0: return rewardPlayers.at(3)->PlayRewardEffect();
        case 1: return rewardPlayers.at(1)->PlayRewardEffectAll();
        case 2: return rewardPlayers.at(5)->PlayRewardBrush();
        case 3: return rewardPlayers.at(0)->PlayRewardEffect();
        case 5: return rewardPlayers.at(4)->PlayRewardEffectWithParticle();
        case 6: return rewardPlayers.at(2)->PlayRewardEffect();
        default: return;
    }
}

}  // namespace mibbo::rooms
