#pragma once

#include <string>

#include "engine/core/palette.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace mibbo {

/// Words in the app's typeface, in any of its scripts. By default they are centred, wrap, and shrink as far
/// as they must to fit the rectangle. In a rectangle without a size they do neither.
class Text final : public Graphic {
public:
    Text();
    static void Describe(Fields<Text>& fields);

    /// The width of its longest paragraph, and its height when wrapped to the rectangle, at `size`.
    Vec2 PreferredSize() const override;
    /// Its lines as they would be set at `size` to this width, whatever its rectangle.
    TextBlock SetAt(float width) const;
    /// The box around the lines as they show, in the object's own space.
    Rect ShownRect() const;
    void Paint(UiPainter& painter) const override;
    void Check() const override;

    std::string text;
    float size = 48;
    /// Where the lines lie in the rectangle: a point, written as an anchor is ("left", "top-right").
    Anchor align;
    bool wrap = true;
    bool shrink = true;
    float minSize = 12;
    float lineSpacing = 1;
    /// Evens out the lengths of wrapped lines, as for a title, in place of filling each line in turn.
    bool balance = false;
    /// Obeys the tags of `StyledText`.
    bool richText = true;
    /// In units, at `size`.
    float outline = 0;
    Color outlineColor = kWhite;
    Vec2 shadow{0};
    Color shadowColor = Palette::kShade.WithAlpha(0.35f);

private:
    struct Setting {
        Vec2 box{0};
        float size = 0;
        float minSize = 0;
        float lineSpacing = 0;
        bool wrap = false;
        bool balance = false;
        bool operator==(const Setting&) const = default;
    };
    /// What was last worked out, and from what.
    struct Cache {
        std::string text;
        bool richText = false;
        bool chinese = false;
        ShapedText shaped;
        Setting setFor;
        TextBlock block;
        Setting measuredFor;
        Vec2 preferredSize{0};
    };

    void Shape() const;
    Setting CurrentSetting() const;
    const TextBlock& Block() const;
    void PaintGlyphs(UiPainter& painter, Vec2 offset, float grow, std::optional<Color> plainColor) const;

    mutable Cache cache;
};

/// Keeps the `Text` of its object showing a term, in the current language.
class LocalizedText final : public Component {
public:
    static void Describe(Fields<LocalizedText>& fields);

    const std::string& Term() const { return term; }
    void SetTerm(std::string newTerm);
    void Check() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    std::string term;
};

}  // namespace mibbo
