/*
 * Performs the reactions in which a prop moves, emits particles or hands out its reward. Handlers
 * keep nothing themselves: they read the prop's fields, and the tissue flag is the one field
 * written back. Most motions pass through TriggerMotion, whose result tells the caller whether a
 * new motion was asked for. Rewards are passed on to a RewardEffectPlayer, chosen by scene and
 * object name.
 */
#include "rooms/props/motion_handlers.h"

#include "engine/scene/scenes.h"
#include "framework/text/string_utils.h"
#include "rooms/props/prop_motions.h"
#include "rooms/props/reward_effect_player.h"

namespace mibbo::rooms {
namespace {

/// False when it is in that motion already.
bool TriggerMotion(const CommonTouchableSystem& ctx) {
    // This works only where the animator's state has the same name as the trigger; under another
    // name, repeated touches set the trigger again.
    if (ctx.animator->CurrentState().IsName(ctx.animationTrigger)) return false;
    ctx.animator->SetTrigger(ctx.animationTrigger);
    return true;
}

// The object's name is lowered but the word is not, so pass it in lower case: "Sticker_01" matches
// "sticker", but would not match "Sticker".
bool NameHas(const CommonTouchableSystem& ctx, std::string_view word) {
    return framework::StringUtils::ToLower(ctx.Object().Name()).find(word) != std::string::npos;
}

// The first matching word wins, so a name with both "sticker" and "brush" plays the stickers. A
// name with none of the words gets the plain reward.
void PlayBathroomReward(const CommonTouchableSystem& ctx) {
    const auto reward = ctx.Object().GetInChildren<RewardEffectPlayer>();
    if (!reward) {
        Log::Warning("[MotionRewardEffectHandler] RewardEffectPlayer를 찾을 수 없습니다: {}",
                     ctx.Object().Name());
    } else if (NameHas(ctx, "sticker")) {
        reward->PlayRewardEffectAll();
    } else if (NameHas(ctx, "brush")) {
        reward->PlayRewardBrush();
    } else if (NameHas(ctx, "diffuser")) {
        reward->PlayRewardEffectWithParticle();
    } else {
        reward->PlayRewardEffect();
    }
}

}  // namespace

void MotionEffectHandler::Handle(CommonTouchableSystem& ctx) {
    if (!ctx.animator) return;
    if (NameHas(ctx, "toiletpaper")) {
        ctx.animator->SetTrigger(ctx.isTissueDown ? ctx.tissueSecoundAnimationTrigger
                                                  : ctx.tissueFirstAnimationTrigger);
        // Flipped after the choice: with the flag false, one touch sends the first trigger, the
        // next sends the second, and the third is back at the first.
        ctx.isTissueDown = !ctx.isTissueDown;
    } else {
        TriggerMotion(ctx);
    }
}

void ParticleEffectHandler::Handle(CommonTouchableSystem& ctx) {
    PlayParticles(ctx.effectParticleSystem);
}

void MotionWaterGunEffectHandler::Handle(CommonTouchableSystem& ctx) {
    // The guns fire only along with a newly triggered motion, so touches during the motion do not
    // restart them.
    if (!TriggerMotion(ctx)) return;
    PlayParticles(ctx.waterGunparticleSystemDaddy);
    PlayParticles(ctx.waterGunparticleSystemMother);
}

void MotionWithParticleEffectHandler::Handle(CommonTouchableSystem& ctx) {
    // Unlike the water guns, the particles play even if the motion is already under way, since
    // TriggerMotion's result is ignored.
    PlayParticles(ctx.effectParticleSystem);
    TriggerMotion(ctx);
}

void MotionWithToggleParticleEffectHandler::Handle(CommonTouchableSystem& ctx) {
    // The toggle follows touches, not motions: two touches during one motion switch the particles
    // on and off again.
    ToggleParticles(ctx.effectParticleSystem);
    TriggerMotion(ctx);
}

void RandmoMotionEffectHandler::Handle(CommonTouchableSystem& ctx) {
    PlayRandomClip(*ctx.animator);
    if (ctx.effectParticleSystem && !ctx.effectParticleSystem->IsPlaying()) ctx.effectParticleSystem->Play();
}

void MotionRewardEffectHandler::Handle(CommonTouchableSystem& ctx) {
    const std::string& scene = Scenes::CurrentName();
    // The search is case-sensitive, hence both spellings; "BathRoom_Ingame_BathGame" matches the
    // first.
    if (scene.find("BathRoom") != std::string::npos || scene.find("Bathroom") != std::string::npos)
        return PlayBathroomReward(ctx);
    if (const auto reward = ctx.Object().Get<RewardEffectPlayer>()) return reward->PlayRewardEffect();

    // Sets the trigger directly, without TriggerMotion's check of the current state.
    if (ctx.animator && !ctx.animationTrigger.empty()) ctx.animator->SetTrigger(ctx.animationTrigger);
    Log::Info("[MotionRewardEffectHandler] RewardEffectPlayer가 없어 기본 애니메이션만 재생합니다: {}",
              ctx.Object().Name());
}

}  // namespace mibbo::rooms
