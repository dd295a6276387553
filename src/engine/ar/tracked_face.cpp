/*
 * Registers the tracked face component, which describes no fields.
 */
#include "engine/ar/tracked_face.h"

namespace mibbo {

MIBBO_REGISTER(TrackedFace);

void TrackedFace::Describe(Fields<TrackedFace>&) {}

}  // namespace mibbo
