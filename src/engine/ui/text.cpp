/*
 * Sets, measures and paints text, and keeps localized text in step with the language. Shape turns
 * the string into shaped text, Block fits that to the rectangle, and Paint draws the resulting
 * glyphs from the atlas in up to three passes. Shaping, fitting and measuring are cached with the
 * inputs they came from, and are redone when a getter finds those inputs changed, so the public
 * fields can be set directly. LocalizedText simply writes the translated term into the Text beside
 * it.
 */
#include "engine/ui/text.h"

#include "engine/text/glyph_atlas.h"
#include "engine/text/terms.h"
#include "engine/ui/ui_painter.h"

namespace mibbo {
namespace {

/// Larger glyphs are stretched, so that one cannot fill a page of the atlas.
constexpr float kLargestEmPixels = 320;

}  // namespace

MIBBO_REGISTER(Text);
MIBBO_REGISTER(LocalizedText);

Text::Text() {
    color = Palette::kInk;
    // Keeps a label from catching touches meant for what lies under it.
    takesTouches = false;
}

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields("text", &Text::text);
    fields("size", &Text::size);
    fields("align", &Text::align);
    fields("wrap", &Text::wrap);
    fields("shrink", &Text::shrink);
    fields("minSize", &Text::minSize);
    fields("lineSpacing", &Text::lineSpacing);
    fields("balance", &Text::balance);
    fields("richText", &Text::richText);
    fields("outline", &Text::outline);
    fields("outlineColor", &Text::outlineColor);
    fields("shadow", &Text::shadow);
    fields("shadowColor", &Text::shadowColor);
}

void Text::Check() const {
    if (const std::string missing = Fonts::Undrawable(text); !missing.empty())
        throw DataError("no font draws " + missing);
}

void Text::Shape() const {
    const bool chinese = Terms::Language() == "zh";
    if (cache.text == text && cache.richText == richText && cache.chinese == chinese) return;
    // Replacing the whole cache also resets both stored settings. Their default box is zero, which
    // CurrentSetting never returns, so the next fit and the next measurement are worked out
    // afresh.
    cache = {text, richText, chinese, ShapedText(text, richText, chinese)};
}

// A side without a size counts as endless, so it neither wraps nor shrinks the text. The lower
// limit never exceeds the size: size 10 with minSize 12 gives 10, and without shrink both limits
// are the size itself.
Text::Setting Text::CurrentSetting() const {
    const Vec2 box = GetRect().Size();
    return {{box.x > 0 ? box.x : kInfinity, box.y > 0 ? box.y : kInfinity},
            size,
            shrink ? std::min(minSize, size) : size,
            lineSpacing,
            wrap,
            balance};
}

// The reference points into the cache, so a later call after a change overwrites what it shows.
const TextBlock& Text::Block() const {
    Shape();
    if (const Setting setting = CurrentSetting(); setting != cache.setFor) {
        cache.setFor = setting;
        cache.block = cache.shaped.SetToFit(setting.minSize, size, setting.box, wrap, lineSpacing, balance);
    }
    return cache.block;
}

Vec2 Text::PreferredSize() const {
    Shape();
    if (const Setting setting = CurrentSetting(); setting != cache.measuredFor) {
        cache.measuredFor = setting;
        // Set twice: once unbounded for the natural width, once at the rectangle's width for the
        // height. Neither shrinks, so a size taken from here does not depend on how the text is
        // squeezed at present.
        cache.preferredSize = {cache.shaped.Set(size, kInfinity, lineSpacing).size.x,
                               cache.shaped.Set(size, wrap ? setting.box.x : kInfinity, lineSpacing).size.y};
    }
    return cache.preferredSize;
}

TextBlock Text::SetAt(float width) const {
    Shape();
    return cache.shaped.Set(size, width, lineSpacing);
}

