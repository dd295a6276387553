/*
 * Runs one animal as a list of parts, each with its own paper, and steps undo and redo across them
 * together. The part list is gathered on first need and shared by every operation, so hit testing,
 * history and stickers go by the same order. Undo and redo first move the papers, collecting the
 * sticker records these return, and only then settle which stickers show. Parts without a paper
 * are passed over, so history calls may come while papers are still being handed out.
 */
#include "games/colouring/draw_obj_ctrl.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/draw_sticker.h"
#include "games/colouring/paper.h"

namespace mibbo::games::colouring {

MIBBO_REGISTER(DrawObjCtrl);

void DrawObjCtrl::Describe(Fields<DrawObjCtrl>& fields) {
    fields("id", &DrawObjCtrl::id).Required();
}

// Only direct children that carry a part are checked; other children may have any size. The
// comparison is exact, so a rectangle of 300 x 200 over a drawing of 300 x 201 throws.
void DrawObjCtrl::Check() const {
    for (const SceneObject* child : Object().Children()) {
        if (!child->Find<DrawPart>()) continue;
        const Image* image = child->Find<Image>();
        const UiRect* rect = child->Find<UiRect>();
        if (!image || !image->picture || !rect)
            throw DataError(child->Name() + " needs its drawing and a rectangle");
        if (rect->SizeDelta() != image->picture->size) {
            throw DataError(fmt::format("{} is {} x {}, but its drawing is {} x {}", child->Name(),
                                        rect->SizeDelta().x, rect->SizeDelta().y, image->picture->size.x,
                                        image->picture->size.y));
        }
    }
}

// Drops references that have gone null, then searches the children only if nothing is left. While
// one part remains the list is not gathered again, so a part added later does not appear in it.
void DrawObjCtrl::EnsurePartsInitialized() {
    std::erase_if(parts, [](const Ref<DrawPart>& part) { return !part; });
    if (parts.empty()) parts = Object().GetAllInChildren<DrawPart>();
}

const std::vector<Ref<DrawPart>>& DrawObjCtrl::Parts() {
    EnsurePartsInitialized();
    return parts;
}

// The index is set before the paper is made and also goes into the paper sheet's name. Running
// this again renumbers the parts but keeps their papers, since AddPaper returns early when there
// is one.
Routine DrawObjCtrl::InitParts() {
    EnsurePartsInitialized();
    for (int index = 0; index < std::ssize(parts); ++index) {
        parts[index]->indexInChildren = index;
        parts[index]->AddPaper(index);
        co_await NextFrame{};
    }
}

// Inactive parts are skipped, so a press can fall through to an active part below. Returns null
// when no shape is hit.
Ref<DrawPart> DrawObjCtrl::PartAt(Vec2 screenPoint) {
    EnsurePartsInitialized();
    // Later parts are drawn over earlier ones.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if ((*part)->Object().IsActive() && (*part)->IsUnder(screenPoint)) return *part;
    }
    return nullptr;
}

void DrawObjCtrl::Undo() {
    std::vector<HistoryStickerData> state;
    std::vector<Ref<DrawPart>> stepped;
    for (const Ref<DrawPart>& part : Parts()) {
        const Ref<Paper> paper = part->GetPaper();
        // A paper with nothing to step back to is left out of stepped as well, so the sweep over
        // stepped parts does not hide its stickers.
        if (!paper || paper->HistoryCount() == 0) continue;
        std::ranges::move(paper->Undo(), std::back_inserter(state));
        stepped.push_back(part);
    }
    ApplyStickerState(state, stepped);
}

void DrawObjCtrl::Redo() {
    std::vector<HistoryStickerData> state;
    std::vector<Ref<DrawPart>> stepped;
    for (const Ref<DrawPart>& part : Parts()) {
        const Ref<Paper> paper = part->GetPaper();
        if (!paper || paper->RedoCount() == 0) continue;
        std::ranges::move(paper->Redo(), std::back_inserter(state));
        stepped.push_back(part);
    }
    ApplyStickerState(state, stepped);
}

// A sticker that moved between two parts is in both parts' snapshots, shown in one and hidden in the other:
// shown in any means shown.
void DrawObjCtrl::ApplyStickerState(const std::vector<HistoryStickerData>& state,
                                    const std::vector<Ref<DrawPart>>& stepped) {
    // All records are searched for shown stickers before any is hidden, because the hidden record
    // of a moved sticker may come before its shown one.
    std::vector<Ref<DrawStickerDrag>> shown;
    for (const HistoryStickerData& record : state) {
        if (record.isActive && record.sticker && record.sticker_drawPart) {
            record.sticker->Object().SetActive(true);
            record.sticker->RestoreStickerToPart(*record.sticker_drawPart);
            shown.push_back(record.sticker);
        }
    }
    // The sticker is taken out of the lists of all parts, not just the stepped ones, since it may
    // now be listed on a part that had no step to take.
    const auto hide = [&](const Ref<DrawStickerDrag>& sticker) {
        if (!sticker || std::ranges::find(shown, sticker) != shown.end()) return;
        sticker->Object().SetActive(false);
        for (const Ref<DrawPart>& part : Parts()) std::erase(part->drawStickerDrags, sticker);
    };
    for (const HistoryStickerData& record : state) hide(record.sticker);
    // Stickers on a stepped part that no record shows are hidden too, such as one the snapshot
    // doesn't mention. The loop walks a copy because hide erases from the very list being read.
    for (const Ref<DrawPart>& part : stepped) {
        for (const Ref<DrawStickerDrag>& sticker : std::vector(part->drawStickerDrags)) hide(sticker);
    }
}

// The layer is made on the first call and reused afterwards. It is a child of the animal and fills
// its rectangle.
SceneObject& DrawObjCtrl::StickerLayer() {
    if (!stickerLayer) {
        SceneObject& layer = SceneObject::Create("stickers", &Object());
        layer.Add<UiRect>().FillParent();
        stickerLayer = &layer;
    }
    return *stickerLayer;
}

// One part with history is enough, which matches Undo skipping the parts that have none.
bool DrawObjCtrl::CanUndo() {
    return std::ranges::any_of(Parts(), [](const Ref<DrawPart>& part) {
        return part->GetPaper() && part->GetPaper()->HistoryCount() > 0;
    });
}

bool DrawObjCtrl::CanRedo() {
    return std::ranges::any_of(Parts(), [](const Ref<DrawPart>& part) {
        return part->GetPaper() && part->GetPaper()->RedoCount() > 0;
    });
}

}  // namespace mibbo::games::colouring
