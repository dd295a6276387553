#include "engine/render/near_form.h"

#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

MIBBO_REGISTER(NearForm);

void NearForm::Describe(Fields<NearForm>& fields) {
    fields("closeModel", &NearForm::closeModel);
    fields("farModel", &NearForm::farModel);
    fields("screenShare", &NearForm::screenShare);
}

bool NearForm::ShowsLarge() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || closeModel.empty() || farModel.empty()) return false;
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer && renderer->Object().IsActive()) bounds.Include(renderer->WorldBounds());
    }
    if (bounds.IsEmpty()) return false;
    const float distance = glm::distance(camera->Object().Position(), bounds.Center());
    const float seenHalfHeight = camera->HalfExtentAt(distance).y;
    // A little less to go back, lest a camera that stops at the edge have it flicker between the two.
    const float share = wanted ? screenShare * 0.94f : screenShare;
    return glm::length(bounds.Size()) / 2 > share * seenHalfHeight;
}

void NearForm::OnLateUpdate() {
    // A camera takes a second to come in, and a room has a dozen prizes.
    constexpr int kFramesBetweenLooks = 6;
    if (--framesToNextLook > 0) return;
    framesToNextLook = kFramesBetweenLooks;
    if (renderers.empty()) renderers = Object().GetAllInChildren<MeshRenderer>(Inactive::Include);
    const bool near = ShowsLarge();
    if (near == wanted) return;
    wanted = near;
    if (!near) return ShowFar();
    if (close) return Swap(far, close);
    // Loaded on the workers: the far form stays for the frame or few until it comes. A failure is logged
    // there.
    Assets::LoadAsync<Model>(closeModel).Then([self = Ref<NearForm>(this)](const Future<Asset<Model>>& load) {
        if (!self || !self->wanted || load.Failed()) return;
        self->close = load.Value();
        self->far = Assets::Load<Model>(self->farModel);
        self->Swap(self->far, self->close);
    });
}

void NearForm::OnDisable() {
    wanted = false;
    ShowFar();
}

void NearForm::ShowFar() {
    Swap(close, far);
}

void NearForm::Swap(const Asset<Model>& from, const Asset<Model>& to) {
    if (!from || !to) return;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || renderer->GetModel() != from || dynamic_cast<const SkinnedMeshRenderer*>(&*renderer))
            continue;
        renderer->SetModel(to);
        if (!renderer->GetMesh()) renderer->SetModel(from);
    }
}

}  // namespace mibbo
