#pragma once

// A number for each object, for code that needs to tell objects apart by value: to seed what each does
// differently, or to key a table that outlives no object.
//
// What it promises: the same object always gets the same id; two objects that live at the same time never
// share one, nor does an object made after another was destroyed get that one's id; an id is never 0. Ids
// are given in the order in which they are first asked for, from 1, so the same run asks and gets the same.
// It keeps one small entry for each object asked about, and lets go of those of destroyed objects as it
// grows.

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace mibbo::InstanceIds {

std::int32_t Of(const SceneObject& object);

/// Forgets every id, as at the start of a run.
void Reset();

}  // namespace mibbo::InstanceIds
