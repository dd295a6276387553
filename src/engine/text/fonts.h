#pragma once

// The app's typeface: four font files that together draw Latin, Hangul, kana and Han.
//
// - A character is drawn by the first face that has ink for it. A face that maps it to an empty
//   outline is passed over, as the Korean one does with thousands of syllables.
// - A face's file is mapped into memory when a character first needs it.
// - Lengths are in ems unless named otherwise. Safe to call from any thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo {

enum class Face : uint8_t { Latin, Japanese, Korean, LastResort };

struct ShapedGlyph {
    Face face = Face::Latin;
    uint32_t index = 0;    ///< Within the face.
    uint32_t cluster = 0;  ///< The first character that it stands for.
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// Coverage, top row first. `left` and `top` lead from the pen to the first pixel, Y up.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class Fonts final {
public:
    /// Where Debian installs the faces, in the order of `Face`. The baker copies them to
    /// share/mibbo/fonts/, which is looked in first.
    static constexpr std::array<std::string_view, 4> kInstalledFiles = {
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
        "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf",
        "/usr/share/fonts/truetype/nanum/NanumSquareRoundB.ttf",
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    };

    static bool CanDraw(char32_t character);
    /// The characters of a UTF-8 text that no face draws, listed for a message; empty when all is well.
    static std::string Undrawable(std::string_view text);

    /// Left to right. A character that no face draws is a fault, and takes no room. `chinese` draws all
    /// Han from the last resort: the Japanese face has only some of the simplified forms.
    static std::vector<ShapedGlyph> Shape(std::u32string_view text, bool chinese = false);

    /// `growPixels` fattens the glyph on every side, for an outline.
    static GlyphBitmap Rasterise(Face face, uint32_t index, int emPixels, float growPixels);
};

}  // namespace mibbo
