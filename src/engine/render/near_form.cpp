#include "engine/render/near_form.h"

#include <cmath>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace mibbo {

MIBBO_REGISTER(NearForm);

void NearForm::Describe(Fields<NearForm>& fields) {
    fields("closeModel", &NearForm::closeModel);
    fields("screenShare", &NearForm::screenShare);
}

bool NearForm::ShowsLarge() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || closeModel.empty()) return false;
    Bounds bounds;
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>())
        bounds.Include(renderer->WorldBounds());
    if (bounds.IsEmpty()) return false;
    const float distance = glm::distance(camera->Object().Position(), bounds.Center());
    const float seenHalfHeight = camera->orthographic
                                     ? camera->orthographicSize
                                     : distance * std::tan(glm::radians(camera->fieldOfView) / 2);
    // A little less to go back, lest a camera that stops at the edge have it flicker between the two.
    const float share = wanted ? screenShare * 0.94f : screenShare;
    return glm::length(bounds.Size()) / 2 > share * seenHalfHeight;
}

void NearForm::OnLateUpdate() {
    const bool near = ShowsLarge();
    if (near == wanted) return;
    wanted = near;
    if (!near) return ShowFar();
    // Loaded on the workers, as the camera comes in: it is there before the camera is.
    Assets::LoadAsync<Model>(closeModel).Then([self = Ref<NearForm>(this)](const Future<Asset<Model>>& load) {
        if (!self || !self->wanted) return;
        if (load.Failed()) return Log::Warning("[NearForm] {}", load.Error());
        self->ShowClose(load.Value());
    });
}

void NearForm::OnDisable() {
    wanted = false;
    ShowFar();
}

void NearForm::ShowClose(const Asset<Model>& close) {
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>()) {
        const Asset<Model> far = renderer->GetModel();
        if (!far || far == close) continue;
        renderer->SetModel(close);
        // A node that the close form lacks keeps its far form.
        if (!renderer->GetMesh()) {
            renderer->SetModel(far);
            continue;
        }
        shownClose.emplace_back(renderer, far);
    }
}

void NearForm::ShowFar() {
    for (const auto& [renderer, far] : shownClose) {
        if (renderer) renderer->SetModel(far);
    }
    shownClose.clear();
}

}  // namespace mibbo
