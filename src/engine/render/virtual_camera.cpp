/*
 * Picks the live view among those enabled and moves the director's object and camera to it. Views
 * enter a shared list while enabled; on each late update the director asks for the live one,
 * starts a glide if it has changed, and applies the resulting shot. The goal is read anew each
 * time, so a glide follows a view that moves.
 */
#include "engine/render/virtual_camera.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {
// In the order of enabling, which settles ties. The pointers do not own: a view has to leave in
// `OnDisable` before it is destroyed.
std::vector<VirtualCamera*> enabledViews;
}

MIBBO_REGISTER(VirtualCamera);
MIBBO_REGISTER(CameraDirector);

void VirtualCamera::Describe(Fields<VirtualCamera>& fields) {
    fields("priority", &VirtualCamera::priority);
    fields("fieldOfView", &VirtualCamera::fieldOfView);
    fields("orthographicSize", &VirtualCamera::orthographicSize);
    fields("lookAt", &VirtualCamera::lookAt);
}

Ref<VirtualCamera> VirtualCamera::Live() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* view : enabledViews) {
        // With `>=` the later of equals wins: of priorities 10, 20 and 20, the third view is
        // taken.
        if (!best || view->priority >= best->priority) best = view;
    }
    return best;
}

void VirtualCamera::OnEnable() {
    enabledViews.push_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase(enabledViews, this);
}

void CameraDirector::Describe(Fields<CameraDirector>& fields) {
    fields("blendStyle", &CameraDirector::blendStyle);
    fields("blendSeconds", &CameraDirector::blendSeconds);
}

void CameraDirector::OnLateUpdate() {
    const Ref<VirtualCamera> next = VirtualCamera::Live();
    // `live` and `shown` keep their values here, so a different view that comes up later glides
    // from the last shot shown.
    if (!next) return;
    if (next != live) {
        live = next;
        blend.reset();
        // Starting from what is shown, not from the last view, keeps an interrupted glide smooth.
        if (shown && blendStyle != BlendStyle::Cut && blendSeconds > 0) {
            blend = Glide{*shown, blendStyle, blendSeconds};
        }
    }
    shown = Advance(ShotOf(*live));

    Object().SetPosition(shown->position);
    Object().SetRotation(shown->rotation);
    if (const Ref<Camera> camera = Object().Get<Camera>()) {
        camera->fieldOfView = shown->fieldOfView;
        camera->orthographicSize = shown->orthographicSize;
    }
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& view) {
    const Vec3 position = view.Object().Position();
    const Quat rotation =
        view.lookAt ? LookRotation(view.lookAt->Position() - position) : view.Object().Rotation();
    return {position, rotation, view.fieldOfView, view.orthographicSize};
}

CameraDirector::Shot CameraDirector::Advance(const Shot& goal) {
    if (blend) blend->elapsedSeconds += Time::Delta();
    // A finished glide goes before the division below, so t stays under 1; `seconds` is above 0
    // because no glide starts otherwise.
    if (blend && blend->elapsedSeconds >= blend->seconds) blend.reset();
    if (!blend) return goal;
    float t = blend->elapsedSeconds / blend->seconds;
    // After 0.5 of 2 seconds t is 0.25, which easing turns into about 0.16.
    if (blend->style == BlendStyle::EaseInOut) t = SmoothStep(0, 1, t);
    const Shot& from = blend->from;
    return {Lerp(from.position, goal.position, t), Slerp(from.rotation, goal.rotation, t),
            Lerp(from.fieldOfView, goal.fieldOfView, t),
            Lerp(from.orthographicSize, goal.orthographicSize, t)};
}

}  // namespace mibbo
