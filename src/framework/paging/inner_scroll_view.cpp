/*
 * Decides at the start of a drag whether this view or the handlers above it get the drag, and
 * holds to that until the drag ends. `routeToParent` carries the decision from OnBeginDrag to
 * OnEndDrag.
 */
#include "framework/paging/inner_scroll_view.h"

namespace mibbo::framework {

void InnerScrollView::ForEachEnclosing(const std::function<void(IDrag&)>& tell) const {
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        for (const Ref<Component>& component : above->GetAll<Component>()) {
            auto* handler = dynamic_cast<IDrag*>(component.Get());
            if (handler && component->IsRunning()) tell(*handler);
        }
    }
}

void InnerScrollView::OnPotentialDrag(PointerEvent& event) {
    // The direction isn't known yet, so both the enclosing handlers and this view are prepared.
    ForEachEnclosing([&](IDrag& handler) { handler.OnPotentialDrag(event); });
    ScrollView::OnPotentialDrag(event);
}

void InnerScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 moved = glm::abs(event.position - event.pressPosition);
    // A vertical view that sees a move of (12, 5) gives the drag away; (5, 12) or a tie stays
    // here. A view that scrolls both ways keeps them all.
    routeToParent = (!horizontal && moved.x > moved.y) || (!vertical && moved.y > moved.x);
    if (!routeToParent) return ScrollView::OnBeginDrag(event);
    ForEachEnclosing([&](IDrag& handler) { handler.OnBeginDrag(event); });
}

void InnerScrollView::OnDrag(const PointerEvent& event) {
    if (!routeToParent) return ScrollView::OnDrag(event);
    ForEachEnclosing([&](IDrag& handler) { handler.OnDrag(event); });
}

void InnerScrollView::OnEndDrag(const PointerEvent& event) {
    // Clears the decision while reading it.
    if (!std::exchange(routeToParent, false)) return ScrollView::OnEndDrag(event);
    ForEachEnclosing([&](IDrag& handler) { handler.OnEndDrag(event); });
}

MIBBO_REGISTER(UIScrollRect);
MIBBO_REGISTER(InnerScrollView);

}  // namespace mibbo::framework
