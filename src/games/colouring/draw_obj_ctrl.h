#pragma once

// The animal being coloured: the root of its template, whose children are its parts. Undo and redo reach
// every part at once, since every part takes a snapshot at the start of every stroke.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "games/colouring/paper.h"

namespace mibbo::games::colouring {

class DrawPart;

class DrawObjCtrl final : public Component {
public:
    static void Describe(Fields<DrawObjCtrl>& fields);
    /// Each part's rectangle is as large as its drawing, so that a pixel of paint is a pixel of the drawing.
    void Check() const override;

    /// Gives each part its paper and its place in the list, a part a frame, so that no frame stalls.
    Routine InitParts();
    const std::vector<Ref<DrawPart>>& Parts();
    /// The part on top under a screen point, if the finger is on its shape.
    Ref<DrawPart> PartAt(Vec2 screenPoint);

    void Undo();
    void Redo();
    /// Over all the parts and their lines, where stickers lie.
    SceneObject& StickerLayer();
    bool CanUndo();
    bool CanRedo();

    /// Of the animal in saved drawings.
    std::string id;

private:
    void EnsurePartsInitialized();
    void ApplyStickerState(const std::vector<HistoryStickerData>& state,
                           const std::vector<Ref<DrawPart>>& stepped);

    std::vector<Ref<DrawPart>> parts;
    Ref<SceneObject> stickerLayer;
};

}  // namespace mibbo::games::colouring
