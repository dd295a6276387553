/*
 * Checks the way from a string to lines of glyphs: decoding, markup, choice of face, line breaking
 * and fitting to a box. A text is shaped once, then set at a size within a width, and the glyphs
 * of each line are counted. That width is mostly measured from a sample text by the same code.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/text/rich_text.h"
#include "engine/text/utf8.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

using TextLayoutTest = EngineTest;

// Spaces are not counted: "one two" on a line gives 6, and an empty line gives 0.
std::vector<std::size_t> GlyphsPerLine(const TextBlock& block) {
    std::vector<std::size_t> counts;
    for (const TextLine& line : block.lines) counts.push_back(line.glyphEnd - line.glyphBegin);
    return counts;
}

// Size 10 must match the size the cases are set at, or the room would not be the sample's.
float WidthOf(std::string_view text) {
    return ShapedText(text).Set(10, kInfinity).size.x;
}

// Korean moves down whole words, while Japanese may break between characters, though not before a
// full stop or a small kana: 保存した。はい in the room of 保存した breaks after three, taking た down with
// the stop. Zero room still puts one glyph on each line.
TEST_F(TextLayoutTest, BreaksEachScriptWhereItsReadersExpect) {
    const struct {
        std::string_view text;
        std::string_view roomFor;
        std::vector<std::size_t> lines;
    } cases[] = {
        {"one two three", "one two th", {6, 5}},
        {"one two three", "one two", {6, 5}},
        {"사진을 저장했어요", "사진을 저장했", {3, 5}},
        {"2027.03.10 미보의 정원", "2027.03.10 미보", {10, 5}},
        {"(알림)은 Mibbo의 3개", "(알림)은 Mibbo", {5, 8}},
        {"de 2-3 años", "de 2-", {2, 3, 4}},
        {"写真を保存した", "写真を保", {4, 3}},
        {"保存した。はい", "保存した", {3, 4}},
        {"おもちゃ", "おもち", {2, 2}},
        {"mmmmm", "mm", {2, 2, 1}},
        {"a\n\nb", "wide enough", {1, 0, 1}},
        {"ab", "", {1, 1}},
    };
    for (const auto& [text, roomFor, lines] : cases) {
        EXPECT_EQ(GlyphsPerLine(ShapedText(text).Set(10, WidthOf(roomFor))), lines) << text;
    }
}

// The box is three times the word's width at size 10, so about 30 is the largest size that fits. A
// least size of 40 wins over the box, a greatest of 20 over the spare room.
TEST_F(TextLayoutTest, ShrinksRatherThanCutAWordButNotBelowTheLeastSize) {
    const ShapedText word("Descargar");
    const Vec2 box(WidthOf("Descargar") * 3, 500);
    const TextBlock fitted = word.SetToFit(5, 60, box, true);
    EXPECT_EQ(fitted.lines.size(), 1u);
    EXPECT_THAT(fitted.glyphs[0].fontSize, testing::AllOf(testing::Gt(27), testing::Le(30)));
    EXPECT_EQ(word.SetToFit(40, 60, box, true).glyphs[0].fontSize, 40);
    EXPECT_EQ(word.SetToFit(5, 20, box, true).glyphs[0].fontSize, 20);
}

// Greedy breaking leaves "four" alone, 11 glyphs and 4; balancing moves "three" down for 6 and 9.
// Least and greatest size are both 10, so only the breaks can differ.
TEST_F(TextLayoutTest, ABalancedTitleEvensItsLinesAtTheSameSizeAndCount) {
    const ShapedText title("one two three four");
    const struct {
        std::string_view roomFor;
        std::vector<std::size_t> greedy, balanced;
    } cases[] = {
        {"one two three", {11, 4}, {6, 9}},
        {"one two three four", {15}, {15}},
        {"three four", {6, 9}, {6, 9}},
    };
    for (const auto& [roomFor, greedy, balanced] : cases) {
        const Vec2 box(WidthOf(roomFor), 100);
        const TextBlock filled = title.SetToFit(10, 10, box, true);
        const TextBlock even = title.SetToFit(10, 10, box, true, 1, true);
        EXPECT_EQ(GlyphsPerLine(filled), greedy) << roomFor;
        EXPECT_EQ(GlyphsPerLine(even), balanced) << roomFor;
        EXPECT_EQ(even.glyphs[0].fontSize, 10) << roomFor;
        EXPECT_LE(even.size.x, box.x) << roomFor;
    }
}

TEST_F(TextLayoutTest, EveryCharacterComesFromAFaceThatHasInkForIt) {
    const std::pair<char32_t, Face> cases[] = {
        {U'ñ', Face::Latin},       {U'ã', Face::Latin},     {U'한', Face::Korean},
        {U'ひ', Face::Japanese},   {U'写', Face::Japanese}, {U'갂', Face::LastResort},
        {U'这', Face::LastResort},
    };
    for (const auto& [character, face] : cases) {
        SCOPED_TRACE(EncodeUtf8({&character, 1}));
        const ShapedGlyph glyph = Fonts::Shape({&character, 1}).at(0);
        EXPECT_EQ(glyph.face, face);
        // Naming a face does not prove it draws the character, so some pixel must be fully
        // covered.
        EXPECT_THAT(Fonts::Rasterise(glyph.face, glyph.index, 40, 0).coverage, testing::Contains(255));
    }
    EXPECT_EQ(Fonts::Shape(U"写", true).at(0).face, Face::LastResort);
}

TEST_F(TextLayoutTest, ACharacterThatNoFontDrawsIsAFault) {
    EXPECT_EQ(ShapedText("a🐻b").Set(10, kInfinity).glyphs.size(), 2u);
    EXPECT_EQ(TakeFaults(), 1);
}

// A closing tag brings back the style around it: d is blue again after the red c, still at half
// size.
TEST_F(TextLayoutTest, TagsNestAndOtherBracketsStay) {
    const auto styled =
        StyledText::FromMarkup("a<color=#00f>b<size=50%><color=#f00>c</color>d</size></color><3 <b></size>");
    EXPECT_EQ(EncodeUtf8(styled.characters), "abcd<3 <b></size>");
    EXPECT_EQ(styled.styles[0].color, std::nullopt);
    EXPECT_EQ(styled.styles[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(styled.styles[3].color, (Color{0, 0, 1}));
    EXPECT_EQ(styled.styles[3].scale, 0.5f);
    EXPECT_EQ(styled.styles[4].scale, 1);
}

TEST_F(TextLayoutTest, DamagedUtf8LosesOnlyTheDamagedCharacter) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ한🐻")), "añ한🐻");
    // The bytes ed 95 begin a three-byte character that z cuts short: they become one replacement
    // character, and the stray 80 another.
    EXPECT_EQ(DecodeUtf8("\xed\x95z\x80"), U"\ufffdz\ufffd");
}

}  // namespace
}  // namespace mibbo
