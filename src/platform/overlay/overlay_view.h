#pragma once

#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace mibbo::platform {

/// Makes an instance of the template that outlasts scene loads, unless `view` is one already. Where no
/// content is mounted, as in a tool, there is nothing to draw with, and nothing is made.
inline void EnsureOverlayView(Ref<SceneObject>& view, std::string_view templateKey) {
    if (view || !Assets::Exists<Template>(templateKey)) return;
    view = &Assets::Load<Template>(templateKey)->Instantiate();
    view->KeepAcrossScenes();
}

}  // namespace mibbo::platform
