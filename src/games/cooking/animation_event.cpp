/*
 * Gates the sounds of clip events: both events pass the same check, and a refused one also stops
 * the sound started last. `playing` holds that one name and is empty when there is nothing to
 * stop.
 */
#include "games/cooking/animation_event.h"

#include "games/cooking/cooking_game_framework.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(AnimationEvent);

void AnimationEvent::Describe(Fields<AnimationEvent>& fields) {
    fields("obj", &AnimationEvent::obj);
    fields("normalSoundName", &AnimationEvent::normalSoundName);
    fields("otherSoundName", &AnimationEvent::otherSoundName);
    fields.Call("PlayNormalSound", &AnimationEvent::PlayNormalSound);
    fields.Call("PlayOtherSound", &AnimationEvent::PlayOtherSound);
}

void AnimationEvent::StopAudio() {
    isCanPlay = false;
    if (playing.empty()) return;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->sounds.Stop(playing);
    playing.clear();
}

void AnimationEvent::PlayIfAllowed(const std::string& name) {
    if (!CanPlay()) {
        StopAudio();
        return;
    }
    const Ref<CookingGameFramework> game = CookingGameFramework::Instance();
    // Returns before `playing` changes, so a sound started earlier can still be stopped by its
    // name.
    if (!game || name.empty()) return;
    game->PlaySound(name);
    playing = name;
}

}  // namespace mibbo::games::cooking
