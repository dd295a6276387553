/*
 * Runs the preview program as a separate process and judges the sheet it writes. Sheet turns
 * arguments into a decoded picture, or nothing on failure, and a colour test then tells whether
 * the subject was drawn.
 */
#include <fmt/format.h>

#include <fstream>

#include "engine/core/application.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"

namespace mibbo {
namespace {

class PreviewTest : public testing::Test {
protected:
    /// Nothing if the program fails.
    std::optional<Bitmap> Sheet(std::string_view arguments) const {
        const std::string file = folder.path / "sheet.png";
        const std::string command =
            fmt::format("{}/bin/mibbo-preview {} -o {}", Application::RootFolder().string(), arguments, file);
        // Any exit status but 0 means failure, which the second test relies on.
        if (std::system(command.c_str()) != 0) return std::nullopt;
        std::ifstream stream(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(stream), {});
        return Bitmap::Decode(bytes);
    }

    /// Labels and backgrounds are yellowish or grey, so any green or blue belongs to the subject.
    static bool ShowsSomethingCool(const Bitmap& sheet) {
        // One pixel is enough. Grey at 128 in each channel fails, as 128 is not above 168; a blue
        // of 74, 168, 240 passes, as 240 is above 114.
        return std::ranges::any_of(
            sheet.pixels, [](const Pixel& pixel) { return std::max(pixel[1], pixel[2]) > pixel[0] + 40; });
    }

    TemporaryFolder folder;
};

TEST_F(PreviewTest, DrawsEachKindOfThing) {
    for (const char* subject : {"model:cast/mibbo", "wave --on cast/mibbo", "effect:effects/confetti",
                                "picture:icon_bath_game", "sound:sounds/cheer"}) {
        SCOPED_TRACE(subject);
        const std::optional<Bitmap> sheet = Sheet(fmt::format("{} --size 96 --frames 3", subject));
        // Stops the test here, since the next line dereferences the sheet.
        ASSERT_TRUE(sheet);
        EXPECT_TRUE(ShowsSomethingCool(*sheet));
    }
}

TEST_F(PreviewTest, FailsForWhatItCannotShow) {
    EXPECT_FALSE(Sheet("no_such_thing"));
    EXPECT_FALSE(Sheet("model:cast/mibbo --focus no_such_part"));
}

}  // namespace
}  // namespace mibbo
