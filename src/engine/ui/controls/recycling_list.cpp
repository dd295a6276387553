/*
 * Keeps cells only for the part of a long row that is in view. `ReloadData` measures the source's
 * cells into `starts`; `Refresh`, then and at each late update, compares these with the viewport,
 * releases what left and asks the source for what came in. The source calls back into
 * `GetCellView`, which searches `kept`, the pool of cells in use and idle, before making one.
 * `shown` ties indices to cells.
 */
#include "engine/ui/controls/recycling_list.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"

namespace mibbo {

MIBBO_REGISTER(RecyclingList);

void RecyclingList::Describe(Fields<RecyclingList>& fields) {
    fields("scroller", &RecyclingList::scroller).Required();
    fields("spacing", &RecyclingList::spacing);
    fields("overscan", &RecyclingList::overscan);
}

void RecyclingList::SetSource(IRecyclingListSource* newSource) {
    source = newSource;
}

void RecyclingList::ReloadData(float normalized) {
    for (const Shown& entry : shown) Release(entry.cell);
    shown.clear();
    // A running sum: widths 100, 50 and 80 with spacing 10 give 0, 110, 170, 250. With no cells
    // only the 0 remains, which `Refresh` takes as nothing to show.
    starts.assign(1, 0);
    const int count = source ? source->GetNumberOfCells(*this) : 0;
    for (int index = 0; index < count; ++index)
        starts.push_back(starts.back() + source->GetCellViewSize(*this, index) +
                         (index + 1 < count ? spacing : 0));
    UiRect& content = *scroller->content;
    content.SetAnchor(Anchor{{0, 0}, {0, 1}});
    // Puts the content's local x of 0 at its left end, from where `starts` counts.
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({starts.back(), 0});
    // Scrolled before `Refresh`, which would otherwise fill cells for the old place.
    scroller->SetHorizontalPosition(normalized);
    Refresh();
}

UiRect& RecyclingList::GetCellView(const Template& cellTemplate) {
    for (Kept& entry : kept) {
        // Templates are told apart by address, so one must stay where it is while its cells are
        // kept. Cells destroyed elsewhere are passed over.
        if (entry.from == &cellTemplate && !entry.inUse && entry.cell) {
            entry.inUse = true;
            entry.cell->Object().SetActive(true);
            return *entry.cell;
        }
    }
    SceneObject& made = cellTemplate.Instantiate(&scroller->content->Object());
    UiRect& cell = made.GetOrAdd<UiRect>();
    kept.push_back({&cellTemplate, &cell, true});
    return cell;
}

void RecyclingList::Release(const Ref<UiRect>& cell) {
    if (!cell) return;
    cell->Object().SetActive(false);
    for (Kept& entry : kept) {
        if (entry.cell == cell) entry.inUse = false;
    }
}

void RecyclingList::SetScrollEnabled(bool on) {
    scroller->horizontal = on;
    if (!on) scroller->StopMovement();
}

bool RecyclingList::IsScrolling() const {
    // Works because `ScrollView` sets a slow glide to exactly zero.
    return scroller->IsDragging() || std::abs(scroller->velocity.x) > 0;
}

Ref<UiRect> RecyclingList::CellAt(int index) const {
    const auto found = std::ranges::find(shown, index, &Shown::index);
    return found != shown.end() ? found->cell : nullptr;
}

void RecyclingList::OnLateUpdate() {
    Refresh();
}

void RecyclingList::Refresh() {
    if (!source || starts.size() < 2) return;
    UiRect& content = *scroller->content;
    const std::array<Vec3, 4> corners = scroller->Viewport().WorldCorners();
    // Taken into the content's space, where scrolling and scale are already accounted for.
    const float left = content.Object().ToLocal(corners[0]).x - overscan;
    const float right = content.Object().ToLocal(corners[2]).x + overscan;
    const int count = static_cast<int>(starts.size()) - 1;
    const auto inSight = [&](int index) { return starts[index + 1] > left && starts[index] < right; };

    // Released before the loop below, so that cells that just left can serve the indices coming
    // in.
    std::erase_if(shown, [&](const Shown& entry) {
        if (entry.index < count && inSight(entry.index) && entry.cell) return false;
        Release(entry.cell);
        return true;
    });
    for (int index = 0; index < count; ++index) {
        if (!inSight(index) || CellAt(index)) continue;
        UiRect& cell = source->GetCellView(*this, index);
        cell.SetAnchor(Anchor{{0, 0.5f}, {0, 0.5f}});
        cell.SetPivot({0, 0.5f});
        cell.SetAnchoredPosition({starts[index], 0});
        shown.push_back({index, &cell});
    }
}

}  // namespace mibbo
