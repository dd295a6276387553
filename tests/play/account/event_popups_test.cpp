/*
 * Plays the living room while the service announces an event, and checks on which days its pop-up
 * returns and what its button opens. A test first puts a fixture in the place of the service's
 * version file, then enters the room with one date after another; what a visit leaves stored
 * decides the next.
 */
#include <gmock/gmock.h>

#include "engine/storage/files.h"
#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class EventPopupsTest : public Playthrough {
protected:
    void Serve(const std::string& fixture) {
        const auto source = Application::RootFolder() / "tests/fixtures" / fixture;
        WriteWholeFile(folder.path / "service/version.json", ReadWholeFile(source).value());
    }

    /// As a family that has had the app since February.
    void EnterLivingRoom(const std::string& now) {
        // The time is stored as text, so it brings its own quotes, unlike the two numbers.
        Start({"--scene", "LivingRoom_Space_Scene", "--now", now, "--pref", "EndedLoginRewardKey=1", "--pref",
               "isFirstOpenApp=1", "--pref", "isFirstOpenAppTime=\"20270201100000\""});
        Do("until idle\n wait 2");
    }
};

TEST_F(EventPopupsTest, AnAlertShowsOnceADayAndOpensItsLinkPastTheGate) {
    Serve("alert_event.json");
    EnterLivingRoom("2027-03-10T10:00:00");
    EXPECT_EQ(TextOf("Panel/Title"), "A note for parents");
    Do("tap Buttons/btn_ok\n until active txt_digits");
    // Looked at before the gate is passed, since OK alone must not open the link.
    EXPECT_THAT(Traced("open"), IsEmpty());
    PassGate();
    EXPECT_THAT(TracedNames("open"), ElementsAre(EndsWith("/documents/privacy.html")));

    // Eight hours later on the same day nothing shows, but the next day brings the alert back,
    // although OK was tapped.
    EnterLivingRoom("2027-03-10T18:00:00");
    EXPECT_THAT(Traced("dialog"), IsEmpty());
    EnterLivingRoom("2027-03-11T10:00:00");
    EXPECT_THAT(Traced("dialog"), testing::SizeIs(1));
}

TEST_F(EventPopupsTest, APictureComesBackEachDayUntilOk) {
    Serve("image_event.json");
    EnterLivingRoom("2027-03-10T10:00:00");
    Do("until active popup/close\n tap popup/close\n until gone PopupCanvas/popup");
    // Closing the picture opens nothing and does not count as OK, so it is back the next day.
    EXPECT_THAT(Traced("open"), IsEmpty());

    EnterLivingRoom("2027-03-11T10:00:00");
    Do("until active popup/ok\n tap popup/ok\n until gone PopupCanvas/popup\n until active txt_digits");
    PassGate();
    EXPECT_THAT(TracedNames("open"), ElementsAre(EndsWith("/documents/app_terms.html")));

    EnterLivingRoom("2027-03-12T10:00:00");
    EXPECT_FALSE(IsActive("PopupCanvas/popup"));
}

}  // namespace
}  // namespace mibbo
