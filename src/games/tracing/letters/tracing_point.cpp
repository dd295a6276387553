/*
 * Registers the stroke point component and names the fields of it and of the two per-stroke lists,
 * with no behaviour of its own.
 */
#include "games/tracing/letters/tracing_point.h"

namespace mibbo::games::letters {

MIBBO_REGISTER(TracingPoint);

void TracingPoint::Describe(Fields<TracingPoint>& fields) {
    fields("order", &TracingPoint::order);
    fields("drawOrder", &TracingPoint::drawOrder);
    fields("isGoaled", &TracingPoint::isGoaled);
    fields("isFinishGame", &TracingPoint::isFinishGame);
    fields("willDisabled", &TracingPoint::willDisabled);
    fields("collapseEvent", &TracingPoint::collapseEvent);
    fields("startGuideEvent", &TracingPoint::startGuideEvent);
}

// This list and the one below are plain structs, not components, so they have a Describe but no
// MIBBO_REGISTER.
void TracingPointList::Describe(Fields<TracingPointList>& fields) {
    fields("tracingPoints", &TracingPointList::tracingPoints);
}

void GuidePointList::Describe(Fields<GuidePointList>& fields) {
    fields("points", &GuidePointList::points);
}

}  // namespace mibbo::games::letters
