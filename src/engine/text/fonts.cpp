/*
 * Turns characters into placed glyphs with HarfBuzz, and glyphs into coverage bitmaps with
 * FreeType. Shape cuts a text into runs of one face, as FaceFor chooses them, and hands each run
 * to ShapeRun; the face and index in its result are what Rasterise takes later. All of it works on
 * one shared Typeface, which opens fonts on demand and remembers which face draws a character. The
 * public functions hold its mutex while they use it, and the helpers expect it to be held already.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>
#include <ft2build.h>
#include <hb.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <unordered_map>

#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/text/utf8.h"

namespace mibbo {
namespace {

/// Ems added to the stems of the lighter faces, so that mixed scripts look equally bold.
constexpr std::array<float, 4> kExtraWeight = {0.008f, 0.036f, 0.024f, 0.026f};

// A library handle with its release function as the deleter. A null handle is not released.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// One font file as both libraries see it. Both handles are null until Typeface::Open fills them.
struct OpenFace {
    Owned<FT_FaceRec, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

// Characters that may be without ink. Draws accepts an empty outline for these alone, and Shape
// reports no fault when no face has them.
bool IsBlank(char32_t c) {
    return c <= U' ' || c == 0xa0 || c == 0x3000 || (c >= 0x2000 && c <= 0x200d) || c == 0xfe0f;
}

// Kana lie below this range, so they keep to the usual order of faces in Chinese text too.
bool IsHan(char32_t c) {
    return c >= 0x3400 && c <= 0x9fff;
}

bool IsHangul(char32_t c) {
    return (c >= 0xac00 && c <= 0xd7a3) || (c >= 0x3130 && c <= 0x318f);
}

// The open fonts and the choice of a face for each character. The methods do no locking of their
// own.
class Typeface final {
public:
    // Taken by the callers before they use the rest. It is not recursive, so nothing called while
    // it is held may lock it again. It also covers each face's glyph slot, which the next load
    // overwrites.
    std::mutex mutex;

    Typeface() {
        FT_Library opened = nullptr;
        if (FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType did not start");
        library.reset(opened);
    }

    FT_Library Library() const { return library.get(); }

    // Opens a face on first use. `outlines` is set after the file has been read, so when that
    // throws, the face still counts as closed and the next call tries again.
    OpenFace& Open(Face face) {
        OpenFace& open = faces[static_cast<size_t>(face)];
        if (open.outlines) return open;
        std::filesystem::path file = Fonts::kInstalledFiles[static_cast<size_t>(face)];
        const std::filesystem::path shipped =
            Application::RootFolder() / "share/mibbo/fonts" / file.filename();
        if (exists(shipped)) file = shipped;
        FT_Face outlines = nullptr;
        // Index 0 takes the first font of the file, which matters for a .ttc, a collection. The
        // same index goes to HarfBuzz below, so that glyph indexes mean the same to both
        // libraries.
        if (FT_New_Face(library.get(), file.c_str(), 0, &outlines) != 0) {
            throw std::runtime_error(fmt::format("cannot read the font {}", file.string()));
        }
        open.outlines.reset(outlines);
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), 0));
        // HarfBuzz objects count their references: the font keeps the face and the face keeps the
        // blob, so the two local handles may go. No scale is set, so positions come out in font
        // units, which ShapeRun turns into ems.
        open.shaper.reset(hb_font_create(tables.get()));
        return open;
    }

    std::optional<Face> FaceFor(char32_t character, bool chinese) {
        // Answered before the cache is touched, as the cache holds the choice for text that is not
        // Chinese. One character can thus have two faces, depending on `chinese`.
        if (chinese && IsHan(character) && Draws(Face::LastResort, character)) return Face::LastResort;
        // The new entry starts out empty and stays so when no face draws the character, so a
        // failed search is remembered too.
        const auto [entry, isNew] = chosen.try_emplace(character);
        if (!isNew) return entry->second;
        for (const Face face : {Face::Latin, Face::Japanese, Face::Korean, Face::LastResort}) {
            if (face == Face::Japanese && IsHangul(character)) continue;  // Spares opening it.
            if (Draws(face, character)) return entry->second = face;
        }
        return std::nullopt;
    }

private:
    bool Draws(Face face, char32_t character) {
        FT_Face outlines = Open(face).outlines.get();
        // Index 0 is the font's glyph for a missing character. FT_LOAD_NO_SCALE gives the outline
        // in font units, so no pixel size has to be set first.
        const FT_UInt index = FT_Get_Char_Index(outlines, character);
        if (index == 0 || FT_Load_Glyph(outlines, index, FT_LOAD_NO_SCALE) != 0) return false;
        return IsBlank(character) || outlines->glyph->outline.n_contours > 0;
    }

    // Declared before `faces` and so destroyed after them: FT_Done_FreeType frees the faces still
    // open, and releasing them again afterwards would touch freed memory.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    std::array<OpenFace, 4> faces;
    std::unordered_map<char32_t, std::optional<Face>> chosen;
};

// Built at the first call, once even when several threads make it together.
Typeface& TheTypeface() {
    static Typeface typeface;
    return typeface;
}

// Appends the glyphs of text[begin, end), all drawn by `face`.
void ShapeRun(std::u32string_view text, size_t begin, size_t end, Face face,
              std::vector<ShapedGlyph>& glyphs) {
    const OpenFace& open = TheTypeface().Open(face);
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // The cluster is the index in the whole text, not in the run: a run that begins at 5 gives
    // clusters from 5 on, so a caller can look up the character of any glyph.
    for (size_t i = begin; i < end; ++i) hb_buffer_add(buffer.get(), text[i], static_cast<unsigned>(i));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, here the script and the language. The direction set above
    // stays.
    hb_buffer_guess_segment_properties(buffer.get());
    // Children who are learning their letters should see an f and an i, not a ligature.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(open.shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // With 1000 units to the em, an advance of 600 becomes 0.6 em.
    const float emsPerUnit = 1.0f / static_cast<float>(open.outlines->units_per_EM);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({face, infos[i].codepoint, infos[i].cluster,
                          static_cast<float>(positions[i].x_advance) * emsPerUnit,
                          static_cast<float>(positions[i].x_offset) * emsPerUnit,
                          static_cast<float>(positions[i].y_offset) * emsPerUnit});
    }
}

// FreeType's 26.6 fixed point, in 64ths of a pixel, cut towards zero: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return static_cast<FT_Pos>(pixels * 64);
}

}  // namespace

bool Fonts::CanDraw(char32_t character) {
    const std::scoped_lock lock(TheTypeface().mutex);
    return IsBlank(character) || TheTypeface().FaceFor(character, false).has_value();
}

// Takes no lock, since CanDraw takes it for each character. A character that occurs twice is
// listed twice.
std::string Fonts::Undrawable(std::string_view text) {
    std::string list;
    for (const char32_t character : DecodeUtf8(text)) {
        if (CanDraw(character)) continue;
        list += fmt::format("{}'{}' (U+{:04X})", list.empty() ? "" : ", ", EncodeUtf8({&character, 1}),
                            static_cast<uint32_t>(character));
    }
    return list;
}

// Each pass takes the face of the character at `begin` and stretches the run while the face stays
// the same. If Latin draws "ab" and Korean the syllable after it, two runs are shaped. Shaping
// does not reach across the edge of a run, so there is no kerning there.
std::vector<ShapedGlyph> Fonts::Shape(std::u32string_view text, bool chinese) {
    Typeface& typeface = TheTypeface();
    const std::scoped_lock lock(typeface.mutex);
    std::vector<ShapedGlyph> glyphs;
    for (size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const std::optional<Face> face = typeface.FaceFor(text[begin], chinese);
        end = begin + 1;
        if (!face) {
            if (!IsBlank(text[begin])) {
                Faults::Report(fmt::format("no font draws U+{:04X}", static_cast<uint32_t>(text[begin])));
            }
            continue;
        }
        while (end < text.size() && typeface.FaceFor(text[end], chinese) == face) ++end;
        ShapeRun(text, begin, end, *face, glyphs);
    }
    return glyphs;
}

// Gives an empty bitmap for a glyph that has no ink or cannot be loaded or rendered.
GlyphBitmap Fonts::Rasterise(Face face, uint32_t index, int emPixels, float growPixels) {
    Typeface& typeface = TheTypeface();
    const std::scoped_lock lock(typeface.mutex);
    FT_Face outlines = typeface.Open(face).outlines.get();
    FT_Set_Pixel_Sizes(outlines, 0, static_cast<FT_UInt>(emPixels));
    // Without hinting the shape stays true to the advances, which are unhinted too. Embedded
    // bitmaps are refused because the steps below need an outline to work on.
    if (FT_Load_Glyph(outlines, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    FT_Outline& outline = outlines->glyph->outline;
    if (outline.n_contours == 0) return {};
    // At 50 pixels to the em, the Japanese face gets 0.036 * 50 = 1.8 pixels, or 115 in fixed
    // point.
    const FT_Pos weight = ToFixed(kExtraWeight[static_cast<size_t>(face)] * static_cast<float>(emPixels));
    FT_Outline_Embolden(&outline, weight);
    // Emboldening grows the outline to the right and upwards; half the weight back centres it
    // again.
    FT_Outline_Translate(&outline, -weight / 2, -weight / 2);

    FT_Glyph glyph = nullptr;
    // Copies the outline out of the face's slot, so that the stroker can replace it.
    if (FT_Get_Glyph(outlines->glyph, &glyph) != 0) return {};
    FT_Stroker stroker = nullptr;
    if (growPixels > 0 && FT_Stroker_New(typeface.Library(), &stroker) == 0) {
        FT_Stroker_Set(stroker, ToFixed(growPixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Keeps the outer border alone, which fills to a silhouette `growPixels` larger all round,
        // and frees the glyph that it replaces.
        FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
        FT_Stroker_Done(stroker);
    }
    // Success swaps `glyph` for a bitmap glyph and frees the outline; failure leaves the outline
    // in place. Ownership is therefore taken afterwards, and frees whichever is there.
    const FT_Error error = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1);
    const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
    if (error != 0) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    GlyphBitmap bitmap{
        static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top, {}};
    for (int row = 0; row < bitmap.height; ++row) {
        // `pitch` is the distance between rows and can exceed the width. Copying row by row packs
        // them, as Atlas::Store expects.
        std::copy_n(drawn.bitmap.buffer + row * drawn.bitmap.pitch, bitmap.width,
                    std::back_inserter(bitmap.coverage));
    }
    return bitmap;
}

}  // namespace mibbo
