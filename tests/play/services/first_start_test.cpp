/*
 * Plays a first start from the opening button to the consent panel, in English and in Korean, and
 * checks what was asked, opened and stored. AgreeToPolicy waits for the panel, ticks its three
 * boxes and confirms. ExpectNoQuestionsAfterRestart then starts the app once more and relies on
 * the trace beginning anew with each Start, since the English run has already traced
 * notifications.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class FirstStartTest : public Playthrough {
protected:
    void AgreeToPolicy() {
        Do("until active ok_btn 60\n wait 1\n tap privacy/check_btn\n tap terms/check_btn\n tap "
           "terms_app/check_btn\n tap ok_btn\n wait 1");
    }

    void ExpectNoQuestionsAfterRestart(const std::string& locale) {
        Start({"--locale", locale});
        Do("until scene Title_Scene 60\n wait 2\n tap btn_play");
        EXPECT_THAT(Traced("dialog"), IsEmpty());
        EXPECT_THAT(Traced("notification"), IsEmpty());
    }
};

TEST_F(FirstStartTest, InEnglishAParentReadsAndAgreesAndIsNotAskedAgain) {
    Start();
    Do("until active btn_ok\n wait 0.5\n tap btn_ok\n until active ok_btn 60\n wait 1\n tap "
       "privacy/link_btn\n wait 0.5");
    // The link opens nothing by itself; the page is traced only after PassGate.
    EXPECT_THAT(Traced("open"), IsEmpty());
    PassGate();
    EXPECT_THAT(TracedNames("open"), testing::ElementsAre(testing::EndsWith("/privacy.html")));

    AgreeToPolicy();
    EXPECT_EQ(Pref("policy_agree"), 1);
    // The English run brings no marketing question, so the key stays unset rather than 0.
    EXPECT_TRUE(Pref("isPushAgree").IsNull());
    EXPECT_FALSE(IsActive("Required_list"));
    EXPECT_THAT(Traced("notification"), SizeIs(5));
    ExpectNoQuestionsAfterRestart("en_US");
}

TEST_F(FirstStartTest, OnA43ScreenATouchJustBesideAReadPillOpensItsPageToo) {
    Start({"--size", "1024x768"});
    Do("until active btn_ok\n wait 0.5\n tap btn_ok\n until active ok_btn 60\n wait 1");
    const Json pill = Target("privacy/link_btn");
    ASSERT_FALSE(pill.IsNull());
    // The pill's x is taken as its middle, so the touch lands ten pixels beyond the right edge:
    // with x 300 and w 80 it is at 350.
    Do("tap " + std::to_string(pill["x"].AsInt() + pill["w"].AsInt() / 2 + 10) + "," +
       std::to_string(pill["y"].AsInt()) + "\n wait 0.5");
    EXPECT_TRUE(IsActive("txt_digits"));
}

TEST_F(FirstStartTest, InKoreanComeTheMarketingQuestionAndThePermissionNotice) {
    Start({"--locale", "ko_KR"});
    Do("until active btn_ok\n wait 0.5\n tap btn_ok\n wait 0.5");
    EXPECT_EQ(TextOf("Panel/Title"), "마케팅 정보 수신 동의");
    Do("tap btn_ok\n wait 0.5");
    EXPECT_EQ(Pref("isPushAgree"), 1);
    EXPECT_THAT(TracedNames("toast"), testing::ElementsAre(testing::HasSubstr("동의하셨습니다")));

    AgreeToPolicy();
    Do("until active Required_list\n tap btn_ok\n until gone Required_list");
    EXPECT_EQ(Pref("permissionNotice"), 1);
    ExpectNoQuestionsAfterRestart("ko_KR");
}

}  // namespace
}  // namespace mibbo
