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

}  // namespace
}  // namespace mibbo
