/*
 * Bakes small SVG drawings and checks the pictures that come out: their size, colours, shared
 * textures and the messages for bad input. Pictures are loaded through the asset system after a
 * bake, so the tests cover the drawing, the atlas and the lookup by name together. The last test
 * calls the atlas layout directly with many sizes.
 */
#include "bake/picture/atlas_layout.h"
#include "support/baking_test.h"
#include "tools/bake/toys.h"

namespace mibbo::bake {
namespace {

using testing::HasSubstr;

using PictureCompilerTest = BakingTest;

TEST_F(PictureCompilerTest, DrawsVariantsIntoOneAtlasAndLargePicturesApart) {
    // The shape lives in another file, and the flag reaches it by its id only through
    // data-include.
    Put("kit/parts.svg", R"(<svg><defs><rect id="top" width="20" height="5"/></defs></svg>)");
    Put("ui/flags.svg", R"(
<svg data-scale="2" data-include="kit/parts.svg">
  <svg id="flag" viewBox="0 0 20 10" data-pivot="0 1" data-border="1 2 3 4">
    <variant id="red" paint="coral"/>
    <variant id="blue" paint="sky alpha 50"/>
    <use href="#top" fill="$paint"/>
  </svg>
  <svg id="banner" viewBox="0 0 600 10"><rect width="600" height="10" fill="sky"/></svg>
</svg>)");
    BakeCleanly();

    // A picture is found by its path or by its bare name where that is unique, and each variant's
    // id becomes a picture of its own.
    const auto red = Assets::Load<Picture>("ui/red");
    const auto blue = Assets::Load<Picture>("blue");
    EXPECT_EQ(red->size, Vec2(20, 10));
    // Size stays in drawing units, while the bitmap has 20 times the scale of 2 pixels.
    EXPECT_EQ(red->ToBitmap().width, 40);
    EXPECT_EQ(red->pivot, Vec2(0, 1));
    EXPECT_EQ(red->border, Vec4(1, 2, 3, 4));
    // The shape fills only the upper half, and v counts upwards here, so 0.75 falls on it.
    EXPECT_EQ(red->ColorAt({0.5F, 0.75F}).ToHex(), "#f2685fff");
    // Bitmap rows count from the top and the shape ends after row 9. The clear pixel beneath keeps
    // the coral colour, so that smooth sampling at the edge doesn't mix in black.
    EXPECT_EQ(red->ToBitmap().At(20, 11), (Pixel{0xf2, 0x68, 0x5f, 0})) << "no dark fringe";
    EXPECT_NEAR(blue->ColorAt({0.5F, 0.75F}).a, 0.5, 0.01);
    // Blue stays at its full value although alpha is a half, so colours are not multiplied by
    // alpha.
    EXPECT_NEAR(blue->ColorAt({0.5F, 0.75F}).b, 0xf0 / 255.0, 0.01);
    EXPECT_EQ(red->texture, blue->texture);
    EXPECT_NE(red->texture, Assets::Load<Picture>("banner")->texture);
}

TEST_F(PictureCompilerTest, ABadDrawingIsRefusedAndItsNeighboursAreStillBaked) {
    Put("ui/good.svg", kSquare);
    Put("ui/a.svg", "<svg viewBox='0 0 8 8'>\n<rect fill='puce'/></svg>");
    Put("ui/b.svg", "<svg viewBox='0 0 8 8'>\n<g>\n</svg>");
    Put("ui/c.svg", "<svg viewBox='0 0 8 8' data-pivto='0 0'><g/></svg>");
    Put("ui/d.svg", "<svg viewBox='0 0 8 8'>\n<use href='#gone'/></svg>");
    // This template uses a picture that is itself refused. It must add no message of its own,
    // which the exact list below checks.
    Put("ui/toy.template.yaml", "TestToy: {picture: a}");
    EXPECT_THAT(BakeAll().refusals,
                testing::ElementsAre(HasSubstr("ui/a.svg:2: 'puce'"), HasSubstr("ui/b.svg:3: "),
                                     HasSubstr("ui/c.svg:1: unknown attribute"),
                                     HasSubstr("ui/d.svg:2: nothing has the id 'gone'")));
    EXPECT_TRUE(Assets::Load<Picture>("good"));
}

// The mark on a root element holds for the pictures inside it. Pictures that share a folder's
// pages must agree on it, and the one that differs from the first is refused while the first is
// kept.
TEST_F(PictureCompilerTest, AMarkedFoldersPagesKeepOnlyReadLevelsAndItsPicturesMustAgree) {
    Put("kit/dots.svg", R"(
<svg data-drawn-smaller="true">
  <svg id="dot" viewBox="0 0 8 8"><rect width="8" height="8" fill="sky"/></svg>
  <svg id="bar" viewBox="0 0 600 8"><rect width="600" height="8" fill="sky"/></svg>
</svg>)");
    Put("ui/plain.svg", kSquare);
    Put("odd/a.svg",
        R"(<svg viewBox="0 0 8 8" data-drawn-smaller="true"><rect width="8" height="8"/></svg>)");
    Put("odd/b.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
    EXPECT_THAT(
        BakeAll().refusals,
        testing::ElementsAre(HasSubstr("odd/b.svg:1: 'odd/b' shares its folder's pages with 'odd/a'")));

    EXPECT_TRUE(Assets::Load<Picture>("dot")->texture->sendsReadLevelsOnly);
    EXPECT_TRUE(Assets::Load<Picture>("odd/a")->texture->sendsReadLevelsOnly);
    EXPECT_FALSE(Assets::Load<Picture>("plain")->texture->sendsReadLevelsOnly);
    // At 600 wide this picture gets its own texture, so the mark on its file has no effect on it.
    EXPECT_FALSE(Assets::Load<Picture>("bar")->texture->sendsReadLevelsOnly) << "stands alone";
}

TEST(AtlasLayoutTest, RegionsKeepApartAndInsideTheirPages) {
    std::vector<glm::ivec2> sizes;
    // Sides run from 1 to 512 in a fixed scattered order; for i = 6 they are 71 and 367. Together
    // they cover far more than one page of 2048 squared can hold.
    for (int i = 1; i <= 150; ++i) sizes.emplace_back(i * 97 % 512 + 1, i * 61 % 512 + 1);
    const AtlasLayout layout = LayOutAtlas(sizes);
    // A cell is the region grown by the margin on each side, so cells that don't overlap keep
    // their regions two margins apart.
    const auto cell = [&](std::size_t i) {
        return Rect::FromCorners(layout.places[i].topLeft - AtlasLayout::kMargin,
                                 layout.places[i].topLeft + sizes[i] + AtlasLayout::kMargin);
    };
    EXPECT_GT(layout.pageSizes.size(), 1U);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const glm::ivec2 page = layout.pageSizes.at(layout.places[i].page);
        EXPECT_LE(std::max(page.x, page.y), 2048);
        // Cutting a cell to its page leaves its size unchanged only if the whole cell, margin
        // included, lies inside.
        EXPECT_EQ(cell(i).Intersection(Rect::FromCorners({0, 0}, page)).Size(), cell(i).Size());
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(layout.places[i].page == layout.places[j].page && cell(i).Overlaps(cell(j)));
        }
    }
}

}  // namespace
}  // namespace mibbo::bake
