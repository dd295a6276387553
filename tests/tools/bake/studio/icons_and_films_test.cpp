/*
 * Bakes icons, posters and films of one small model and inspects the pixels, sound and files that
 * come out. The fixture supplies the model and a scene; each test adds an icon or film recipe,
 * bakes, and loads the results through the engine or decodes them with the media tool. Colours
 * show what was drawn, and loudness in chosen time windows shows when a line is spoken. Other
 * tests cover draft bakes, which may leave icons out of date, and refusals.
 */
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/video/video_clip.h"
#include "support/baking_test.h"
#include "support/media.h"

namespace mibbo::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Studio : public BakingTest {
protected:
    Studio() {
        // The box stands 5 to the side of the model's origin. An icon must therefore centre on the
        // shape itself, and in the scene the model stays out of the camera's view until a cue
        // moves it by -5.
        Put("toys.shapes", "model skittle\n  coral box 5,1,0 .3,1,.3 glow 1\n");
        Put("Set.scene.yaml", R"(objects:
  - {name: Camera, at: [0, 1, -9], Camera: {orthographic: true, orthographicSize: 1, background: sky}}
  - {name: skittle, model: skittle})");
    }
    // Runs once, after the suite's last test, so the tests share one graphics setup.
    static void TearDownTestSuite() { Graphics::Shutdown(); }

    Pixel MiddleAt(const std::filesystem::path& film, float seconds) const {
        // Placed after the input, -ss decodes up to the wanted time instead of jumping to a nearby
        // key frame.
        const AssetFile frame{"", MakeMedia(fmt::format("-i '{}' -ss {} -frames:v 1", film.string(), seconds),
                                            project.path / "frame.png")};
        const Bitmap bitmap = Bitmap::Decode(frame.Bytes()).value();
        return bitmap.At(bitmap.width / 2, bitmap.height / 2);
    }

    float PeakBetween(const std::filesystem::path& film, float from, float to) const {
        // The result is bare 32-bit floats without a header, with any channels interleaved, so the
        // peak covers all of them.
        const std::string bytes =
            MakeMedia(fmt::format("-i '{}' -ss {} -to {} -f f32le", film.string(), from, to),
                      project.path / "sound.raw");
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), bytes.size());
        return PeakOf(samples);
    }
};

TEST_F(Studio, AnIconFramesItsModelOnAClearGround) {
    Put("toys.icons.yaml",
        "pin: {model: skittle, size: 64, view: 0, also: {_lock: {silhouette: sky, outline: 4}}}");
    BakeCleanly();
    const auto pin = Assets::Load<Picture>("pin");
    EXPECT_EQ(pin->size, Vec2(64));
    // Both ends of the upright box must show, while the outer edge and the sides stay clear.
    for (const float y : {0.1f, 0.9f}) EXPECT_EQ(pin->ColorAt({0.5f, y}).ToHex().substr(0, 7), "#f2685f");
    EXPECT_EQ(pin->ColorAt({0.5f, 0.01f}).a, 0);
    EXPECT_EQ(pin->ColorAt({0.2f, 0.5f}).a, 0);

    const auto locked = Assets::Load<Picture>("pin_lock");
    EXPECT_EQ(locked->ColorAt({0.5f, 0.5f}).ToHex().substr(0, 7), "#4aa8f0");
    // An outline of 4 pixels in 64 is about 0.06 of the height, and this point, 4.5 pixels in,
    // falls on the white rim.
    EXPECT_EQ(locked->ColorAt({0.5f, 0.07f}), kWhite);
}

TEST_F(Studio, ADraftKeepsAnIconAsLastDrawnUntilAFullBake) {
    const auto middle = [] {
        return Assets::Load<Picture>("pin")->ColorAt({0.5f, 0.5f}).ToHex().substr(0, 7);
    };
    Put("toys.icons.yaml", "pin: {model: skittle, size: 32, view: 0}");
    // Passing true asks for a draft. With no earlier picture to keep, even a draft has to draw.
    auto report = BakeAll(true);
    EXPECT_EQ(report.leftOutOfDate, 0U) << "an icon never drawn is drawn";
    EXPECT_EQ(middle(), "#f2685f");

    // Only the colour changes, from coral to sky, so the middle pixel tells whether the old or the
    // new icon is in place.
    Put("toys.shapes", "model skittle\n  sky box 5,1,0 .3,1,.3 glow 1\n");
    report = BakeAll(true);
    EXPECT_THAT(report.refusals, testing::IsEmpty());
    EXPECT_EQ(report.leftOutOfDate, 1U);
    EXPECT_EQ(middle(), "#f2685f") << "the draft drew the icon again";

    // Keeping the old icon must not mark it as current, or this full bake would skip it. Once it
    // is redrawn, a further draft has nothing to do.
    report = BakeAll();
    EXPECT_EQ(report.leftOutOfDate, 0U);
    EXPECT_EQ(middle(), "#4aa8f0") << "the draft's icon passed for current";
    EXPECT_EQ(BakeAll(true).jobsRun, 0U);
}

