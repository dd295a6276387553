/*
 * Checks one sheet of paint, and the part that owns such a sheet, pixel by pixel and without the
 * game around them. A test makes a paper with a given shape, strokes it through BeginStroke, Move
 * and EndStroke, and reads the paint texture back. Strokes are given from the centre of the paper
 * but pixels are read from its corner, so (0, 0) in a stroke is pixel (20, 20) here. Snapshots
 * depend on the clock, so tests of the history run time between them.
 */
#include <gmock/gmock.h>

#include "engine/render/picture.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "games/colouring/draw_part.h"
#include "games/colouring/paper.h"
#include "support/engine_test.h"

namespace mibbo::games::colouring {
namespace {

constexpr int kSide = 40;

/// A part drawn on its left half only, with a faint seam down the middle that must take no paint.
Bitmap LeftHalf() {
    // Columns 0 to 19 are opaque, column 20 has an alpha of 20 out of 255, and the rest stay
    // clear.
    Bitmap shape(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide / 2; ++x) shape.At(x, y) = {255, 255, 255, 255};
        shape.At(kSide / 2, y) = {255, 255, 255, 20};
    }
    return shape;
}

Bitmap Whole() {
    return Bitmap(kSide, kSide, Pixel{255, 255, 255, 255});
}

class PaperTest : public EngineTest {
protected:
    Paper& MakePaper(const Bitmap& shape) {
        SceneObject& sheet = SceneObject::Create("paper0");
        sheet.Add<Image>();
        Paper& paper = sheet.Add<Paper>();
        paper.InitWithSize(kSide, kSide, shape);
        paper.SetDrawBrush({.radius = 4, .hardness = 1, .opacity = 1});
        paper.SliderValueChange(1);
        paper.SetDrawColor(Color{1, 0, 0, 1});
        return paper;
    }

    /// A stroke along the row through the middle, in the paper's pixels from its centre.
    static void Stroke(Paper& paper, float fromX, float toX, float y = 0) {
        // Stamps at every second pixel; with fromX equal to toX it makes a single stamp. It takes
        // no snapshot, so a test that wants to undo has to call SaveToHistory first.
        paper.BeginStroke();
        for (float x = fromX; x <= toX; x += 2) paper.Move({x, y});
        paper.EndStroke();
    }

