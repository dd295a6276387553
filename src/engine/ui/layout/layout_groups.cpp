/*
 * Measures and places the children of row, column and grid groups. Items gathers the children that
 * take part, PreferredSize adds up the room they need, and Arrange works out top-left corners,
 * measured from the group's own top left with Y down, which Put turns into anchored positions.
 * StartOf shares out the spare room by the alignment for lines and grids alike.
 */
#include "engine/ui/layout/layout_groups.h"

namespace mibbo {

MIBBO_REGISTER(IgnoreLayout);
MIBBO_REGISTER(RowLayout);
MIBBO_REGISTER(ColumnLayout);
MIBBO_REGISTER(GridLayout);

// Indices wrap round the list, so [10, 20] gives left and right 10, bottom and top 20. Lists of 1,
// 2 or 4 pass; an empty one, 3 or more than 4 are refused.
Padding Padding::FromJson(const Json& data) {
    const std::span<const Json> numbers = codec::AsList(data);
    if (numbers.empty() || 4 % numbers.size() != 0)
        data.Refuse("expected a number, [horizontal, vertical] or [left, bottom, right, top]");
    const auto side = [&](std::size_t index) { return numbers[index % numbers.size()].AsFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields("padding", &LayoutGroup::padding);
    fields("align", &LayoutGroup::align);
}

const std::vector<Ref<UiRect>>& LayoutGroup::Items() const {
    // The list is gathered again when the tree's version differs, so whatever changes the outcome
    // of the tests below must change that version too.
    if (itemsFoundInVersion == SceneObject::TreeVersion()) return items;
    itemsFoundInVersion = SceneObject::TreeVersion();
    items.clear();
    for (const SceneObject* child : Object().Children()) {
        UiRect* rect = child->Find<UiRect>();
        if (rect && child->IsActiveSelf() && !child->Find<IgnoreLayout>()) items.emplace_back(rect);
    }
    return items;
}

// A width of 300 with padding 10 on both sides and a block of 200 leaves 80 spare; align.min.x of
// 0.5 gives 10 + 40 = 50. Anchors count Y upwards, hence the 1 - y. A block too large makes the
// spare room negative and spills over the padding.
Vec2 LayoutGroup::StartOf(Vec2 blockSize) const {
    const Vec2 spare = GetRect().Size() - padding.Total() - blockSize;
    return Vec2(padding.left, padding.top) + spare * Vec2(align.min.x, 1 - align.min.y);
}

void LayoutGroup::Put(UiRect& item, Vec2 topLeft, Vec2 size) {
    const Anchor corner = Anchor::At({0, 1});
    if (item.GetAnchor() != corner) item.SetAnchor(corner);
    item.SetSizeDelta(size);
    // Y turns upwards here, and the pivot is what gets positioned: top left (10, 20), size (100,
    // 40) and a central pivot give (10, -60) + (50, 20) = (60, -40).
    item.SetAnchoredPosition(Vec2(topLeft.x, -topLeft.y - size.y) + size * item.Pivot());
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("spacing", &LineLayout::spacing);
    fields("stretch", &LineLayout::stretch);
    fields("share", &LineLayout::share);
}

Vec2 LineLayout::PreferredSize() const {
    Vec2 block{0};
    for (const Ref<UiRect>& item : Items()) {
        block[axis] += item->Size()[axis] + (item == Items().front() ? 0 : spacing);
        block[1 - axis] = std::max(block[1 - axis], item->Size()[1 - axis]);
    }
    return block + padding.Total();
}

void LineLayout::Arrange() {
    const Vec2 room = GetRect().Size() - padding.Total();
    const auto count = static_cast<float>(Items().size());
    // Shared children fill the room, so the line starts right at the padding. Otherwise the start
    // comes from the children's present lengths, which the loop keeps.
    float along = StartOf(share ? room : PreferredSize() - padding.Total())[axis];
    for (const Ref<UiRect>& item : Items()) {
        Vec2 size = item->Size();
        if (stretch) size[1 - axis] = room[1 - axis];
        if (share) size[axis] = (room[axis] - spacing * (count - 1)) / count;
        Vec2 topLeft = StartOf(size);
        topLeft[axis] = along;
        Put(*item, topLeft, size);
        along += size[axis] + spacing;
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>();
    fields("cellSize", &GridLayout::cellSize);
    fields("spacing", &GridLayout::spacing);
    fields("columns", &GridLayout::columns);
    fields("rows", &GridLayout::rows);
    fields("columnsFirst", &GridLayout::columnsFirst);
}

IVec2 GridLayout::CellCounts() const {
    const int axis = columns > 0 ? 0 : rows > 0 || columnsFirst ? 1 : 0;
    int inLine = axis == 0 ? columns : rows;
    if (inLine <= 0) {
        // n cells have n - 1 gaps, so one spacing is added to the room: 320 wide with cells of 100
        // and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
        // that just fits.
        const Vec2 fitting =
            (GetRect().Size() - padding.Total() + spacing + 1e-3f) / glm::max(cellSize + spacing, 1.f);
        inLine = std::max(static_cast<int>(fitting[axis]), 1);
    }
    const int count = static_cast<int>(Items().size());
    IVec2 counts;
    counts[axis] = std::min(inLine, count);
    // Rounds up, so 7 items at 3 in a line need 3 lines.
    counts[1 - axis] = (count + inLine - 1) / inLine;
    return counts;
}

Vec2 GridLayout::PreferredSize() const {
    return padding.Total() +
           (Items().empty() ? Vec2{0} : Vec2(CellCounts()) * (cellSize + spacing) - spacing);
}

void GridLayout::Arrange() {
    const IVec2 counts = CellCounts();
    const Vec2 start = StartOf(PreferredSize() - padding.Total());
    int index = 0;
    for (const Ref<UiRect>& item : Items()) {
        const Vec2 cell = columnsFirst ? Vec2(index / counts.y, index % counts.y)
                                       : Vec2(index % counts.x, index / counts.x);
        Put(*item, start + cell * (cellSize + spacing), cellSize);
        ++index;
    }
}

}  // namespace mibbo