TEST_F(Studio, APosterIsAPictureWithoutAStream) {
    Put("cover.film.yaml", "{scene: Set, seconds: 0.2, size: [64, 36], poster: covers/skittle.jpg}");
    BakeCleanly();

    // A JPEG file begins with the bytes ff d8.
    EXPECT_THAT(ReadWholeFile(out / "site/covers/skittle.jpg").value(), testing::StartsWith("\xff\xd8"));
}

TEST_F(Studio, AFilmKeepsToItsTimelineWithOneSoundTrackALanguage) {
    // Said at second 1, the English line ends at 1.3 and the Korean at 2.2. Between 1.7 and 2 only
    // the Korean track may sound, which tells the two apart.
    Put("lines.sounds.yaml", R"(
hello_en: {tone: sine, hz: 440, seconds: 0.3, shape: hold}
hello_ko: {tone: sine, hz: 440, seconds: 1.2, shape: hold})");
    const std::string film = R"(scene: Set
seconds: 3
languages: [en, ko]
stream: videos/skittle
size: [64, 36]
clips: {"intro/{language}/tall": [36, 64]}
timeline:
  - {at: 1, say: hello}
  - {at: 2, object: skittle, move: [-5, 0, 0]})";
    Put("skittle.film.yaml", film);
    BakeCleanly();

    const auto stream = [&](const char* language) {
        return out / "site/videos/skittle" / language / "index.m3u8";
    };
    EXPECT_THAT(ReadWholeFile(stream("ko")).value(),
                AllOf(HasSubstr("segment_001.ts"), HasSubstr("#EXT-X-ENDLIST")));
    EXPECT_TRUE(std::filesystem::exists(out / "site/videos/skittle/thumbnail.jpg"));
    // The first channel is red: low in the sky background, high in the coral box. The move at
    // second 2 has no duration, so the box is central at once.
    EXPECT_LT(MiddleAt(stream("en"), 1.8f)[0], 100);
    EXPECT_GT(MiddleAt(stream("en"), 2.2f)[0], 220);
    EXPECT_LT(PeakBetween(stream("en"), 0, 0.85f), 0.01);
    EXPECT_GT(PeakBetween(stream("en"), 1, 1.3f), 0.05);
    EXPECT_LT(PeakBetween(stream("en"), 1.7f, 2), 0.01);
    EXPECT_GT(PeakBetween(stream("ko"), 1.7f, 2), 0.05);

    // Copied before the next bake, which changes only where the thumbnail is taken; the clip must
    // come out byte for byte the same.
    const std::string clip = Assets::Load<VideoClip>("intro/ko/tall")->bytes;
    Put("skittle.film.yaml", film + "\nthumbnailAt: 1");
    EXPECT_EQ(BakeCleanly(), 2);
    EXPECT_TRUE(Assets::Load<VideoClip>("intro/ko/tall")->bytes == clip) << "the bake is not repeatable";
}

TEST_F(Studio, MistakesAreRefusedWithTheirLine) {
    const std::string start = "scene: Set\nseconds: 0.5\nstream: v\nsize: [32, 32]\ntimeline:\n  - ";
    const std::vector<std::array<std::string, 3>> cases{
        {"a.film.yaml", start + "{at: 0.3, hide: duck}", "a.film.yaml:6: the scene has no object 'duck'"},
        {"a.film.yaml", start + "{at: 0, object: skittle, play: hop}",
         "a.film.yaml:6: skittle has no state 'hop'"},
        {"a.film.yaml", start + "{at: 0, say: hello}", "hello_en"},
        {"a.film.yaml", start + "{at: 1, hide: skittle}", "a.film.yaml:6: this lies outside"},
        {"a.icons.yaml", "pin:\n  model: skittle\n  focus: lid", "a.icons.yaml:3: skittle has no part 'lid'"},
    };
    for (const auto& [file, text, refusal] : cases) {
        Put(file, text);
        EXPECT_THAT(BakeAll().refusals, ElementsAre(HasSubstr(refusal)));
        std::filesystem::remove(content / file);
    }
}

}  // namespace
}  // namespace mibbo::bake
