/*
 * Handles what a slot does with a piece: seats it after a taking animation, finds its snap steps,
 * judges its rotation and shows the effects for right, wrong and finished. PlayMatchAnimation is a
 * routine spread over several frames, and PlayWrongEffect starts one to hide its effect again; the
 * other methods finish within the call. A missing effect or animator is passed over.
 */
#include "games/tracing/tidyup/slot_3d.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/particle_system.h"
#include "framework/animation/animator_util.h"
#include "games/tracing/tidyup/frame_3d.h"
#include "games/tracing/tidyup/organization_game_manager.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(Slot3D);

void SnapStepInfo::Describe(Fields<SnapStepInfo>& fields) {
    fields("frame", &SnapStepInfo::frame);
    fields("isCtrlScale", &SnapStepInfo::isCtrlScale);
    fields("framePositions", &SnapStepInfo::framePositions);
}

void SlotByFrameAnimationInfo::Describe(Fields<SlotByFrameAnimationInfo>& fields) {
    fields("frame", &SlotByFrameAnimationInfo::frame);
    fields("animationName", &SlotByFrameAnimationInfo::animationName);
}

void Slot3D::Describe(Fields<Slot3D>& fields) {
    fields("targetScale", &Slot3D::targetScale);
    fields("slotId", &Slot3D::slotId);
    fields("slotCurrentNum", &Slot3D::slotCurrentNum);
    fields("slotTotalNum", &Slot3D::slotTotalNum);
    fields("occupied", &Slot3D::occupied);
    fields("otherCenter", &Slot3D::otherCenter);
    fields("snapRadius", &Slot3D::snapRadius);
    fields("angleTolerance", &Slot3D::angleTolerance);
    fields("animator", &Slot3D::animator);
    fields("correctAnimationName", &Slot3D::correctAnimationName);
    fields("wrongAnimationName", &Slot3D::wrongAnimationName);
    fields("lockAnimationName", &Slot3D::lockAnimationName);
    fields("lockSoundName", &Slot3D::lockSoundName);
    fields("correct_effect", &Slot3D::correct_effect);
    fields("wrong_effect", &Slot3D::wrong_effect);
    fields("lock_effect", &Slot3D::lock_effect);
    fields("wrongEffectDuration", &Slot3D::wrongEffectDuration);
    fields("frameSnapSteps", &Slot3D::frameSnapSteps);
    fields("frameParent", &Slot3D::frameParent);
    fields("totalToys", &Slot3D::totalToys);
}

Routine Slot3D::PlayMatchAnimation(Ref<Frame3D> piece) {
    SceneObject& toy = piece->Object();
    // The piece is out of sight while the animation shows it being taken.
    toy.SetActive(false);
    // Matched by object name, so a different object with the same name counts as well;
    // GetFramePosData instead wants the very same piece.
    const auto taking = std::ranges::find_if(totalToys, [&](const SlotByFrameAnimationInfo& info) {
        return info.frame && info.frame->Object().Name() == toy.Name();
    });
    if (taking != totalToys.end() && animator)
        co_await framework::AnimatorUtil::PlayAndWait(animator, taking->animationName, 1);
    // The piece may have been destroyed during the wait, and toy refers to its object, so this
    // test comes before toy is used again.
    if (!piece) co_return;
    toy.SetActive(true);
    // Reparenting comes before the pose below, whose values are local to the parent.
    if (frameParent) toy.SetParent(frameParent.Get());
    piece->slot3D = this;
    const auto way = std::ranges::find_if(frameSnapSteps, [&](const SnapStepInfo& step) {
        return step.frame && step.frame->Object().Name() == toy.Name();
    });
    // Without a usable first position the piece stays shown and tied to this slot, but its pose
    // and start are left alone.
    if (way == frameSnapSteps.end() || way->framePositions.empty() || !way->framePositions.front()) co_return;
    const SceneObject& first = *way->framePositions.front();
    toy.SetLocalPose(first.LocalPosition(), first.LocalRotation(), first.LocalScale());
    // The seat also becomes the piece's start, in the same local terms as its pose.
    piece->SetStartTransform(first.LocalPosition(), first.LocalRotation(), first.LocalScale());
}

const SnapStepInfo* Slot3D::GetFramePosData(const Frame3D& piece) const {
    const auto found =
        std::ranges::find_if(frameSnapSteps, [&](const SnapStepInfo& step) { return step.frame == &piece; });
    // The pointer leads into frameSnapSteps and holds only until that vector changes; null means
    // that the piece has no steps here.
    return found == frameSnapSteps.end() ? nullptr : &*found;
}

bool Slot3D::TakesTurn(Quat rotation) const {
    // A quaternion and its negative are the same rotation, so the sign is dropped.
    const float dot = std::abs(glm::dot(rotation, Object().Rotation()));
    // The angle is twice the arc cosine: a dot of 0.9659 gives 2 * 15 = 30 degrees. Above
    // 0.999999, a turn of under about 0.2 degrees, it counts as none, which also keeps a dot
    // rounded past 1 away from acos.
    const float degrees = dot > 0.999999f ? 0.f : 2 * std::acos(std::min(dot, 1.f)) * 57.29578f;
    return degrees <= angleTolerance;
}

void Slot3D::PlayAnimation(const std::string& stateName) {
    if (animator && !stateName.empty()) animator->PlayFromStart(stateName);
}

void Slot3D::PlayMatchFinishAnimation() {
    if (lock_effect) shell::RestartEffect(*lock_effect);
    PlayAnimation(lockAnimationName);
    const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance();
    // An inactive slot makes no sound, though its effect and animation are still asked for.
    if (Object().IsActive() && manager && !lockSoundName.empty()) manager->sounds.Play(lockSoundName, 0.3f);
}

void Slot3D::PlayCorrectEffect() {
    if (!correct_effect) return;
    correct_effect->SetActive(true);
    // Nothing here switches the effect off again, so activating it a second time changes nothing
    // and Play has to start the particles.
    if (const Ref<ParticleSystem> particles = correct_effect->Get<ParticleSystem>()) particles->Play();
}

void Slot3D::PlayWrongEffect() {
    if (Object().IsActive()) StartRoutine(ShowWrongEffect());
}

Routine Slot3D::ShowWrongEffect() {
    if (!wrong_effect) co_return;
    wrong_effect->SetActive(true);
    // The effect stays on for this long, then is hidden so that it can be shown anew.
    co_await Seconds{wrongEffectDuration};
    wrong_effect->SetActive(false);
}

}  // namespace mibbo::games::tidyup
