#pragma once

// One colourable part of an animal: an image of its own shape, at the size at which it was drawn, and the
// paper that holds its paint. Its outline belongs to the animal, drawn once over all the parts, so that
// opaque paint never hides a line.

#include <optional>
#include <string>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::games::colouring {

class DrawStickerDrag;
class Paper;

class DrawPart final : public UiComponent {
public:
    static void Describe(Fields<DrawPart>& fields);

    /// Gives the part its paper, once; `index` names its object.
    void AddPaper(int index);
    Ref<Paper> GetPaper() const { return paper; }

    /// Where a screen point falls on the paper, in its pixels from the centre; nothing off the part's
    /// rectangle.
    std::optional<Vec2> PaperPoint(Vec2 screenPoint) const;
    /// Whether the finger at this screen point is on the part's own shape, not merely its rectangle.
    bool IsUnder(Vec2 screenPoint) const;

    /// The part as it is to be kept: its drawing with the paint laid into it.
    Bitmap GetClipTex() const;
    /// The same from copies, on any thread.
    static Bitmap Compose(const Bitmap& drawing, const Bitmap& paint);
    /// Its drawing, one texel a pixel, as read when its paper was made.
    const Bitmap& Drawing() const { return drawing; }
    /// The name under which the part is kept: its object's, with its suffix if it has one.
    std::string SavedName() const;

    /// The stickers laid on it, shown or hidden by the eraser.
    std::vector<Ref<DrawStickerDrag>> drawStickerDrags;
    int indexInChildren = 0;
    /// The sorting order of stickers placed on it.
    int layer = 0;
    std::string suffix;

private:
    Bitmap Shape() const;

    Bitmap drawing;
    Ref<Paper> paper;
};

}  // namespace mibbo::games::colouring
