#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::video::ScrollViewPaddingHelper {

/// Pads the layout of the view's "Viewport/Content": on the right by more, the narrower the screen is.
void AdjustForAspectRatio(const SceneObject& scrollView, int basePaddingLeft, int basePaddingRight);

}  // namespace mibbo::video::ScrollViewPaddingHelper
