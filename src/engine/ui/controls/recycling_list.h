#pragma once

// A long row of cells on a horizontal ScrollView, of which only those in sight exist. Its source says how
// many cells there are, how wide each is and what each shows; the list lays the content out to their widths
// and, as it scrolls, hands a cell that leaves the view back to its pool and asks the source to fill one for
// each index that comes in, reusing what the pool holds.
//
//     list.SetSource(this);       // an IRecyclingListSource
//     list.ReloadData(0.3f);      // laid out again, and scrolled to 0.3 of the way
//
// What it promises:
// - Each index in sight, or within `overscan` of it, is shown by exactly one active cell, at the content's x
//   where the widths before it (and `spacing` between them) end; no other cell is active.
// - A cell that leaves is deactivated and kept; `GetCellView` gives it again for the same template before it
//   makes a new one. Cells of a template are never given for another.
// - `ReloadData` drops what it shows and asks again for all, so a source whose cells changed calls it.
// - Without a source, or with none, it shows nothing. A source must outlive the list, or be unset first.

#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/scroll_view.h"

namespace mibbo {

class RecyclingList;

class IRecyclingListSource {
public:
    virtual ~IRecyclingListSource() = default;
    virtual int GetNumberOfCells(const RecyclingList& list) const = 0;
    /// Along the row, in the content's units.
    virtual float GetCellViewSize(const RecyclingList& list, int index) const = 0;
    /// A cell from `list.GetCellView`, filled in for `index`.
    virtual UiRect& GetCellView(RecyclingList& list, int index) = 0;
};

class RecyclingList final : public UiComponent {
public:
    static void Describe(Fields<RecyclingList>& fields);

    void SetSource(IRecyclingListSource* newSource);
    /// Lays the content out for the source's cells, and scrolls to `normalized` of the way from the left end.
    void ReloadData(float normalized = 0);
    /// A kept cell of that template, active again, or a new one in the content.
    UiRect& GetCellView(const Template& cellTemplate);

    /// The finger can move it; turning it off also stops it where it is.
    void SetScrollEnabled(bool on);
    bool IsScrollEnabled() const { return scroller->horizontal; }
    /// A finger moves it, or it still glides.
    bool IsScrolling() const;
    /// The cell that shows `index`, or null when it is not in sight.
    Ref<UiRect> CellAt(int index) const;
    int ShownCount() const { return static_cast<int>(shown.size()); }

    Ref<ScrollView> scroller;
    float spacing = 0;
    /// Content units either side of the view in which cells are kept too.
    float overscan = 0;

private:
    struct Shown {
        int index;
        Ref<UiRect> cell;
    };
    struct Kept {
        const Template* from;
        Ref<UiRect> cell;
        bool inUse;
    };

    void OnLateUpdate() override;
    void OnDestroy() override { source = nullptr; }
    /// Hides what has left the view and fills what has come in.
    void Refresh();
    void Release(const Ref<UiRect>& cell);

    IRecyclingListSource* source = nullptr;
    /// Where each cell begins, and at the end the content's width.
    std::vector<float> starts;
    std::vector<Shown> shown;
    std::vector<Kept> kept;
};

}  // namespace mibbo
