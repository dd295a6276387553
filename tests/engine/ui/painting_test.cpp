#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/interface_test.h"
#include "engine/ui/pointers.h"
#include "engine/ui/text.h"

namespace mibbo {
namespace {

constexpr Color kRed{1, 0, 0};

class PaintingTest : public InterfaceTest {
protected:
    /// The red of each point, in tenths.
    static std::vector<int> RedAt(std::initializer_list<IVec2> points) {
        Step();
        Graphics::DrawFrame(Edges::Plain);
        const Bitmap frame = Graphics::ReadFrame();
        std::vector<int> reds;
        for (const IVec2& point : points)
            reds.push_back((frame.At(point.x, frame.height - 1 - point.y)[0] + 12) / 25);
        return reds;
    }
    /// A page that holds only the levels its draws read, in an image over `area` of a canvas laid out for 800
    /// by 400: twice this screen.
    std::shared_ptr<Texture> Shown(const Bitmap& picture, Rect area) {
        const auto page = Texture::FromBitmap(picture);
        page->mipmapped = true;
        page->sendsReadLevelsOnly = true;
        canvas->referenceSize = {800, 400};
        Box(area).Get<Image>()->SetTexture(page);
        return page;
    }

    /// The same, drawn once in `area`, which on this screen lands each texel of a picture 16 wide on 3/8 of a
    /// pixel: its finest level goes unread.
    std::shared_ptr<Texture> ShownHalved(const Bitmap& picture, Rect area) {
        const auto page = Shown(picture, area);
        Step();
        Graphics::DrawFrame(Edges::Plain);
        return page;
    }

    /// Paints `page` over the whole of `probe`, to show which levels the graphics card holds, without
    /// reading for them: given as two triangles, the probe tells the page nothing of its texels.
    static void Probe(const Texture& probe, const Texture& page, const std::array<FlatVertex, 4>& quad) {
        static constexpr std::array<std::uint32_t, 6> kTwoTriangles{0, 1, 2, 0, 2, 3};
        Graphics::Paint(probe, kClear,
                        [&](DrawList& list) { list.Add({.texture = &page}, quad, kTwoTriangles); });
    }

    /// What a target of this size shows of `page` stretched over it, one colour for each pixel.
    static std::vector<Pixel> Probed(const Texture& page, int width, int height) {
        const auto probe = Texture::Create(width, height, TextureFormat::Target);
        const auto w = static_cast<float>(width), h = static_cast<float>(height);
        Probe(*probe, page,
              {{{{0, 0, 0}, {0, 1}}, {{0, h, 0}, {0, 0}}, {{w, h, 0}, {1, 0}}, {{w, 0, 0}, {1, 1}}}});
        return probe->ToBitmap().pixels;
    }

    /// Red and black stripes a texel wide, 64 texels across: the finest level shows them, the next is an even
    /// half red.
    static Bitmap Stripes(int height) {
        Bitmap stripes(64, height, ToPixel(kBlack));
        for (int y = 0; y < stripes.height; ++y) {
            for (int x = 0; x < stripes.width; x += 2) stripes.At(x, y) = ToPixel(kRed);
        }
        return stripes;
    }

