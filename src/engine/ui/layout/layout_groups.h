#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace mibbo {

/// In content: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Padding {
    static Padding FromJson(const Json& data);
    Json ToJson() const { return Json::Array{left, bottom, right, top}; }

    Vec2 Total() const { return {left + right, bottom + top}; }

    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
};

/// Places its object's active children, from the left and from the top, and takes over their anchors.
class LayoutGroup : public LayoutRule {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// What the children and the padding take.
    virtual Vec2 PreferredSize() const = 0;

    Padding padding;
    /// Where the children lie when there is room to spare: a point, written as an anchor is.
    Anchor align;

protected:
    const std::vector<Ref<UiRect>>& Items() const;
    /// The top left of a block of children, from the group's own top left, Y down.
    Vec2 StartOf(Vec2 blockSize) const;
    static void Put(UiRect& item, Vec2 topLeft, Vec2 size);

private:
    mutable std::vector<Ref<UiRect>> items;
    mutable std::optional<std::uint64_t> itemsFoundInVersion;
};

/// The layout group above passes over this object.
class IgnoreLayout final : public Component {};

/// Children in a line, each keeping its length along it.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    Vec2 PreferredSize() const override;
    void Arrange() override;

    float spacing = 0;
    /// Makes the children as tall as a row, or as wide as a column.
    bool stretch = false;
    /// Makes the children equally long, so that together they fill the line.
    bool share = false;

protected:
    explicit LineLayout(int axis) : axis(axis) {}

private:
    int axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Children in equal cells. With neither `columns` nor `rows`, a line holds as many as fit.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    Vec2 PreferredSize() const override;
    void Arrange() override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;
    int rows = 0;
    /// Fills a column before the next, instead of a row.
    bool columnsFirst = false;

private:
    IVec2 CellCounts() const;
};

}  // namespace mibbo