    static int Alpha(const Paper& paper, int x, int y) { return paper.GetPaintTexture().At(x, y)[3]; }
};

TEST_F(PaperTest, PaintLandsOnlyWhereThePartIsDrawn) {
    Paper& paper = MakePaper(LeftHalf());
    EXPECT_TRUE(paper.Covers({-10, 0}));
    EXPECT_FALSE(paper.Covers({10, 0}));
    // Half a pixel right of the centre falls in column 20, the seam, where 20 / 255 is about 0.08.
    EXPECT_FALSE(paper.Covers({0.5f, 0})) << "a pixel under a tenth opaque is outside the lines";

    Stroke(paper, -18, 18);
    EXPECT_GT(Alpha(paper, 8, kSide / 2), 200);
    EXPECT_EQ(paper.GetPaintTexture().At(8, kSide / 2)[0], 255);
    for (int x = kSide / 2; x < kSide; ++x) EXPECT_EQ(Alpha(paper, x, kSide / 2), 0) << "column " << x;
    // Row 2 lies 18 pixels from the stroke's row, far beyond the brush radius of 4.
    EXPECT_EQ(Alpha(paper, 8, 2), 0) << "the stroke is only as wide as its stamp";
}

TEST_F(PaperTest, TheEraserClearsItsCircleAndSoftensItsRim) {
    Paper& paper = MakePaper(Whole());
    paper.SetDrawBrush({.radius = 30, .hardness = 1, .opacity = 1});
    // One stamp of radius 30 is enough to make all the pixels read below opaque.
    Stroke(paper, 4, 4);
    ASSERT_EQ(Alpha(paper, 20, 20), 255);

    // Setting a size for the eraser also switches the paper to erasing.
    paper.SetEraserSize(10);
    EXPECT_EQ(paper.Status(), PaintStatus::ERASING);
    paper.BeginStroke();
    paper.Move({0, 0});
    paper.EndStroke();
    // With a radius of 10 the squared radius is 100. Pixel 27 is 7 away, and 49 is under 70, so it
    // is cleared. Pixel 29 is 9 away, and 81 lies between 70 and 100, so it is only thinned. Pixel
    // 32 is 12 away and untouched.
    EXPECT_EQ(Alpha(paper, 20, 20), 0);
    EXPECT_EQ(Alpha(paper, 27, 20), 0) << "within 0.7 of the squared radius all goes";
    const int rim = Alpha(paper, 29, 20);
    EXPECT_GT(rim, 0);
    EXPECT_LT(rim, 255);
    EXPECT_EQ(Alpha(paper, 32, 20), 255);

    // Colour again paints again.
    paper.SetDrawColor(Color{0, 0, 1, 1});
    EXPECT_EQ(paper.Status(), PaintStatus::PAINTING);
}

TEST_F(PaperTest, UndoStepsBackAStrokeAndRedoBringsItAgain) {
    Paper& paper = MakePaper(Whole());
    paper.SaveToHistory();
    Stroke(paper, -10, 10);
    const Bitmap afterFirst = paper.GetPaintTexture();
    // Without this pause the second snapshot would fall within a tenth of a second of the first
    // and be dropped, and one undo would take back both strokes.
    RunFor(0.2);
    paper.SaveToHistory();
    Stroke(paper, -10, 10, 12);

    paper.Undo();
    EXPECT_EQ(paper.GetPaintTexture().pixels, afterFirst.pixels);
    paper.Undo();
    EXPECT_FALSE(paper.HasPaint());
    paper.Redo();
    EXPECT_EQ(paper.GetPaintTexture().pixels, afterFirst.pixels);
}

TEST_F(PaperTest, HistoryHoldsFiveSnapshotsAndRedoFour) {
    Paper& paper = MakePaper(Whole());
    paper.SaveToHistory();
    paper.SaveToHistory();
    EXPECT_EQ(paper.HistoryCount(), 1) << "two snapshots within a tenth of a second are one";
    // Seven snapshots are taken in all, counting the one above, and the count stops at the limit.
    for (int stroke = 0; stroke < 6; ++stroke) {
        RunFor(0.2);
        paper.SaveToHistory();
    }
    EXPECT_EQ(paper.HistoryCount(), Paper::MAX_HISTORY_COUNT);
    for (int undo = 0; undo < 5; ++undo) paper.Undo();
    EXPECT_EQ(paper.HistoryCount(), 0);
    // Five undos offer five states to redo, but that list holds four, so one of them is lost.
    EXPECT_EQ(paper.RedoCount(), 4);
    paper.Undo();
    EXPECT_EQ(paper.RedoCount(), 4) << "an undo with nothing to undo does nothing";

    RunFor(0.2);
    paper.SaveToHistory();
    EXPECT_EQ(paper.RedoCount(), 0) << "a new stroke forgets what could be redone";
}

TEST_F(PaperTest, AClosedPaperTakesNoStroke) {
    Paper& paper = MakePaper(Whole());
    paper.ClosePaper();
    Stroke(paper, -10, 10);
    EXPECT_FALSE(paper.HasPaint());
    paper.OpenPaper();
    Stroke(paper, -10, 10);
    EXPECT_TRUE(paper.HasPaint());
}

TEST_F(PaperTest, AKeptPartHasItsPaintLaidIntoItsDrawing) {
    // A part of three pixels' width: grey and opaque, grey and half clear, and clear.
    Bitmap drawing(3, 1);
    drawing.At(0, 0) = {100, 100, 100, 255};
    drawing.At(1, 0) = {100, 100, 100, 128};
    drawing.At(2, 0) = {100, 100, 100, 0};
    SceneObject& part = SceneObject::Create("ear");
    part.Add<Image>(
        [&](Image& image) { image.picture = Picture::FromTexture(Texture::FromBitmap(drawing)); });
    DrawPart& drawPart = part.Add<DrawPart>();
    // The suffix is joined to the object's name to make the name the part is saved under: "ear"
    // and "left" give "ear_left".
    drawPart.suffix = "left";
    drawPart.AddPaper(0);

    Bitmap paint(3, 1);
    paint.At(0, 0) = {200, 0, 0, 128};
    paint.At(2, 0) = {0, 0, 200, 255};
    drawPart.GetPaper()->NewCreateTex(paint);
    const Bitmap kept = drawPart.GetClipTex();
    // An alpha of 128 is about a half, so red is (200 + 100) / 2 = 150 and the other two are (0 +
    // 100) / 2 = 50.
    EXPECT_EQ(kept.At(0, 0), (Pixel{150, 50, 50, 255})) << "half-clear paint is the average of the two";
    EXPECT_EQ(kept.At(1, 0), (Pixel{103, 103, 103, 255}))
        << "unpainted, the drawing turns opaque and greys by paint";
    EXPECT_EQ(kept.At(2, 0)[3], 0) << "paint never shows outside the drawing";
    EXPECT_EQ(drawPart.SavedName(), "ear_left");
}

}  // namespace
}  // namespace mibbo::games::colouring
