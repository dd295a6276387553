/*
 * Zooms and moves targetRect with two fingers, and eases it back to scale 1 and its resting place.
 * Pinch sets isZooming, which holds OnLateUpdate off so that the two do not pull against each
 * other.
 */
#include "games/colouring/pinch_zoom_rect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace mibbo::games::colouring {

namespace {

// Where the zoomed animal comes to rest.
constexpr Vec2 kRest{1, 1};

// A tolerance of about a millionth, since easing by shares may never land on 1 exactly.
bool IsOne(float scale) {
    return std::abs(1 - scale) <
           std::max(1e-6f * std::max(std::abs(scale), 1.f), 8 * std::numeric_limits<float>::min());
}

}  // namespace

MIBBO_REGISTER(PinchZoomRect);

void PinchZoomRect::Describe(Fields<PinchZoomRect>& fields) {
    fields("targetRect", &PinchZoomRect::targetRect).Required();
    fields("isActive", &PinchZoomRect::isActive);
    fields("maxScale", &PinchZoomRect::maxScale);
    fields("minScale", &PinchZoomRect::minScale);
}

void PinchZoomRect::Pinch(Vec2 from0, Vec2 from1, Vec2 to0, Vec2 to1) {
    if (!isActive) return;
    UiRect& area = GetRect();
    const auto local = [&](Vec2 screen) { return area.ScreenToLocal(screen).value_or(Vec2{0}); };
    const Vec2 before0 = local(from0), before1 = local(from1), after0 = local(to0), after1 = local(to1);
    const float apartBefore = glm::distance(before0, before1);
    const float apartAfter = glm::distance(after0, after1);
    const float scale = targetRect->Object().LocalScale().x;
    // Fingers at most 1 unit apart keep the scale, which avoids dividing by almost nothing. Going
    // from 100 to 150 apart at scale 1.2 gives 1.8 before the clamp.
    const float grown = apartBefore > 1 ? scale * apartAfter / apartBefore : scale;
    const float newScale = std::clamp(grown, minScale, maxScale);

    // The point of the animal between the fingers stays between them.
    const Vec2 middleBefore = (before0 + before1) * 0.5f;
    const Vec2 middleAfter = (after0 + after1) * 0.5f;
    const Vec2 place = targetRect->AnchoredPosition();
    // Uses the clamped scale, so place and size agree at the limits. With the fingers' middle
    // fixed at 10, a place of 0 and the scale going from 1 to 2, the new place is 10 + (0 - 10) *
    // 2 = -10.
    targetRect->SetAnchoredPosition(middleAfter + (place - middleBefore) * (newScale / scale));
    targetRect->Object().SetLocalScale(Vec3{newScale});
    isZooming = true;
}

void PinchZoomRect::OnLateUpdate() {
    if (!isActive || isZooming) return;
    const float scale = targetRect->Object().LocalScale().x;
    const Vec2 place = targetRect->AnchoredPosition();
    // Across two equal axes the distance is about 1.41 times the difference in scale: 1.1 counts
    // as 0.141. The tolerance for the place grows with the area's width.
    const bool nearRest = glm::distance(Vec2{scale}, Vec2{1}) < autoScaleSensitivity &&
                          glm::distance(place, kRest) < autoPositionSensitivity * GetRect().Size().x;
    // Below 1 it always eases back; above 1 only when close to rest, so a deliberate zoom stays.
    // At exactly 1 nothing moves.
    if (!(scale < 1 || (scale > 1 && nearRest))) return;
    if (IsOne(scale)) {
        // Sets both values exactly, which ends the easing.
        targetRect->Object().SetLocalScale(Vec3{1});
        targetRect->SetAnchoredPosition(kRest);
        return;
    }
    // Each update covers the same share of what is left: an autoSpeed of 0.1 takes 0.8 to 0.82.
    targetRect->Object().SetLocalScale(Vec3{scale + (1 - scale) * autoSpeed});
    targetRect->SetAnchoredPosition(place + (kRest - place) * autoSpeed);
}

}  // namespace mibbo::games::colouring
