/*
 * Plays what a parent does behind the gate in the settings: language, account, notifications and
 * documents; a last test opens the list of apps from the title. ReachGate starts the app and stops
 * with the code asked for, PassGate answers it, and scripts given to Do tap and type the rest.
 * Some tests start the app again, to see what was stored.
 */
#include <gmock/gmock.h>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

class SettingsTest : public Playthrough {
protected:
    // Leaves the gate unanswered, so that a test can pass it or get it wrong.
    void ReachGate(const std::string& locale = "en_US") {
        Start({"--scene", "LivingRoom_Space_Scene", "--locale", locale, "--pref", "EndedLoginRewardKey=1"});
        Do("until idle\n wait 1\n tap btn_settings\n until active txt_digits\n wait 0.4");
    }
};

TEST_F(SettingsTest, AParentChangesTheLanguageSignsUpAndIsStillSignedInAfterARestart) {
    ReachGate();
    PassGate();
    Do("tap language_dropdown\n tap \"Item 0\"\n wait 0.2");
    // The choice is stored as a number. After the restart the same choice shows as 한국어.
    EXPECT_EQ(Pref("contentsLanguage"), 23);

    // Nothing is tapped before the address is typed: the form opens with that field ready. The
    // repeated password lacks its last letter, so the form must stay open with a message.
    Do("tap btn_signup\n wait 0.4\n type mum@example.org\n tap input_password\n type honey-oats\n"
       "tap input_repeat\n type honey-oat\n tap btn_ok");
    EXPECT_THAT(TextOf("txt_problem"), HasSubstr("not the same"));
    // What is typed now must replace the earlier "honey-oat", not follow it.
    Do("tap input_repeat\n type honey-oats\n key return\n until active btn_myinfo 600");
    EXPECT_EQ(TextOf("label_login"), "My account");
    EXPECT_FALSE(IsActive("btn_terms"));
    // The next start must find both the language and the account from storage.
    Kill();

    ReachGate();
    PassGate();
    EXPECT_EQ(TextOf("language_dropdown/Label"), "한국어");
    Do("tap btn_myinfo\n wait 0.4");
    EXPECT_EQ(TextOf("row_email/value"), "mum@example.org");
    // The other button of the question leaves the parent signed in; it takes OK to sign out.
    Do("tap btn_ok\n wait 0.2\n tap btn_logout\n wait 0.4\n tap Buttons/btn_close\n wait 0.4");
    EXPECT_TRUE(IsActive("btn_myinfo"));
    Do("tap btn_logout\n wait 0.4\n tap Buttons/btn_ok\n until active btn_login\n wait 0.4");

    Do("tap btn_login\n wait 0.4\n type mum@example.org\n key tab\n type porridge\n tap btn_ok\n"
       "until active txt_problem 600");
    EXPECT_THAT(TextOf("txt_problem"), HasSubstr("is wrong"));
    Do("tap input_password\n type honey-oats\n tap btn_ok\n until active btn_myinfo 600");
    Do("tap btn_close\n until gone popup_title");
}

TEST_F(SettingsTest, GuessingAPasswordSoonMeansWaiting) {
    ReachGate();
    PassGate();
    Do("tap btn_login\n wait 0.4\n type mum@example.org\n key tab");
    std::vector<std::string> problems;
    // Four guesses are told that they are wrong. The fifth gets no verdict, just the request to
    // wait.
    for (const char* guess : {"porridge", "pancakes", "honeypot", "marmalade", "crumpets"}) {
        Do(fmt::format("tap input_password\n type {}\n tap btn_ok\n until active txt_problem 600\n wait 0.5",
                       guess));
        problems.push_back(TextOf("txt_problem"));
    }
    EXPECT_THAT(problems,
                ElementsAre(HasSubstr("is wrong"), HasSubstr("is wrong"), HasSubstr("is wrong"),
                            HasSubstr("is wrong"), "Too many tries. Please wait a little and try again."));
}

TEST_F(SettingsTest, AParentSignsUpByTouchAlone) {
    ReachGate();
    PassGate();
    Do("tap btn_signup\n wait 0.4\n tap btn_keyboard\n tap key_shift");
    const auto tap = [&](std::initializer_list<std::string> keys) {
        for (const std::string& key : keys) Do("tap " + key);
    };
    // Keys go by row and place, not by letter, and this one gives an "a".
    const std::string a = "third_1";
    tap({a, a, "third_10", a, "fourth_8", "first_1", "key_erase", a, "key_return"});
    // Eight characters with a space among them, alike in both password fields. The return key
    // leads from field to field and at the last one sends the form.
    for (int field = 0; field < 2; ++field) tap({a, a, a, a, "key_space", a, a, "first_1", "key_return"});
    Do("until active btn_myinfo 600");
    EXPECT_EQ(TextOf("txt_id"), "Aa@a.a");
}

