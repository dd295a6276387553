/*
 * Enabling and disabling edit one shared vector that `All` exposes directly, so either can
 * invalidate a span already handed out.
 */
#include "engine/render/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace mibbo {
namespace {
std::vector<Drawable*> enabledDrawables;
}

std::span<Drawable* const> Drawable::All() {
    return enabledDrawables;
}

bool Drawable::ShowsIn(const View& view) const {
    // The overlay's view has no camera, so by default nothing shows there.
    return view.camera && view.camera->cullingMask.Contains(Object().Layer());
}

void Drawable::OnEnable() {
    enabledDrawables.push_back(this);
}

void Drawable::OnDisable() {
    std::erase(enabledDrawables, this);
}

}  // namespace mibbo
