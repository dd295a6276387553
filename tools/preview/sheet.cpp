/*
 * Lays panels out on one paper-coloured bitmap. Compose captions a panel's cells and puts its
 * title above them, and ComposeSheet arranges the finished panels. Both levels share Flow, which
 * wraps pieces into lines as text is wrapped, differing only in the gap.
 */
#include "preview/sheet.h"

#include "engine/core/palette.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace mibbo::preview {
namespace {

constexpr int kWidestLine = 2000;
constexpr int kLabelHeight = 22;
constexpr int kEmPixels = 15;
constexpr int kCellGap = 2;
constexpr int kPanelGap = 10;
const Pixel kPaper = ToPixel(Palette::kWhite);
const Pixel kInk = ToPixel(Palette::kInk);

Bitmap Label(const std::string& text) {
    constexpr int kBaseline = 16;
    Bitmap label(kWidestLine, kLabelHeight);
    float pen = 3;
    for (const ShapedGlyph& glyph : Fonts::Shape(DecodeUtf8(text))) {
        const GlyphBitmap ink = Fonts::Rasterise(glyph.face, glyph.index, kEmPixels, 0);
        Bitmap letter(ink.width, ink.height, kInk);
        // The letter is solid ink; its coverage becomes the alpha, so Overlay blends the edges
        // smoothly into what lies below.
        for (std::size_t i = 0; i < letter.pixels.size(); ++i) letter.pixels[i][3] = ink.coverage[i];
        label.Overlay(letter, static_cast<int>(std::lround(pen)) + ink.left, kBaseline - ink.top);
        // Advances are in ems, so 0.6 moves the pen 9 pixels. It stays fractional, and only the
        // drawing position is rounded, so errors do not add up.
        pen += glyph.advance * kEmPixels;
    }
    return label.Cropped(0, 0, static_cast<int>(pen) + 3, kLabelHeight);
}

Bitmap Flow(const std::vector<Bitmap>& pieces, int gap) {
    std::vector<IVec2> places;
    IVec2 pen{0};
    IVec2 size{1};
    for (const Bitmap& piece : pieces) {
        // A new line starts below the tallest piece so far. Pieces 1200 and 900 wide do not share
        // a line, as 1210 + 900 passes 2000. The test on pen.x lets an overwide piece stand alone
        // without an empty line before it.
        if (pen.x > 0 && pen.x + piece.width > kWidestLine) pen = {0, size.y + gap};
        places.push_back(pen);
        size = glm::max(size, pen + IVec2{piece.width, piece.height});
        pen.x += piece.width + gap;
    }
    Bitmap whole(size.x, size.y, kPaper);
    for (std::size_t i = 0; i < pieces.size(); ++i) whole.Overlay(pieces[i], places[i].x, places[i].y);
    return whole;
}

Bitmap Compose(const Panel& panel) {
    std::vector<Bitmap> cells;
    for (const Panel::Cell& cell : panel.cells) {
        cells.push_back(cell.picture);
        // The caption covers the cell's lowest 22 rows and adds no height.
        cells.back().Overlay(Label(cell.caption), 0, cell.picture.height - kLabelHeight);
    }
    const Bitmap body = Flow(cells, kCellGap);
    const Bitmap title = Label(panel.title);
    Bitmap whole(std::max(body.width, title.width), kLabelHeight + body.height, kPaper);
    whole.Overlay(title, 0, 0);
    whole.Overlay(body, 0, kLabelHeight);
    return whole;
}

}  // namespace

Bitmap ComposeSheet(const std::vector<Panel>& panels) {
    std::vector<Bitmap> pieces;
    for (const Panel& panel : panels) pieces.push_back(Compose(panel));
    return Flow(pieces, kPanelGap);
}

}  // namespace mibbo::preview
