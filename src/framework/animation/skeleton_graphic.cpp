/*
 * Plays a queue of clips through the object's Animator and shows the parts of one skin. The front
 * of `track` is the clip that plays: SetAnimation and AddAnimation fill the queue, PlayFront
 * starts its front, and OnUpdate reads the Animator's normalized time to move on, repeat or stop.
 */
#include "framework/animation/skeleton_graphic.h"

namespace mibbo::framework {

void SkeletonGraphic::Describe(Fields<SkeletonGraphic>& fields) {
    fields("skins", &SkeletonGraphic::skins);
    fields("initialSkinName", &SkeletonGraphic::initialSkinName);
}

Asset<Clip> SkeletonGraphic::ClipOf(const std::string& name) const {
    Asset<Clip> clip = GetAnimator().Controller()->FindClip(name);
    if (!clip) throw std::invalid_argument(Object().Name() + " has no animation " + name);
    return clip;
}

void SkeletonGraphic::SetAnimation(const std::string& name, bool loop) {
    // ClipOf runs before the assignment, so an unknown name throws and leaves the old track as it
    // was.
    track = {Entry{ClipOf(name), loop}};
    PlayFront();
}

void SkeletonGraphic::AddAnimation(const std::string& name, bool loop) {
    track.push_back({ClipOf(name), loop});
    // A size of 1 means the queue was empty, so no earlier entry will hand over to this one.
    if (track.size() == 1) PlayFront();
}

void SkeletonGraphic::SetEmptyAnimation() {
    track.clear();
    GetAnimator().SetEnabled(false);
    GetAnimator().Rebind();
}

void SkeletonGraphic::PlayFront() {
    Animator& animator = GetAnimator();
    animator.SetEnabled(true);
    animator.PlayFromStart(track.front().clip->Name());
    animator.Advance(0);
}

void SkeletonGraphic::OnUpdate() {
    if (track.empty() || GetAnimator().CurrentState().normalizedTime < 1) return;
    if (track.size() > 1) {
        track.pop_front();
        PlayFront();
    } else if (!track.front().loop) {
        track.clear();
        // There is no Rebind here, unlike in SetEmptyAnimation, which goes back to the rest pose.
        GetAnimator().SetEnabled(false);
    } else if (!track.front().clip->loops) {
        // Only a clip that does not loop by itself is restarted; one that does simply runs on.
        PlayFront();
    }
}

void SkeletonGraphic::Initialize() {
    ShowSkin();
    SetEmptyAnimation();
}

void SkeletonGraphic::ShowSkin() const {
    for (const auto& [name, parts] : skins) {
        for (const Ref<SceneObject>& part : parts) part->SetActive(name == initialSkinName);
    }
}

MIBBO_REGISTER(SkeletonGraphic);

}  // namespace mibbo::framework
