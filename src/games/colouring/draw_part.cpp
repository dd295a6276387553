/*
 * Gives a part of the animal its paint sheet, maps screen points onto that sheet, and merges
 * drawing and paint into one picture. AddPaper comes first: it keeps a bitmap of the drawing and
 * creates the paper, and until then no point hits the part. Hit tests go through PaperPoint into
 * the paper's pixels, while GetClipTex hands the kept drawing and the current paint to Compose.
 */
#include "games/colouring/draw_part.h"

#include <array>
#include <cmath>

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "games/colouring/paper.h"

namespace mibbo::games::colouring {

namespace {

constexpr std::uint8_t kClear = 3;    // below this the drawing or the paint counts as absent
constexpr std::uint8_t kSolid = 242;  // paint this opaque replaces the drawing outright
constexpr float kEdgeGreying = 0.1f;  // an unpainted pixel beside paint is nudged this far toward grey

}  // namespace

MIBBO_REGISTER(DrawPart);

void DrawPart::Describe(Fields<DrawPart>& fields) {
    fields("layer", &DrawPart::layer);
    fields("suffix", &DrawPart::suffix);
}

// An empty bitmap stands for a part without a picture; AddPaper then falls back to the rectangle's
// size.
Bitmap DrawPart::Shape() const {
    const Ref<Image> image = Object().Get<Image>();
    if (!image || !image->picture) return {};
    return image->picture->ToBitmap();
}

void DrawPart::AddPaper(int index) {
    // A second call must not replace the sheet, or the paint and history already on it would be
    // lost to this part.
    if (paper) return;
    SceneObject& sheet = SceneObject::Create("paper" + std::to_string(index), &Object());
    sheet.SetTag("Part");
    sheet.Add<UiRect>().FillParent();
    // The sheet covers the whole part, so its image is kept from taking touches itself.
    sheet.Add<Image>([](Image& image) { image.takesTouches = false; });
    Paper& made = sheet.Add<Paper>();
    drawing = Shape();
    const Vec2 size = GetRect().Size();
    // Each dimension comes from the drawing if it has one, so that paint and drawing match pixel
    // for pixel, as Compose needs.
    made.InitWithSize(drawing.width > 0 ? drawing.width : static_cast<int>(size.x),
                      drawing.height > 0 ? drawing.height : static_cast<int>(size.y), drawing);
    made.SetStatus(PaintStatus::PAINTING);
    made.SliderValueChange(2.5f);
    paper = &made;
}

std::optional<Vec2> DrawPart::PaperPoint(Vec2 screenPoint) const {
    const Ref<UiRect> rect = Object().Get<UiRect>();
    if (!rect || !paper) return std::nullopt;
    const std::optional<Vec2> local = rect->ScreenToLocal(screenPoint);
    if (!local) return std::nullopt;
    const Vec2 size = rect->Size();
    // An empty rectangle has no scale to the paper, and the division below would be by zero.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    // The paper may hold more or fewer pixels than the rectangle has units.
    const Bitmap& paint = paper->GetPaintTexture();
    // With a rectangle 400 units wide and a paper of 800 pixels, a local x of 100 becomes pixel
    // 200.
    return *local * Vec2{static_cast<float>(paint.width) / size.x, static_cast<float>(paint.height) / size.y};
}

bool DrawPart::IsUnder(Vec2 screenPoint) const {
    const std::optional<Vec2> point = PaperPoint(screenPoint);
    return point && paper->Covers(*point);
}

Bitmap DrawPart::GetClipTex() const {
    if (!paper) return drawing;
    return Compose(drawing, paper->GetPaintTexture());
}

// Works pixel by pixel in the drawing's size. If the sizes differ or the drawing is empty, the
// drawing comes back without any paint.
Bitmap DrawPart::Compose(const Bitmap& base, const Bitmap& paint) {
    if (base.width == 0 || paint.width != base.width || paint.height != base.height) return base;

    const auto painted = [&](int x, int y) { return paint.At(x, y)[3] > kClear; };
    Bitmap result(base.width, base.height);
    for (int y = 0; y < base.height; ++y) {
        for (int x = 0; x < base.width; ++x) {
            const Pixel& drawn = base.At(x, y);
            const Pixel& laid = paint.At(x, y);
            Pixel& out = result.At(x, y);
            // Outside the drawing's shape the result pixel is left as created, so paint that
            // strays there is not copied.
            if (drawn[3] < kClear) continue;
            if (laid[3] > kClear) {
                if (laid[3] >= kSolid) {
                    out = laid;
                    continue;
                }
                // Thinner paint is mixed by its opacity: at alpha 128 the share is about 0.5, so a
                // drawn 200 under a laid 100 gives 150. The result keeps the higher of the two
                // alphas.
                const float share = laid[3] / 255.f;
                for (int c = 0; c < 3; ++c) {
                    out[c] = static_cast<std::uint8_t>(std::lround(drawn[c] + (laid[c] - drawn[c]) * share));
                }
                out[3] = std::max(drawn[3], laid[3]);
                continue;
            }
            out = drawn;
            // Unpainted drawing comes out fully opaque, even where its own edge was half
            // transparent.
            out[3] = 255;
            static constexpr std::array<std::array<int, 2>, 8> kNeighbours{
                {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};
            // Diagonal neighbours count too, and the bounds test comes before the paint is read. A
            // black channel goes from 0 to 13 and a white one from 255 to 242. The break after the
            // first painted neighbour keeps this to one nudge, however many others are painted.
            for (const auto& [dx, dy] : kNeighbours) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= base.width || ny >= base.height || !painted(nx, ny)) continue;
                for (int c = 0; c < 3; ++c) {
                    out[c] =
                        static_cast<std::uint8_t>(std::lround(out[c] + (127.5f - out[c]) * kEdgeGreying));
                }
                break;
            }
        }
    }
    return result;
}

// A part called wing with the suffix b is saved as wing_b; without a suffix the object's name is
// used alone.
std::string DrawPart::SavedName() const {
    return suffix.empty() ? Object().Name() : Object().Name() + "_" + suffix;
}

}  // namespace mibbo::games::colouring
