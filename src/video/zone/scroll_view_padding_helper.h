#pragma once

#include "engine/scene/scene_object.h"

namespace mibbo::video::ScrollViewPaddingHelper {

/// Pads the layout of the view's "Viewport/Content": on the right by more, the narrower the screen is.
void AdjustForAspectRatio(const SceneObject& scrollView, int basePaddingLeft, int basePaddingRight);

inline void AdjustForAspectRatioSymmetric(const SceneObject& scrollView, int basePadding) {
    AdjustForAspectRatio(scrollView, basePadding, basePadding);
}

}  // namespace mibbo::video::ScrollViewPaddingHelper
