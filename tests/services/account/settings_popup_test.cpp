/*
 * Works the settings pop-up through its buttons: closing, choosing a language, signing in offline,
 * typing a password and opening other screens. The fixture instantiates the landscape or portrait
 * form, and each press is followed by 0.4 seconds of running so that the next screen is in place.
 * Button names recur between screens, so some presses give a path with the parent's name to reach
 * the right one.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/net/network.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/text_field.h"
#include "framework/language/dropdown_contents_language.h"
#include "framework/language/language_manager.h"
#include "platform/overlay/dialogs.h"
#include "services/account/membership_manager.h"
#include "support/app_test.h"

namespace mibbo::services {
namespace {

using framework::SystemLanguage;
using framework::VelmoraLanguageManager;
using testing::ElementsAre;

class SettingsPopupTest : public AppTest {
protected:
    static Ref<SceneObject> Open(const std::string& form = "landscape") {
        SceneObject& popup = Assets::Load<Template>("Prefabs/PopupLoginInfo_" + form)->Instantiate();
        RunFor(0.4);
        return popup;
    }

    void Press(const std::string& target) {
        Tap(target);
        RunFor(0.4);
    }
};

// Records the contents language at each change notice, so the length of the list also shows how
// many notices came.
class LanguageListener final : public Component, public framework::ILangugaeChangeable {
public:
    void LangugaeChange() override { heard.push_back(VelmoraLanguageManager::ContentsLanguage()); }

    std::vector<SystemLanguage> heard;
};

TEST_F(SettingsPopupTest, EitherFormClosesItselfEvenWithItsListOpen) {
    const Ref<SceneObject> landscape = Open();
    const Ref<SceneObject> portrait = Open("portrait");
    Press("PopupLoginInfo_portrait(Clone)/Panel/btn_close");
    EXPECT_FALSE(portrait);
    ASSERT_TRUE(landscape);
    // The list is left open on purpose, so that the pop-up is destroyed together with it. The
    // frame after that must pass without trouble.
    Press("language_dropdown");
    landscape->Destroy();
    Step();
}

TEST_F(SettingsPopupTest, TheDropdownStoresALanguageAndItsBlankOptionChangesNothing) {
    const LanguageListener& listener = SceneObject::Create("Listener").Add<LanguageListener>();
    const Ref<Dropdown> dropdown = Open()->GetInChildren<Dropdown>();
    EXPECT_THAT(dropdown->Options(), ElementsAre("한국어", "English", "Español", "Português", "日本語", ""));

    Press("language_dropdown");
    // The arrow points down while the list is open and up again once an option is chosen.
    EXPECT_LT(Scenes::Find("Arrow")->Up().y, 0);
    // Items count from 0, so item 1 is "English", the current language, and item 2 is "Español".
    EXPECT_TRUE(Scenes::Find("Item 1/tick"));
    EXPECT_FALSE(Scenes::Find("Item 2/tick"));
    Press("Item 2");
    EXPECT_GT(Scenes::Find("Arrow")->Up().y, 0);

    // Index 5 is the blank option. Choosing it keeps the caption and the value 2, and the listener
    // hears nothing more.
    dropdown->SetValue(5);
    EXPECT_EQ(dropdown->caption->text, "Español");
    EXPECT_EQ(dropdown->Value(), 2);
    EXPECT_THAT(listener.heard, ElementsAre(SystemLanguage::Spanish));
}

TEST_F(SettingsPopupTest, OfflineTheAccountButtonsOnlySaySo) {
    const Ref<SceneObject> close = Open()->FindDescendant("btn_close");
    Network::SwitchOn(false);
    for (const char* button : {"btn_login", "btn_signup"}) {
        Press(button);
        ASSERT_TRUE(platform::Dialogs::Current());
        EXPECT_THAT(platform::Dialogs::Current()->message, testing::HasSubstr("no connection"));
        EXPECT_FALSE(close->IsActive()) << "the question's own buttons are the only ways out";
        Press("Buttons/btn_ok");
        // Confirming the message must not lead on to the sign-in form, and the pop-up's own close
        // button comes back.
        EXPECT_FALSE(Scenes::Find("input_email"));
        EXPECT_TRUE(close->IsActive());
    }
}

TEST_F(SettingsPopupTest, TypingAPasswordNeitherShowsItNorWalksTheBear) {
    Open();
    Press("btn_login");
    Press("input_password");
    // The key goes down and is never released. It stays held for the rest of the test, which the
    // last check relies on.
    Input::Submit(Input::KeyEvent{"w", true});
    Input::Submit(Input::TextEvent{"w"});
    Step(2);
    EXPECT_EQ(Scenes::Find("input_password")->Get<TextField>()->label->text, "•");
    // While the field has the focus, the held key must not count as a direction.
    EXPECT_EQ(Input::KeyDirection(), Vec2(0));
    Press("LogInScreen(Clone)/Panel/btn_close");
    // With the screen closed, the same held key counts again, as (0, 1).
    EXPECT_EQ(Input::KeyDirection(), Vec2(0, 1));
}

TEST_F(SettingsPopupTest, AnAccountScreenHidesThePopUpUntilItCloses) {
    const Ref<SceneObject> popup = Open();
    for (const char* button : {"btn_login", "btn_policy"}) {
        Press(button);
        // Only the canvas is switched off. The pop-up itself lives on and can show again.
        EXPECT_FALSE(popup->Get<Canvas>()->IsEnabled()) << button;
        Press("Panel/btn_close");
        EXPECT_TRUE(popup->Get<Canvas>()->IsEnabled()) << button;
    }
}

TEST_F(SettingsPopupTest, OneScreenShowsAtATimeAndMoreAppsReportsItsClosing) {
    std::vector<std::string> heard;
    MembershipManager::onMoreAppsClosedEvent().Connect(
        [&](bool sync, int platform) { heard.push_back(fmt::format("closed {} {}", sync, platform)); });
    // Both screens are asked for in the same frame, but one press on a close button has to settle
    // both: the gate answers false first, then the other screen reports its closing.
    MembershipManager::MoveMoreApps();
    MembershipManager::ShowKidsLock(
        [&](const auto& gate) { heard.push_back(fmt::format("gate {}", gate.Result())); });
    RunFor(0.4);
    Press("btn_close");
    EXPECT_THAT(heard, ElementsAre("gate false", "closed true 1"));
}

}  // namespace
}  // namespace mibbo::services
