/*
 * Moves `content` behind a viewport by dragging, wheel and glide. Positions are anchored positions
 * of the content, and `Travel` gives their limits on both axes. While a finger drags, `OnDrag`
 * places the content and `OnLateUpdate` measures its speed; after the release `Coast` uses up that
 * speed and brings the content back within its limits. `OnLateUpdate` also reports movement,
 * whatever caused it.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/layout/layout.h"

namespace mibbo {
namespace {

// The glide decays by a factor and would never reach zero by itself, so below this speed it is
// stopped.
constexpr float kRestingSpeed = 4;
constexpr float kUnitsPerNotch = 120;

/// Gives ever less, and never more than the length of the view.
float Stretch(float beyond, float viewLength) {
    constexpr float kGive = 0.55f;
    // Nears the view's length without reaching it: in a view of 1000, a pull of 1000 beyond the
    // end gives about 355.
    return std::copysign(viewLength * (1 - 1 / (std::abs(beyond) * kGive / std::max(viewLength, 1.f) + 1)),
                         beyond);
}

}  // namespace

MIBBO_REGISTER(ScrollView);

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields("content", &ScrollView::content).Required();
    fields("viewport", &ScrollView::viewport);
    fields("horizontal", &ScrollView::horizontal);
    fields("vertical", &ScrollView::vertical);
    fields("ends", &ScrollView::ends);
    fields("springSeconds", &ScrollView::springSeconds);
    fields("inertia", &ScrollView::inertia);
    fields("glide", &ScrollView::glide);
    fields("onBeginDrag", &ScrollView::onBeginDrag);
    fields("onValueChanged", &ScrollView::onValueChanged);
}

// At `high` the left or bottom edges of content and view meet, at `low` the opposite ones. With
// pivot 0, content of 1000 in a view of 300 travels from 0 down to -700.
ScrollView::Range ScrollView::Travel() const {
    // In the space of the content's parent, which is most often the viewport itself.
    const SceneObject& parent = *content->Object().Parent();
    Rect view = Viewport().LocalRect();
    if (&Viewport().Object() != &parent) {
        const std::array<Vec3, 4> corners = Viewport().WorldCorners();
        view = Rect::FromCorners(parent.ToLocal(corners[0]), parent.ToLocal(corners[2]));
    }
    const Vec2 anchored = content->AnchoredPosition();
    // Moving the content does not change this difference, so it converts a local position to an
    // anchored one.
    const Vec2 toAnchored = anchored - Vec2(content->Object().LocalPosition());
    // Content shorter than the view counts as equally long, which makes `low` equal `high` and
    // leaves it nowhere to go.
    const Vec2 size = glm::max(content->Size() * Vec2(content->Object().LocalScale()), view.Size());
    const Vec2 high = view.Min() + size * content->Pivot() + toAnchored;
    return {high - (size - view.Size()), high};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Range travel = Travel();
    const Vec2 length = travel.high - travel.low;
    const Vec2 gone = travel.high - content->AnchoredPosition();
    // 0 at `high` and 1 at `low`; an axis without travel reports 0 rather than dividing by zero.
    return {length.x > 0 ? gone.x / length.x : 0, length.y > 0 ? gone.y / length.y : 0};
}

void ScrollView::SetPosition(int axis, float normalized) {
    UiLayout::Refresh();  // The content may have been filled in this very frame.
    const Range travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = glm::mix(travel.high[axis], travel.low[axis], normalized);
    content->SetAnchoredPosition(position);
    velocity[axis] = 0;
}

void ScrollView::OnPotentialDrag(PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // Taken from before this event's movement, so that this first stretch of the drag is not lost.
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position - event.delta);
    if (!point || !content) return;
    finger = event.finger;
    grabbedAt = *point;
    onBeginDrag.Emit();
    // Read after the event, so a listener that moves the content does not make it jump back.
    positionWhenGrabbed = content->AnchoredPosition();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vec2> point = Viewport().ScreenToLocal(event.position);
    if (finger != event.finger || !point || !content) return;
    const Range travel = Travel();
    // Measured from the grab rather than added up, so the content meets the finger again after a
    // pull past the end.
    const Vec2 wanted = positionWhenGrabbed + *point - grabbedAt;
    const Vec2 allowed = glm::clamp(wanted, travel.low, travel.high);
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        if (!Scrolls(axis)) continue;
        position[axis] = allowed[axis];
        if (ends == ScrollEnds::Elastic)
            position[axis] += Stretch(wanted[axis] - allowed[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (finger == event.finger) finger.reset();
}

void ScrollView::OnWheel(float notches) {
    if (!content || (!horizontal && !vertical)) return;
    // When both axes scroll, the wheel moves the vertical one. It stops at the ends even when they
    // are elastic.
    const int axis = vertical ? 1 : 0;
    const Range travel = Travel();
    Vec2 position = content->AnchoredPosition();
    position[axis] = glm::clamp(position[axis] + (vertical ? -notches : notches) * kUnitsPerNotch,
                                travel.low[axis], travel.high[axis]);
    content->SetAnchoredPosition(position);
}

void ScrollView::OnLateUpdate() {
    if (!content) return;
    if (IsDragging()) {
        constexpr float kSmoothing = 0.4f;
        // Blended so that one uneven frame does not decide the glide, while a finger that rests
        // soon loses its speed: 1000, 600, 360.
        velocity =
            Lerp(velocity, (content->AnchoredPosition() - lastPosition) / Time::UnscaledDelta(), kSmoothing);
    } else {
        Coast();
    }
    const Vec2 position = content->AnchoredPosition();
    // Compared with the last update, so several moves in one frame raise a single event.
    if (std::exchange(lastPosition, position) != position) onValueChanged.Emit(NormalizedPosition());
}

void ScrollView::Coast() {
    const float seconds = Time::UnscaledDelta();
    const Range travel = Travel();
    Vec2 position = content->AnchoredPosition();
    for (const int axis : {0, 1}) {
        float& at = position[axis];
        float& speed = velocity[axis];
        const float allowed = glm::clamp(at, travel.low[axis], travel.high[axis]);
        if (!Scrolls(axis)) {
            speed = 0;
        } else if (ends == ScrollEnds::Elastic && std::abs(at - allowed) > 0.1f) {
            at = SmoothDamp(at, allowed, speed, springSeconds, seconds);
        } else {
            // `glide` is the share of speed left after a second, whatever the frame rate: at 0.1,
            // 1000 becomes 100.
            speed = inertia && std::abs(speed) > kRestingSpeed ? speed * std::pow(glide, seconds) : 0;
            // Rounding in the range must not keep a resting view moving.
            if (std::abs(at - allowed) > 0.01f) at = allowed;
            at += speed * seconds;
            // Only clamped ends stop the glide here; an elastic one may overshoot and is sprung
            // back from the next update on.
            if (ends == ScrollEnds::Clamped && speed != 0 &&
                (at < travel.low[axis] || at > travel.high[axis])) {
                at = glm::clamp(at, travel.low[axis], travel.high[axis]);
                speed = 0;
            }
        }
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDisable() {
    // Otherwise it would still count as dragging when enabled again, and never coast.
    finger.reset();
    StopMovement();
}

}  // namespace mibbo
