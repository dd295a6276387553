/*
 * Registers the table that joins a key to an idle and a walk clip, all three required.
 */
#include "characters/movement/animation_set.h"

namespace mibbo::characters {

MIBBO_REGISTER(AnimationSet);

void AnimationSet::Describe(Fields<AnimationSet>& fields) {
    fields("key", &AnimationSet::key).Required();
    fields("idle", &AnimationSet::idle).Required();
    fields("walk", &AnimationSet::walk).Required();
}

}  // namespace mibbo::characters
