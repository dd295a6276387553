/*
 * Drives a SkeletonGraphic by animation name: plays one or a queue, waits, or changes the skin.
 * The waits are timed from clip lengths and do not watch what the graphic is playing.
 */
#include "framework/animation/skeleton_anim_util.h"

namespace mibbo::framework {

void SkeletonAnimUtil::Play(const Ref<SkeletonGraphic>& sg, const std::string& animName, bool loop) {
    sg->SetAnimation(animName, loop);
}

void SkeletonAnimUtil::PlayList(const Ref<SkeletonGraphic>& sg, const Names& animNames, bool loop) {
    if (animNames.empty()) return;
    sg->SetAnimation(animNames.front(), false);
    // With three names and `loop` set, only i = 2 meets i + 1 == 3, so the middle one still gives
    // way to the last.
    for (std::size_t i = 1; i < animNames.size(); ++i)
        sg->AddAnimation(animNames[i], loop && i + 1 == animNames.size());
}

Routine SkeletonAnimUtil::PlayAndWait(Ref<SkeletonGraphic> sg, std::string animName) {
    Play(sg, animName);
    co_await Seconds{sg->DurationOf(animName)};
}

Routine SkeletonAnimUtil::PlayListAndWait(Ref<SkeletonGraphic> sg, Names animNames) {
    float totalSeconds = 0;
    for (const std::string& name : animNames) totalSeconds += sg->DurationOf(name);
    co_await Seconds{totalSeconds};
}

void SkeletonAnimUtil::ChangeSkin(const Ref<SkeletonGraphic>& sg, const std::string& skin) {
    if (!sg || skin == sg->initialSkinName || !sg->skins.contains(skin)) return;
    // Set before Initialize, which shows whichever skin this field names.
    sg->initialSkinName = skin;
    sg->Initialize();
}

}  // namespace mibbo::framework
