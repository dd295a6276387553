/*
 * Checks texture helpers by drawing small bitmaps, passing them through textures and reading
 * single pixels back. Files are written to a temporary folder, and the watermark component does
 * its work during a frame, so its inputs must be set before Step.
 */
#include "engine/render/graphics.h"
#include "engine/storage/files.h"
#include "framework/interactive/graphic_util.h"
#include "framework/toolbox/assist_util.h"
#include "framework/toolbox/texture_utils.h"
#include "framework/toolbox/water_mark_sample.h"
#include "support/engine_test.h"

namespace mibbo::framework {
namespace {

using TexturesTest = EngineTest;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

TEST_F(TexturesTest, TextsBecomeVectorsAndColours) {
    using namespace AssistUtil;
    // A part that is no number counts as 0, while a wrong number of parts gives the default.
    EXPECT_EQ(ParseVector2Int("3_x", {9, 9}), IVec2(3, 0));
    EXPECT_EQ(ParseVector2Int("3_4_5", {9, 9}), IVec2(9, 9));
    // Short codes double each digit, so #f008 ends in 88. A missing alpha means ff, and an unknown
    // name gives white.
    for (const auto& [text, hex] : {std::pair{"#FF0000", "#ff0000ff"},
                                    {"Red", "#ff0000ff"},
                                    {"#f008", "#ff000088"},
                                    {"#f00", "#ff0000ff"},
                                    {"ducks", "#ffffffff"}})
        EXPECT_EQ(GetColorFromHexColorCode(text).ToHex(), hex) << text;
}

TEST_F(TexturesTest, ALoadedFileIsScaledBilinearly) {
    const TemporaryFolder folder;
    Bitmap bitmap(5, 3, kRed);
    for (int y = 0; y < 3; ++y) bitmap.At(3, y) = kBlue;
    WriteWholeFile(folder.path / "a.png", bitmap.EncodePng());
    EXPECT_FALSE(AssistUtil::LoadPngToTexture(folder.path / "b.png"));

    const Bitmap half =
        AssistUtil::ScaleTexture(AssistUtil::LoadPngToTexture(folder.path / "a.png"), 0.5f)->ToBitmap();
    // The exact half is 2.5 by 1.5; rounding halves to the even number makes both 2.
    EXPECT_EQ(IVec2(half.width, half.height), IVec2(2, 2));
    EXPECT_EQ(half.At(0, 0), kRed);
    // 128 is half of 255 rounded up: an even mix of a red and a blue column.
    EXPECT_EQ(half.At(1, 0), (Pixel{128, 0, 128, 255}));
}

TEST_F(TexturesTest, AWatermarkLiesUprightOverItsPicture) {
    Bitmap mark(8, 8);
    for (int x = 0; x < 8; ++x) mark.At(x, 0) = kBlue;
    SceneObject& object = SceneObject::Create("sample");
    auto& sample = object.Add<WaterMarkSample>();
    sample.beforeTexture =
        InteractiveCore::GraphicUtil::ConvertTextureToSprite(Texture::FromBitmap({8, 8, kRed}));
    sample.watermarkTexture = Picture::FromTexture(Texture::FromBitmap(mark));
    sample.resultImg = object.Add<Image>();
    Step();
    const Bitmap result = sample.resultImg->GetTexture()->ToBitmap();
    // The mark's only blue row is the top one. Finding it at row 0 and red at row 7 shows that
    // nothing was flipped on the way.
    EXPECT_EQ(result.At(3, 0), kBlue);
    EXPECT_EQ(result.At(3, 7), kRed);

    const auto target = Texture::Create(8, 8, TextureFormat::Target);
    const Bitmap corner =
        TextureUtils::MergeTexture(*target, *Texture::FromBitmap({2, 2, kBlue}), {0, 0, 0.5f, 0.5f})
            .ToBitmap();
    // The rectangle counts from the bottom and bitmap rows from the top. Half of 8 is 4, so the
    // picture covers rows 4 to 7: row 6 is blue and row 1 stays empty.
    EXPECT_EQ(corner.At(1, 6), kBlue);
    EXPECT_EQ(corner.At(1, 1)[3], 0);
}

}  // namespace
}  // namespace mibbo::framework
