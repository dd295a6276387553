#pragma once

#include "bake/animation/animator_source.h"

namespace mibbo::bake::animation {

/// An animator's states, parameters and transitions, in the form that `AnimatorController` reads.
/// Makes the job depend on the clips.
Json ReadMachine(Job& job, const AnimatorSource& animator);

}  // namespace mibbo::bake::animation
