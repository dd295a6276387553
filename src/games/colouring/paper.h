#pragma once

// The paint of one part of the animal. It is painted on the processor, one round stamp at a time, into a
// bitmap the size of the part, and shown through a texture that takes only the rows a stroke touched. Paint
// lands only where the part's own drawing is at least a tenth opaque, so that it never leaves the lines,
// however far the finger strays.
//
// A stroke is smoothed as it goes: its first three points are single stamps, and each further point lays
// one segment of a curve through the last four. Stamps closer together than the pen's spacing are dropped,
// so a stroke costs the same however finely the finger is sampled.
//
// Each paper keeps its own undo history; the animal takes a snapshot of every paper at the start of every
// stroke, so that one undo steps all of them back together.

#include <array>
#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/component.h"
#include "games/colouring/colouring_names.h"

namespace mibbo {
class Image;
class Texture;
}  // namespace mibbo

namespace mibbo::games::colouring {

class DrawPart;
class DrawStickerDrag;

/// Whether a sticker showed on a part when a snapshot was taken.
struct HistoryStickerData {
    bool isActive = false;
    Ref<DrawPart> sticker_drawPart;
    Ref<DrawStickerDrag> sticker;
};

struct HistoryItem {
    Bitmap DrawingState;
    std::vector<HistoryStickerData> StickerState;
};

/// How a pen's stamp lays its colour. Tools differ only in this and in their scale.
struct PaperBrush {
    static void Describe(Fields<PaperBrush>& fields);

    /// Of the stamp at scale 1, in pixels.
    float radius = 10;
    /// Where the stamp's edge begins to soften, as a share of its radius.
    float hardness = 0.6f;
    /// Of one stamp at its centre; watercolour builds up from little.
    float opacity = 0.8f;
    /// How much the paper's tooth shows through, as wax skips the hollows; 0 for none.
    float grain = 0;
    /// The share of pixels in a stamp that catch the light, as glitter does; 0 for none.
    float sparkle = 0;
};

class Paper final : public Component {
public:
    static void Describe(Fields<Paper>& fields);

    /// Once, by the part that owns it. `shape` is the part's drawing at its own size: its alpha clips the
    /// paint.
    void InitWithSize(int width, int height, const Bitmap& shape);
    void SetStatus(PaintStatus newStatus);
    PaintStatus Status() const { return status; }
    void ClosePaper();
    void OpenPaper();

    // The pen, as the tools set it for every paper at once.
    void SetDrawColor(Color color);
    void SetDrawBrush(PaperBrush brush);
    void SetPenShape(PenShape shape) { penShape = shape; }
    void SliderValueChange(float scale) { brushStartScale = scale; }
    void SetEraserSize(int size);

    /// Whether the part's drawing covers this point of the paper, in its local pixels from the centre.
    bool Covers(Vec2 local) const;
    /// A stroke begins with the next move, and ends with `EndStroke` or the next `BeginStroke`.
    void BeginStroke();
    /// One move of the finger, in the paper's local pixels from its centre, y up.
    void Move(Vec2 local);
    void EndStroke();
    /// Takes back the running stroke, as when a second finger turns it into a pinch.
    void CancelStroke();
    bool IsPressing() const { return isPressing; }

    void SaveToHistory();
    /// Each answers the stickers of the snapshot it went back or forth to, for the animal to lay out: a
    /// sticker may have moved from one part to another in between.
    std::vector<HistoryStickerData> Undo();
    std::vector<HistoryStickerData> Redo();
    int HistoryCount() const { return static_cast<int>(historyList.size()); }
    int RedoCount() const { return static_cast<int>(redoList.size()); }

    /// The paint as it stands.
    const Bitmap& GetPaintTexture() const { return paint; }
    /// Replaces the paint with a saved picture of the part, scaled to the paper if it differs.
    void NewCreateTex(const Bitmap& image);
    /// Whether any pixel holds paint.
    bool HasPaint() const;

    static constexpr int MAX_HISTORY_COUNT = 5;
    static constexpr double SAVE_INTERVAL = 0.1;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnMouseMove(Vec2 point);
    void AddCurvePoint(Vec2 point);
    void DrawBrush(Vec2 at, float scale);
    void Stamp(Vec2 at, float radius);
    void Erase(Vec2 from, Vec2 to, bool firstMove);
    void ErasePoint(Vec2 at);
    void Touch(int top, int bottom);
    void Flush();

    PaintStatus status = PaintStatus::NONE;
    PaintStatus oldStatus = PaintStatus::PAINTING;
    PenShape penShape = PenShape::Pen;
    PaperBrush brush;
    Color drawColor = kWhite;

    /// Of a stroke's first three points; along its curve, `brushStartScale`, the tool's own.
    float brushScale = 0.8f;
    float brushStartScale = 1;
    float minGap = 2;
    float maxGap = 5;
    float minScale = 1;
    float maxScale = 2.5f;
    float eraseSize = 40;
    float eraseRadius = 1600;

    std::array<Vec2, 4> positionArray1{};
    int positionIndex = 0;
    bool hasStart = false;
    Vec2 startPosition{0};
    Vec2 lastDrawPosition{0};
    bool isPressing = false;

    int rawWidthInt = 0;
    int rawHeightInt = 0;
    Bitmap paint;
    Bitmap beforeStroke;
    /// 255 where paint may land, 0 where it may not.
    std::vector<std::uint8_t> mask;
    std::shared_ptr<Texture> shown;
    Ref<Image> raw;
    int dirtyTop = 0;
    int dirtyBottom = 0;

    /// The stickers of its part as they stand; hidden ones leave the part's list.
    std::vector<HistoryStickerData> CreateStickerSnapshot();
    std::vector<HistoryStickerData> Step(std::vector<HistoryItem>& from, std::vector<HistoryItem>& to);

    std::vector<HistoryItem> historyList;
    std::vector<HistoryItem> redoList;
    double lastSaveTime = -1;
};

}  // namespace mibbo::games::colouring
