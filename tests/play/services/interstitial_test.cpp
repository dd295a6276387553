/*
 * Plays two ways to an invitation panel: saving a costume eight times, and coming back from the
 * television. The first test loops between the costume game and the room and closes the panel on
 * the last round. The second starts with a stored outfit, takes a screenshot and counts its dark
 * pixels, so the outfit is checked in the drawn picture rather than in the state of the objects.
 */
#include <fstream>
#include <sstream>

#include "engine/render/bitmap.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

using InterstitialTest = Playthrough;

TEST_F(InterstitialTest, TheEighthOutfitBringsAnInvitationAndClosingItLeadsHome) {
    Start({"--scene", "BabyRoom_Ingame_Costume_Scene"});
    for (int outfit = 1; outfit <= 8; ++outfit) {
        Do("until idle\n wait 1\n tap dinosaur_set\n tap btn_save\n until active Finale");
        if (outfit == 8) Do("until active Interstitial(Clone)\n wait 3\n tap safe/btn_close");
        Do("until scene BabyRoom_Space_Scene\n until idle");
        if (outfit < 8)
            Do("wait 1\n tap btn_tablet\n wait 1\n tap btn_game\n wait 1\n tap btn_dressup\n until scene "
               "BabyRoom_Ingame_Costume_Scene");
    }
    EXPECT_FALSE(IsActive("Interstitial(Clone)"));
}

TEST_F(InterstitialTest, TheInvitationToBounceShowsMibboInTheOutfitHeWears) {
    Start({"--scene", "LivingRoom_Space_Scene", "--seed", "2", "--pref", "EndedLoginRewardKey=1", "--pref",
           R"(PlayerCostume="{\"slots\": [{\"partType\": 6, \"costumeId\": 1002}]}")"});
    const TemporaryFolder folder;
    const std::filesystem::path picture = folder.path / "invitation.png";
    Do("until idle\ntap pr_livingroom_tv\nuntil scene VideoPlayer\nwait 8\ntap btn_back");
    Do("until active Interstitial(Clone)\nwait 1.5\nshot " + picture.string());
    // The pixel count below means something only for this invitation, so another headline ends the
    // test here.
    ASSERT_EQ(TextOf("Interstitial(Clone)/headline"), "Come and bounce!");

    std::ostringstream bytes;
    bytes << std::ifstream(picture, std::ios::binary).rdbuf();
    const std::string data = bytes.str();
    const auto shot = Bitmap::Decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()});
    ASSERT_TRUE(shot);
    // The bee's dark stripes, where his overalls would be.
    int dark = 0;
    for (int y = 300; y < 420; ++y) {
        for (int x = 560; x < 720; ++x) {
            const Pixel& pixel = shot->At(x, y);
            // A pixel is dark when its brightest channel is below 90: 80, 85, 60 counts, 95, 10,
            // 10 does not. The window holds 160 by 120, or 19200 pixels, so just over 5 percent
            // must be dark.
            dark += std::max({pixel[0], pixel[1], pixel[2]}) < 90;
        }
    }
    EXPECT_GT(dark, 1000);
}

}  // namespace
}  // namespace mibbo
