/*
 * Turns an emotion word into an effect, a sound and a body clip on one character. The word becomes
 * an id, the id a randomly picked set, and that set names both effect and clip, so the two match.
 * The sound belongs to the effect instance, which is why the effect is started first.
 */
#include "characters/emotions/emotion_actor.h"

#include "characters/emotions/emotion_set_repository.h"
#include "characters/emotions/emotion_sound.h"
#include "characters/emotions/emotion_utils.h"
#include "characters/emotions/emotion_vfx.h"
#include "characters/emotions/emotion_vfx_player.h"
#include "engine/animation/animator.h"

namespace mibbo::characters {

void EmotionActor::Describe(Fields<EmotionActor>& fields) {
    fields("emotionSetRepo", &EmotionActor::emotionSetRepo);
    fields("emotionSound", &EmotionActor::emotionSound);
    fields("emotionVFXPlayer", &EmotionActor::emotionVFXPlayer);
    fields("animator", &EmotionActor::animator);
}

EmotionActor EmotionActor::Of(const SceneObject& root, Ref<Animator> animator) {
    return {root.GetInChildren<EmotionSetRepository>(), root.GetInChildren<EmotionSound>(),
            root.GetInChildren<EmotionVFXPlayer>(), std::move(animator)};
}

bool EmotionActor::Play(std::string_view emotionKey) const {
    const EmotionSet* set =
        emotionSetRepo ? emotionSetRepo->PickRandom(EmotionUtils::GetEmotionIndex(emotionKey)) : nullptr;
    if (!set) return false;

    const Ref<EmotionVFX> effect =
        emotionVFXPlayer ? emotionVFXPlayer->PlayParticleSystem(set->vfx) : nullptr;
    // A template without an EmotionVFX gives no sound, yet the animation still runs.
    if (emotionSound && effect) emotionSound->PlaySound(effect->GetAudioClip(), false);
    if (animator) animator->PlayFromStart(set->animationClipName);
    return true;
}

}  // namespace mibbo::characters
