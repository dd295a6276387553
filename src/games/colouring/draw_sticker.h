#pragma once

// Stickers. With the sticker tool, the palette beside the page shows the animal's stickers; a finger pulls a
// copy out of the palette and lays it on the animal, where it sticks to the topmost part under it. One laid
// anywhere else goes with a puff. While the tool is chosen, laid stickers can be moved again; with any other
// tool they let touches through to the paint beneath.

#include <string>
#include <vector>

#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::games::colouring {

class DrawPart;

class DrawStickerDrag final : public UiComponent, public IDrag {
public:
    static void Describe(Fields<DrawStickerDrag>& fields);

    /// A sticker of that shape under `parent`, at a point of its space.
    static DrawStickerDrag& Create(const std::string& shapeId, SceneObject& parent, Vec2 at);

    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Lifts it above everything, to follow a finger.
    void Lift();
    /// Keeps it under the finger.
    void MoveTo(Vec2 screenPoint);
    /// Sticks it to the part under it, or lets it go.
    void Drop(Vec2 screenPoint);
    /// Back on a part, as undo and a restored drawing put it.
    void RestoreStickerToPart(DrawPart& onto);
    void SetStickerMode(bool on);

    Ref<DrawPart> Part() const { return part; }
    /// Its place in its part, in the part's units from its middle.
    Vec2 PlaceInPart() const;

    std::string shapeId;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void DestroySelf();

    Ref<DrawPart> part;
    bool isDrag = true;
    bool isDragging = false;
};

/// One sticker of the palette: pulled, it gives a copy to lay on the animal.
class DrawStickerBtn final : public Component, public IDrag {
public:
    static void Describe(Fields<DrawStickerBtn>& fields);

    void OnPotentialDrag(PointerEvent& event) override { event.useDragThreshold = false; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    std::string shapeId;

private:
    Ref<DrawStickerDrag> pulled;
};

struct AnimalStickers {
    static void Describe(Fields<AnimalStickers>& fields);

    std::string animalId;
    /// Each names its picture, SHAPE_sprite.
    std::vector<std::string> shapeIds;
};

class DrawStickerCtrl final : public Component {
public:
    static void Describe(Fields<DrawStickerCtrl>& fields);
    static Ref<DrawStickerCtrl> I();

    /// The palette of the animal's own stickers.
    void LoadStickers(const std::string& animalId);

    /// Holds the palette's stickers.
    Ref<SceneObject> container;
    /// An inactive palette entry, copied for each sticker.
    Ref<SceneObject> stickerTemplate;
    /// Above everything on the page: a sticker follows the finger here.
    Ref<SceneObject> drawStickerSlot;
    std::vector<AnimalStickers> stickerList;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace mibbo::games::colouring
