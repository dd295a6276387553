/*
 * Small helpers that reset an object's placement, stretch a rectangle over its parent and shuffle
 * a list.
 */
#pragma once

#include "engine/core/random.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::framework::ToolUtil {

inline void ResetLocalTransToZero(SceneObject& trans) {
    trans.SetLocalPose(Vec3{0}, kNoRotation, Vec3{1});
}

/// Makes it cover its parent exactly.
inline void SetLocalAndPivotToFullScreen(UiRect& selectRet) {
    SceneObject& object = selectRet.Object();
    // The rotation is kept, unlike in ResetLocalTransToZero, which clears it too.
    object.SetLocalPose(Vec3{0}, object.LocalRotation(), Vec3{1});
    selectRet.SetPivot(Vec2{0.5f});
    selectRet.FillParent();
}

template <class List>
void Shuffle(List& list) {
    Random::Game().Shuffle(list);
}

}  // namespace mibbo::framework::ToolUtil
