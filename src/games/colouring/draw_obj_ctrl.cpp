#include "games/colouring/draw_obj_ctrl.h"

#include <algorithm>

#include "games/colouring/draw_part.h"
#include "games/colouring/paper.h"

namespace mibbo::games::colouring {

MIBBO_REGISTER(DrawObjCtrl);

void DrawObjCtrl::Describe(Fields<DrawObjCtrl>& fields) {
    fields("id", &DrawObjCtrl::id).Required();
}

void DrawObjCtrl::EnsurePartsInitialized() {
    std::erase_if(parts, [](const Ref<DrawPart>& part) { return !part; });
    if (parts.empty()) parts = Object().GetAllInChildren<DrawPart>();
}

const std::vector<Ref<DrawPart>>& DrawObjCtrl::Parts() {
    EnsurePartsInitialized();
    return parts;
}

void DrawObjCtrl::InitParts() {
    EnsurePartsInitialized();
    for (int index = 0; index < std::ssize(parts); ++index) {
        parts[index]->indexInChildren = index;
        parts[index]->AddPaper(index);
    }
}

Ref<DrawPart> DrawObjCtrl::PartAt(Vec2 screenPoint) {
    EnsurePartsInitialized();
    // Later parts are drawn over earlier ones.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if ((*part)->Object().IsActive() && (*part)->IsUnder(screenPoint)) return *part;
    }
    return nullptr;
}

void DrawObjCtrl::Undo() {
    for (const Ref<DrawPart>& part : Parts()) {
        if (const Ref<Paper> paper = part->GetPaper(); paper && paper->HistoryCount() > 0) paper->Undo();
    }
}

void DrawObjCtrl::Redo() {
    for (const Ref<DrawPart>& part : Parts()) {
        if (const Ref<Paper> paper = part->GetPaper(); paper && paper->RedoCount() > 0) paper->Redo();
    }
}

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
