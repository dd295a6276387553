/*
 * Checks that the settings button first brings up the parental gate's digits and that the login
 * popup appears only once PassGate has answered them.
 */
#include "support/playthrough.h"

namespace mibbo {
namespace {

using HudPlay = Playthrough;

TEST_F(HudPlay, TheSettingsLieBehindTheParentalGate) {
    Start({"--scene", "LivingRoom_Space_Scene", "--pref", "EndedLoginRewardKey=1"});
    Do("until idle\ntap btn_settings\nuntil active txt_digits");
    EXPECT_FALSE(IsActive("PopupLoginInfo_landscape(Clone)"));
    PassGate();
    Do("until active PopupLoginInfo_landscape(Clone) 2");
}

}  // namespace
}  // namespace mibbo
