/*
 * Plays the reactions in which another figure performs in the player's place. A handler returns at
 * once if a motion is already claimed, and otherwise starts a routine on the prop. The routine
 * holds a claim of its own, swaps the figures with `StepIn`, triggers the clip, waits for it and
 * swaps back with `StepOut`.
 */
#include "rooms/props/character_handlers.h"

#include <array>

#include "characters/movement/player_movement.h"
#include "engine/core/random.h"
#include "rooms/acting/character_motion.h"
#include "rooms/props/prop_motions.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {
namespace {

using Prop = CommonTouchableSystem;

/// Mibbo takes over a little before the end, while the stand-in settles.
constexpr float kHandBackTime = 0.9f;
constexpr std::string_view kZoneMarker = "PerfumeSpawnPoint";

struct Perfume {
    Ref<ParticleSystem> spray;
    Ref<ParticleSystem> onMibbo;
    std::string trigger;
    std::string state;
};

// Each row keeps the particles, trigger and state of one colour together, so a single draw cannot
// mix blue spray with the yellow clip.
Perfume DrawPerfume(const Prop& ctx) {
    const std::array<Perfume, 3> perfumes{{
        {ctx.perfumeBlue, ctx.mibboPerfumeBlue, ctx.charcterAnimationTriggerBlue,
         "ch_baby_bathroom_perfume_blue"},
        {ctx.perfumeYellow, ctx.mibboPerfumeYellow, ctx.charcterAnimationTriggerYel,
         "ch_baby_bathroom_perfume_yellow"},
        {ctx.perfumeGreen, ctx.mibboPerfumeGreen, ctx.charcterAnimationTriggerGreen,
         "ch_baby_bathroom_perfume_green"},
    }};
    return Random::Game().Pick(perfumes);
}

StandIn StandInOf(const Prop& ctx) {
    return {ctx.playerCharacter, ctx.perfumeCharacter};
}

void SetDisableObjects(const Prop& ctx, bool isActive) {
    // Null entries are skipped, so a prop may fill in fewer than four.
    for (const auto& object : {ctx.disableobj0, ctx.disableobj1, ctx.disableobj2, ctx.disableobj3}) {
        if (object) object->SetActive(isActive);
    }
}

void StopSound(const Prop& ctx) {
    if (StandInOf(ctx) && ctx.audioSource) ctx.audioSource->Stop();
}

// The parameters are `Ref`s taken by value because the routine runs on after `Handle` has
// returned, when a reference to a caller's local would dangle.
Routine ActPerfume(Ref<Prop> ctx, Ref<Animator> actor) {
    // Lives in the routine's frame, so the claim lasts through the waits below and is given up
    // when the routine ends.
    const MotionClaim claim;
    const Perfume perfume = DrawPerfume(*ctx);
    const StandIn standIn = StandInOf(*ctx);
    if (standIn && ctx->disableobj0) ctx->disableobj0->SetActive(false);
    standIn.StepIn();
    PlayParticles(perfume.spray);
    PlayParticles(perfume.onMibbo);
    actor->SetTrigger(perfume.trigger);

    co_await WatchState(actor, perfume.state, kHandBackTime);
    standIn.StepOut();
    if (standIn) shell::CommonUtilities::canTouch = true;
    if (ctx->disableobj0) ctx->disableobj0->SetActive(true);
}

Routine ActToilet(Ref<Prop> ctx, Ref<Animator> actor) {
    const MotionClaim claim;
    StandInOf(*ctx).StepIn();
    SetDisableObjects(*ctx, false);
    // The toilet clip has no field of its own: its trigger is set in the prop's blue perfume
    // field.
    actor->SetTrigger(ctx->charcterAnimationTriggerBlue);

    co_await WatchState(actor, "ch_baby_bathroom_toilet", kHandBackTime);
    StopSound(*ctx);
    StandInOf(*ctx).StepOut();
    SetDisableObjects(*ctx, true);
    // Comes last, so that a new touch is let in only when the figures and the hidden objects are
    // back.
    shell::CommonUtilities::canTouch = true;
}

Routine ActWithToy(Ref<Prop> ctx) {
    const MotionClaim claim;
    co_await TeleportTo(ctx->playerMovement, ctx->m_EndPosition);
    StandInOf(*ctx).StepIn();
    ctx->perfumeAnimator->SetTrigger(ctx->animationTrigger);
    ctx->playerMovement->EnableAgent(true);

    // Lets a frame go by after the trigger, so that the wait for idle does not begin in the very
    // frame in which it was set.
    co_await NextFrame();
    if (ctx->hideSelf) ShowProp(ctx->Object(), false, ctx->perfumeCharacter, kZoneMarker);
    co_await WatchUntilIdle(ctx->perfumeAnimator, "ch_baby_babyroom_toyhammer");
    if (ctx->hideSelf) ShowProp(ctx->Object(), true, ctx->perfumeCharacter, kZoneMarker);
    StopSound(*ctx);
    StandInOf(*ctx).StepOut();
}

}  // namespace

void CharacterPerfumeHandler::Handle(CommonTouchableSystem& ctx) {
    // Returns before `soundKey` is touched, so a refused spray leaves the prop's sound as it was.
    if (MotionClaim::IsTaken()) return;
    ctx.soundKey = "perfume_se";
    if (ctx.animator) ctx.animator->SetTrigger(kMotionTrigger);
    // Content must set `perfumeAnimator` for this effect, since it is dereferenced here.
    ctx.StartRoutine(ActPerfume(ctx, *ctx.perfumeAnimator));
}

void CharacterPooHandler::Handle(CommonTouchableSystem& ctx) {
    if (MotionClaim::IsTaken()) return;
    Log::Info("[CharacterPooHandler] {}", ctx.objectKey);
    // Hides the hair colour layers before the routine starts, so the figure acts without them.
    ctx.ResetHairColor();
    ctx.soundKey = "toilet_se";
    ctx.StartRoutine(ActToilet(ctx, *ctx.perfumeAnimator));
}

void CharacterBabyRoomHandler::Handle(CommonTouchableSystem& ctx) {
    if (!ctx.perfumeAnimator) return Log::Warning("[CharacterBabyRoomHandler] Context or Animator is null.");
    if (!MotionClaim::IsTaken()) ctx.StartRoutine(ActWithToy(ctx));
}

bool IsPlayerInsidePerfumeZone(const CommonTouchableSystem& ctx) {
    // Without a `playerCharacter` the answer is false, and the zone is not looked at.
    return ctx.playerCharacter && IsInsideZone(*ctx.playerCharacter, ctx.mibboPerfumeSpawnPoint);
}

}  // namespace mibbo::rooms