    /// The red, in tenths, of three pixels side by side where a probe of 128 by 8 shows the stripes at two
    /// pixels to a texel, across the top `rows` of the page's height: which levels the graphics card holds.
    static std::vector<int> ProbedReds(const Texture& probe, const Texture& page, float rows = 1) {
        Probe(
            probe, page,
            {{{{0, 0, 0}, {0, rows}}, {{0, 8, 0}, {0, 0}}, {{128, 8, 0}, {1, 0}}, {{128, 0, 0}, {1, rows}}}});
        const Bitmap read = probe.ToBitmap();
        std::vector<int> reds;
        for (const int x : {1, 3, 5}) reds.push_back((read.At(x, 4)[0] + 12) / 25);
        return reds;
    }
};

using testing::ElementsAre;
using testing::Ge;
using testing::Le;

TEST_F(PaintingTest, MasksCutInsideOrOutsideAndGroupsFade) {
    SceneObject& hole = Box({50, 50, 100, 100});
    hole.Add<Mask>().showsImage = false;
    Image& cover = *Box({-50, -50, 400, 200}, &hole, kRed).Get<Image>();
    EXPECT_THAT(RedAt({{100, 100}, {10, 10}}), ElementsAre(10, 0));
    cover.outsideMask = true;
    EXPECT_THAT(RedAt({{100, 100}, {10, 10}}), ElementsAre(0, 10));
    RectOf(hole).SetSize({0, 0});
    EXPECT_THAT(RedAt({{100, 100}}), ElementsAre(10)) << "a closed hole";
    cover.outsideMask = cover.maskable = false;
    hole.Add<UiGroup>().alpha = 0.5f;
    canvas->Object().Add<UiGroup>().alpha = 0.4f;
    EXPECT_THAT(RedAt({{300, 150}}), ElementsAre(2));
}

TEST_F(PaintingTest, ARectMaskClipsUnderACameraToo) {
    canvas->camera = SceneObject::Create("eye").Add<Camera>();
    canvas->camera->background = kBlack;
    canvas->mode = CanvasMode::Camera;
    SceneObject& window = Box({50, 20, 100, 50}, nullptr, kClear);
    window.Add<RectMask>();
    Box({-50, -20, 400, 200}, &window, kRed);
    EXPECT_THAT(RedAt({{52, 22}, {148, 68}, {48, 40}, {100, 72}}), ElementsAre(10, 10, 0, 0));
}

TEST_F(PaintingTest, AWorldCanvasIsTouchedWhereItIsDrawn) {
    canvas->mode = CanvasMode::World;
    canvas->camera = SceneObject::Create("eye").Add<Camera>();
    canvas->camera->background = kBlack;
    canvas->Object().SetLocalPose({1, 0, 6}, FromEuler({0, 40, 0}), Vec3{0.01f});
    SceneObject& box = Box({100, 0, 200, 200}, nullptr, kRed);
    const Rect shown = RectOf(box).ScreenRect();
    const Vec2 inside(shown.x + 3, 100);
    const Vec2 outside(shown.x - 3, 100);
    EXPECT_THAT(RedAt({inside, outside}), ElementsAre(10, 0));
    EXPECT_EQ(Pointers::TopmostAt(inside), &box);
    EXPECT_FALSE(Pointers::TopmostAt(outside));
}

TEST_F(PaintingTest, ImagesFillFromASideOrRound) {
    Image& image = *Box({0, 0, 200, 200}, nullptr, kRed).Get<Image>();
    image.fillAmount = 0.3f;
    image.fill = ImageFill::Top;
    EXPECT_THAT(RedAt({{100, 143}, {100, 137}}), ElementsAre(10, 0));
    image.fill = ImageFill::Clockwise;
    EXPECT_THAT(RedAt({{195, 195}, {190, 80}, {190, 60}, {90, 190}}), ElementsAre(10, 10, 0, 0));
}

// Stripes of red and black a texel wide: the finest level shows them, the next is an even half red. A
// probe painted straight into a target shows which levels the graphics card holds. A copy is remade
// between frames, and drawn only once whole.
TEST_F(PaintingTest, AnInterfacePageHoldsItsFinestLevelOnlyWhileACanvasDrawsLargeEnoughToReadIt) {
    const auto page = Shown(Stripes(8), {0, 0, 48, 8});  // A texel 3/8 of a pixel wide on this screen.

    const auto probe = Texture::Create(128, 8, TextureFormat::Target);
    const auto probed = [&] { return ProbedReds(*probe, *page); };
    const auto drawnAndProbed = [&] {
        Step();
        Graphics::DrawFrame(Edges::Plain);
        return probed();
    };
    const auto even = ElementsAre(5, 5, 5);
    const auto striped = ElementsAre(Ge(7), Le(3), Ge(7));

    EXPECT_THAT(drawnAndProbed(), even) << "the finest level is left off";
    Screen::SetWindowSize({1600, 800});
    EXPECT_THAT(drawnAndProbed(), even) << "the window grows to show it: the copy held is drawn meanwhile";
    EXPECT_THAT(drawnAndProbed(), striped) << "and the fuller one in its place the next frame";

    Screen::SetWindowSize({400, 200});
    EXPECT_THAT(drawnAndProbed(), striped) << "and kept a while, lest it come and go";
    for (int frame = 0; frame < 650; ++frame) Step();
    EXPECT_THAT(drawnAndProbed(), even) << "then let go";

    Screen::SetWindowSize({1600, 800});
    EXPECT_THAT(drawnAndProbed(), even);
    EXPECT_TRUE(Graphics::FinishSending());
    EXPECT_THAT(probed(), striped) << "sent at once for reading back";
    EXPECT_FALSE(Graphics::FinishSending());

    Screen::SetWindowSize({400, 200});
    for (int frame = 0; frame < 650; ++frame) Step();
    EXPECT_THAT(drawnAndProbed(), even) << "let go again";
    Screen::SetWindowSize({1600, 800});
    Step();
    Graphics::DrawFrameToRead(Edges::Plain);
    EXPECT_THAT(probed(), striped) << "a frame drawn to be read back has it sent whole";
    // With a texel a pixel and a half wide, the finest level makes the reds along a row rise and fall; the
    // next would make them an even half.
    const Bitmap frame = Graphics::ReadFrame();
    std::vector<int> reds;
    for (int x = 0; x < 12; ++x) reds.push_back(frame.At(x, frame.height - 9)[0]);
    EXPECT_GE(std::ranges::max(reds) - std::ranges::min(reds), 100) << "and draws it so";
}

// The same stripes on a page of sixteen bands, which takes two frames to send. A panel that pulses across
// a level must not have the copy being made begun again each time, or it would never be drawn.
class PulsingReaderTest : public PaintingTest {
protected:
    PulsingReaderTest() {
        // A texel 3/4 of a pixel wide on a window of 800 by 400, 3/8 on one of 400 by 200.
        page = Shown(Stripes(512), {0, 0, 48, 384});
    }