Rect Text::ShownRect() const {
    const Rect rect = GetRect().LocalRect();
    // The spare room is split by the alignment: a block of 120 by 40 in a rectangle of 200 by 100,
    // with align.min at (0.5, 0.5), starts 40 in and 30 up. Text that is too large spills out by
    // the same rule.
    const Vec2 corner = rect.Min() + (rect.Size() - Block().size) * align.min;
    return Rect::FromCorners(corner, corner + Block().size);
}

// Painted back to front. The shadow grows by the outline too, to match the outlined letters, and
// shadow and outline fade with the text's alpha: 0.5 turns a shadow of 0.35 into 0.175.
void Text::Paint(UiPainter& painter) const {
    const Color fade{1, 1, 1, color.a};
    if (shadow != Vec2{0}) PaintGlyphs(painter, shadow, outline, shadowColor * fade);
    if (outline > 0) PaintGlyphs(painter, Vec2{0}, outline, outlineColor * fade);
    PaintGlyphs(painter, Vec2{0}, 0, std::nullopt);
}

void Text::PaintGlyphs(UiPainter& painter, Vec2 offset, float grow, std::optional<Color> plainColor) const {
    const TextBlock& block = Block();
    const Rect shown = ShownRect();
    for (const TextLine& line : block.lines) {
        const Vec2 start = offset + Vec2(shown.x + (shown.width - line.width) * align.min.x, shown.Max().y);
        for (std::size_t i = line.glyphBegin; i < line.glyphEnd; ++i) {
            const PlacedGlyph& placed = block.glyphs[i];
            const float wantedPixels = placed.fontSize * painter.PixelsPerUnit();
            const float emPixels = glm::clamp(std::round(wantedPixels), 1.f, kLargestEmPixels);
            // The outline is given in units at the full size and scales with the glyph: 4 at size
            // 48 becomes 2 pixels for an em of 24, so shrunken text gets a thinner outline.
            const AtlasGlyph glyph = GlyphAtlas::Find(placed.face, placed.index, static_cast<int>(emPixels),
                                                      grow / size * emPixels);
            if (!glyph.page) continue;
            // Texel for pixel where that is less than a pixel off, since stretching blurs.
            const float unitsPerTexel = std::abs(wantedPixels - emPixels) <= 0.5f
                                            ? 1 / painter.PixelsPerUnit()
                                            : placed.fontSize / emPixels;
            const Vec2 pen = start + placed.pen;
            // Snapping sideways too would make the gaps between small letters uneven.
            const Vec2 origin(pen.x, painter.SnapToPixel(pen).y);
            // A colour from the text itself replaces the component's, but still fades with its
            // alpha. Shadow and outline passes override both through plainColor.
            const Color own = placed.color ? *placed.color * Color{1, 1, 1, color.a} : color;
            painter.AddQuad(glyph.page,
                            Rect::FromCorners(origin + glyph.pixels.Min() * unitsPerTexel,
                                              origin + glyph.pixels.Max() * unitsPerTexel),
                            glyph.uvBottomLeft, glyph.uvTopRight, plainColor.value_or(own));
        }
    }
}

void LocalizedText::Describe(Fields<LocalizedText>& fields) {
    fields("term", &LocalizedText::term).Required();
}

void LocalizedText::SetTerm(std::string newTerm) {
    term = std::move(newTerm);
    Show();
}

void LocalizedText::Check() const {
    if (!Object().Find<Text>()) throw DataError("LocalizedText needs a Text on its object");
    // An empty term is allowed; Show then leaves the Text as it is.
    if (!term.empty() && !Terms::IsBaked(term)) throw DataError("there is no term '" + term + "'");
}

void LocalizedText::OnEnable() {
    Terms::LanguageChanged().Connect(this, &LocalizedText::Show);
    // Catches up with a language change that happened while this was disabled and not connected.
    Show();
}

void LocalizedText::OnDisable() {
    Terms::LanguageChanged().Disconnect(this);
}

void LocalizedText::Show() {
    if (!term.empty()) Object().Get<Text>()->text = Terms::Translate(term);
}

}  // namespace mibbo
