#pragma once

#include <string>

#include "bake/animation/animator_source.h"
#include "bake/animation/motion.h"

namespace mibbo::bake::animation {

/// Makes one of an animator's own clips from its text. Refuses what is wrong in it.
Motion ReadClip(Job& job, const AnimatorSource& animator, const std::string& name);

}  // namespace mibbo::bake::animation