    /// The red of a probe at two pixels to a texel along the page's top rows: it shows which levels the
    /// graphics card holds.
    std::vector<int> Probed() const { return ProbedReds(*probe, *page, 4.0f / 512); }

    static void DrawnAt(IVec2 window) {
        Screen::SetWindowSize(window);
        Step();
        Graphics::DrawFrame(Edges::Plain);
    }

    std::shared_ptr<Texture> page;
    std::shared_ptr<Texture> probe = Texture::Create(128, 8, TextureFormat::Target);
};

TEST_F(PulsingReaderTest, AFullerCopyIsFinishedThoughItsReaderPulses) {
    DrawnAt({400, 200});
    EXPECT_THAT(Probed(), ElementsAre(5, 5, 5));
    // Reading the finest level every other frame.
    for (int frame = 0; frame < 4; ++frame) DrawnAt(frame % 2 == 0 ? IVec2(1600, 800) : IVec2(400, 200));
    EXPECT_THAT(Probed(), ElementsAre(Ge(7), Le(3), Ge(7)));
}

TEST_F(PulsingReaderTest, ALeanerCopyIsFinishedThoughItsReaderPulses) {
    DrawnAt({1600, 800});
    EXPECT_THAT(Probed(), ElementsAre(Ge(7), Le(3), Ge(7)));
    // Leaving the finest level unread for good, and the next one every other frame.
    for (int frame = 0; frame < 620; ++frame) DrawnAt(frame % 2 == 0 ? IVec2(400, 200) : IVec2(200, 100));
    EXPECT_THAT(Probed(), ElementsAre(5, 5, 5)) << "the finest level let go, the next one kept";
}

// Squares of 255, 0 over 0, 1: averaged whole they make 64, blended pair by pair as the card makes levels,
// 65. The page sent without its finest level must show the halved level as the one sent whole does.
TEST_F(PaintingTest, AnInterfacePageSentHalvedShowsTheLevelsItWouldHaveMadeWhole) {
    Bitmap squares(16, 8, ToPixel(kBlack));
    for (int y = 0; y < squares.height; ++y) {
        for (int x = 0; x < squares.width; ++x)
            squares.At(x, y)[0] = y % 2 == 0 ? (x % 2 == 0 ? 255 : 0) : (x % 2 == 0 ? 0 : 1);
    }
    const auto whole = Texture::FromBitmap(squares);
    whole->mipmapped = true;
    const auto halved = ShownHalved(squares, {0, 0, 12, 6});

    // Each pixel on a texel of the halved level.
    const std::vector<Pixel> fromWhole = Probed(*whole, 8, 4);
    EXPECT_EQ(fromWhole[0][0], 65);
    EXPECT_EQ(Probed(*halved, 8, 4), fromWhole);
}

// Rows edited from the middle of one band into the next, on a page held without its finest level: the
// bands they touch are sent again, halved into place, as a page made from the edited picture shows them.
// The edit begins and ends on odd rows, so the halved rows at its edges blend it with what is beside it.
TEST_F(PaintingTest, AnEditToAPageSentHalvedShowsAsOnAPageMadeWhole) {
    Bitmap picture(16, 128, ToPixel(kRed));
    const auto halved = ShownHalved(picture, {0, 0, 12, 96});

    constexpr Pixel kGreen{0, 255, 0, 255};
    const std::span<std::uint8_t> bytes = halved->EditRows(41, 40);
    for (int y = 41; y < 81; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            picture.At(x, y) = kGreen;
            std::ranges::copy(kGreen, &bytes[static_cast<std::size_t>((y * picture.width + x) * 4)]);
        }
    }
    const auto whole = Texture::FromBitmap(picture);
    whole->mipmapped = true;

    // Each pixel on a texel of the halved level.
    const std::vector<Pixel> fromWhole = Probed(*whole, 8, 64);
    EXPECT_EQ(std::ranges::count(fromWhole, kGreen), 19 * 8) << "the halved level's rows 21 to 40";
    EXPECT_EQ(Probed(*halved, 8, 64), fromWhole);
}

TEST_F(PaintingTest, TextIsInkedWhereItSaysItIs) {
    auto& text = SceneObject::Create("words", &canvas->Object()).Add<Text>();
    text.GetRect().FillParent();
    text.align = Anchor::FromJson("top-right");
    text.text = "I";
    text.size = 100;
    text.color = kRed;
    const IVec2 middle = text.Object().ToWorld({text.ShownRect().Center(), 0});
    EXPECT_GT(middle.x, 370);
    EXPECT_THAT(RedAt({middle, middle - IVec2(25, 0), middle - IVec2(0, 50)}), ElementsAre(10, 0, 0));
}

}  // namespace
}  // namespace mibbo