TEST_F(SettingsTest, NotificationsSwitchedOffAreNotAskedForAndCanBeSwitchedOnAgain) {
    // The first round finds the switch on and turns it off, the second finds it off and turns it
    // on. After neither does the next start ask anything on its way to the title.
    for (const std::string from : {"when_on", "when_off"}) {
        ReachGate();
        PassGate();
        ASSERT_TRUE(IsActive("switch_notifications/" + from));
        Do("tap switch_notifications");
        Start();
        Do("until scene Title_Scene 60");
        EXPECT_THAT(Traced("dialog"), IsEmpty());
    }
}

TEST_F(SettingsTest, AWrongAnswerClosesTheGateAndOpensNothing) {
    ReachGate();
    // Three digits less one erased, plus one, make three, so the gate still waits. The next tap is
    // the fourth digit and counts as the answer.
    Do("tap key_1\n tap key_1\n tap key_1\n tap btn_erase\n tap key_1");
    EXPECT_TRUE(IsActive("txt_digits"));
    Do("tap key_1\n wait 0.5");
    EXPECT_FALSE(IsActive("txt_digits"));
    EXPECT_FALSE(IsActive("popup_title"));
}

TEST_F(SettingsTest, EachDocumentLiesBehindAGateInTheParentsLanguage) {
    ReachGate("ko_KR");
    PassGate();
    EXPECT_EQ(TextOf("popup_title"), "설정");
    // The cross is given with its whole path because the settings behind the gate have a btn_close
    // too.
    Do("tap btn_policy\n wait 0.4\n tap ParentalGate(Clone)/Panel/btn_close\n wait 0.2");
    EXPECT_THAT(Traced("open"), IsEmpty());

    // Passing the gate for one document does not cover the next.
    for (const std::string button : {"btn_policy", "btn_terms", "btn_license"}) {
        Do("tap " + button);
        PassGate();
    }
    const std::vector<std::string> pages = TracedNames("open");
    EXPECT_THAT(pages,
                ElementsAre(EndsWith("/privacy.html"), EndsWith("/terms.html"), EndsWith("/licences.html")));
    // Cuts the address down to what starts at "documents/" and looks for that page under the site
    // folder, so a link to a page that does not exist fails here.
    for (const std::string& page : pages)
        EXPECT_TRUE(exists(Application::RootFolder() / "site" / page.substr(page.find("documents/"))))
            << page;
}

// On a 4:3 screen the pop-up is scaled to its width, and what is small in it is smaller still.
TEST_F(SettingsTest, OnA43ScreenTheNotificationsWordsAndEachLanguageAreAThumbHigh) {
    Start({"--scene", "LivingRoom_Space_Scene", "--size", "1024x768", "--pref", "EndedLoginRewardKey=1"});
    Do("until idle\n wait 1\n tap btn_settings\n until active txt_digits\n wait 0.4");
    PassGate();
    const Json shown = Target("switch_notifications");
    ASSERT_FALSE(shown.IsNull());
    // One switch's width to its left lies on the card's words.
    Do("tap " + std::to_string(shown["x"].AsInt() - shown["w"].AsInt()) + "," +
       std::to_string(shown["y"].AsInt()) + "\n wait 0.2");
    EXPECT_TRUE(IsActive("switch_notifications/when_off"));

    Do("tap language_dropdown\n wait 0.3");
    int languages = 0;
    const Json::Array list = Do("targets")["targets"].Items();
    for (const Json& target : list) {
        // Other things on the screen are targets too, so the list's rows are picked by name. The
        // count below keeps the test from passing when no row was found.
        if (!target["name"].AsString().starts_with("Item ")) continue;
        ++languages;
        // A thumb is taken as 0.09 of the screen's height: 0.09 × 768 = 69.12 pixels.
        EXPECT_GE(target["h"].AsFloat(), 0.09f * 768) << target["name"].AsString();
    }
    EXPECT_EQ(languages, 5);
}

TEST_F(SettingsTest, TheTitleShowsMoreApps) {
    Start({"--scene", "Title_Scene"});
    // The list opens straight from the title, with no code asked for.
    Do("until idle\n wait 2\n tap btn_more_apps\n until active MoreApps(Clone)\n wait 0.4\n tap btn_close\n"
       "until gone MoreApps(Clone)");
}

}  // namespace
}  // namespace mibbo
