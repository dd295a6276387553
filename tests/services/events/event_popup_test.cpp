/*
 * Checks which event pop-up shows, how often it may return, and what its buttons do. Most tests
 * call `Show`, which offers a list of events to a new module and returns the id of the alert it
 * picked, keeping the button callbacks for later presses. Showings are remembered in a history
 * file, so what one `Show` leaves there affects the next. The last two tests go through the
 * scene's manager instead, which reads its events from the patch data.
 */
#include <gmock/gmock.h>

#include "backend/local_service.h"
#include "engine/net/network.h"
#include "engine/render/bitmap.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "engine/ui/ui_rect.h"
#include "platform/configuration.h"
#include "platform/device/locale.h"
#include "platform/overlay/dialogs.h"
#include "services/account/kit/parental_gate.h"
#include "services/events/event_popup_module.h"
#include "services/events/velmora_event_popup_manager.h"
#include "services/version_file/velmora_patch_data_container.h"
#include "services/version_file/velmora_patcher_local_file_manager.h"
#include "services/version_file/velmora_patcher_module.h"
#include "support/app_test.h"
#include "support/computer.h"
#include "support/parental_gate.h"

namespace mibbo::services {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// It is 10 in the morning of 2027-03-10, in English, in the US. Only the app `have:` is installed.
class EventPopupTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Step(2);
        // Puts the first opening two hours before the present moment of the tests, which is just
        // long enough for events to show.
        StoredSettings::SetString("isFirstOpenAppTime", "20270310080000");
    }

    /// An alert, titled by its id, that passes unless `changes` say otherwise. A null removes a key.
    static Json Event(const std::string& id, std::string_view changes = "{}") {
        Json event =
            Json::Parse(R"({"start_date": "20270101000000", "end_date": "20280101000000", "language": ["en"],
            "expose": {"type": "times", "value": 2}, "url": "https://example.org/"})");
        event.Set("event_id", id);
        event.Set("dialog", Json::Object{{"type", "alert"}, {"title", id}});
        // Applied last, so the changes can also replace or remove the id and the dialog set above.
        const Json changed = Json::Parse(changes);
        for (const auto& [key, value] : changed.Members()) {
            event.Remove(key);
            if (!value.IsNull()) event.Set(key, value);
        }
        return event;
    }

    /// The id of the alert that shows, if any.
    std::string Show(const Json::Array& events, bool signedIn = false) {
        std::string shown;
        // Cleared on each call, so a test sees only the reports that came after its latest `Show`.
        reports.clear();
        const auto report = [this](const EventPopupInfo& info, std::string what) {
            reports.push_back(info.Id() + ' ' + what);
        };
        const auto popups = std::make_shared<EventPopupModule>("mibbo://", signedIn, "US");
        // This must run before `ShowPopup` returns, since it writes to a local variable. The two
        // button callbacks go into members because the tests press them afterwards.
        popups->SetEventAction(report, report, [&](auto title, auto, auto, auto, auto ok, auto close) {
            shown = title;
            pressOk = ok;
            pressClose = close;
        });
        popups->ShowPopup(events, "en",
                          [](const std::string& scheme) { return scheme.starts_with("have:"); });
        return shown;
    }

    /// Answers the parental gate, rightly or not. False when none showed.
    bool AnswerGate(bool rightly = true) {
        // The gate needs frames to appear after a press on ok, and again to react to the digits.
        Step(2);
        const Ref<ParentalGate> gate = Scenes::Find<ParentalGate>();
        if (!gate) return false;
        std::vector<int> digits = GateDigits(Scenes::Find("txt_digits")->Get<Text>()->text);
        // The right digits in reverse order serve as the wrong answer.
        if (!rightly) std::ranges::reverse(digits);
        for (const int digit : digits) gate->Press(digit);
        Step(2);
        return true;
    }

    static void PassHours(double hours) {
        // Fractions of an hour become whole seconds: 0.9 hours are 3240 seconds.
        WallClock::Set(WallClock::Now() + std::chrono::seconds(std::lround(hours * 3600)));
    }
    static std::filesystem::path HistoryFile() {
        return VelmoraPatcherLocalFileManager::LocalFolderPath() / "event_history.json";
    }

    std::vector<std::string> reports;
    std::function<void()> pressOk;
    std::function<void()> pressClose;
};

TEST_F(EventPopupTest, ConditionsDecideWhetherAnEventShows) {
    // A start counts from its exact moment, while an end at that moment is already over. An
    // unreadable start is ignored, but an unreadable end or a missing start hides the event.
    // Languages match when one begins with the other ("e" or "en-GB" for "en"), with case
    // respected; a missing list admits everyone, an empty one nobody. An allowed list takes
    // precedence over a restricted one. "intalled", in this spelling, asks for the app to be
    // present, while "not" and "installed" ask for its absence. Without a scheme the condition is
    // ignored.
    const std::pair<const char*, bool> cases[] = {
        {R"({"start_date": "20270310100000"})", true},
        {R"({"start_date": "20270310100100"})", false},
        {R"({"end_date": "20270310100000"})", false},
        {R"({"start_date": "soon"})", true},
        {R"({"end_date": "later"})", false},
        {R"({"start_date": null})", false},
        {R"({"language": ["ko", "en-GB"]})", true},
        {R"({"language": ["EN"]})", false},
        {R"({"language": []})", false},
        {R"({"language": ["e"]})", true},
        {R"({"language": null})", true},
        {R"({"condition": {"allowed_country": []}})", false},
        {R"({"condition": {"allowed_country": ["US"], "restricted_country": ["US"]}})", true},
        {R"({"condition": {"restricted_country": ["KR", "US"]}})", false},
        {R"({"condition": {"restricted_country": []}})", true},
        {R"({"condition": {"check_scheme": "have:x", "installed": "intalled"}})", true},
        {R"({"condition": {"check_scheme": "lack:x", "installed": "intalled"}})", false},
        {R"({"condition": {"check_scheme": "have:x", "installed": "not"}})", false},
        {R"({"condition": {"check_scheme": "lack:x", "installed": "installed"}})", true},
        {R"({"condition": {"installed": "intalled"}})", true},
    };
    // No button is pressed here, and only a press counts as a showing. That is why "a" can show
    // ten times although its limit is two.
    for (const auto& [changes, shows] : cases)
        EXPECT_EQ(Show({Event("a", changes)}) == "a", shows) << changes;

    // An event that leads to the login is of no use to someone already signed in.
    const Json signIn = Event("a", R"({"url": "mibbo://home?action=loginpopup"})");
    EXPECT_EQ(Show({signIn}, false), "a");
    EXPECT_EQ(Show({signIn}, true), "");

    // One minute less since the first opening, so 1 hour 59 minutes, and the event stays away.
    StoredSettings::SetString("isFirstOpenAppTime", "20270310080100");
    EXPECT_EQ(Show({Event("a")}), "");
}

TEST_F(EventPopupTest, ExposeRulesLimitShowings) {
    const Json::Array events{Event("twice"), Event("asks", R"({"expose": {"type": "until_ok", "value": 1}})"),
                             Event("period", R"({"expose": {"type": "period", "value": 0}})")};
    // Closed at hour 0, "twice" rests for an hour, so "asks" shows at 0.9 and "twice" again at
    // 1.1, its last time. "asks" returns until ok is pressed. Then only "period" is left: it is
    // still away 2.9 hours after its showing and back at 3.1.
    const struct {
        double afterHours;
        std::string shows;
        bool ok;
    } days[] = {{0, "twice", false},  {0.9, "asks", false}, {0.2, "twice", true},  {24, "asks", true},
                {24, "period", true}, {2.9, "", false},     {0.2, "period", false}};
    // The hours add up, since each entry moves the clock on from the one before.
    for (const auto& [afterHours, shows, ok] : days) {
        PassHours(afterHours);
        ASSERT_EQ(Show(events), shows);
        // Either button records the showing, but only ok ends an "until_ok" event.
        if (!shows.empty()) ok ? pressOk() : pressClose();
    }
}

TEST_F(EventPopupTest, BadEventsAndBadHistoryCostNoOtherEvent) {
    // The number 7 and the events without a link, an id or a dialog are passed over, which makes
    // "spent" the first one fit to show.
    const Json::Array events{7,
                             Event("no_url", R"({"url": null})"),
                             Event("", R"({"event_id": null})"),
                             Event("no_dialog", R"({"dialog": null})"),
                             Event("spent"),
                             Event("good")};
    // A history that breaks off counts as no history.
    WriteWholeFile(HistoryFile(), "{\"event_history\": [");
    EXPECT_EQ(Show(events), "spent");

    // "expose_value" holds the showings left. Of the two records for "spent" the first counts,
    // with 0 left, so "good" is next; its own record lacks both fields and does not hold it back.
    WriteWholeFile(HistoryFile(), R"({"event_history": [{"event_id": "good"},
        {"event_id": "spent", "next_time": "20270101000000", "expose_value": 0},
        {"event_id": "spent", "next_time": "20270101000000", "expose_value": 5}]})");
    EXPECT_EQ(Show(events), "good");
}

TEST_F(EventPopupTest, SavingKeepsTheHistoryOfEveryListedEvent) {
    // "unlisted" is not among the events offered below, so its record is dropped on saving.
    // "passed_over" is offered but not shown, and keeps its record unchanged.
    WriteWholeFile(HistoryFile(), R"({"event_history": [
        {"event_id": "unlisted", "next_time": "20270101000000", "expose_value": 1},
        {"event_id": "passed_over", "next_time": "20270101000000", "expose_value": 1}]})");
    Show({Event("shown"), Event("passed_over")});
    pressClose();
    EXPECT_THAT(reports, ElementsAre("shown close"));
    // The new record has 2 - 1 = 1 showing left and a next time one hour after 10:00.
    EXPECT_EQ(ReadJsonFile(HistoryFile()), Json::Parse(R"({"event_history": [
        {"event_id": "shown", "next_time": "20270310110000", "expose_value": 1},
        {"event_id": "passed_over", "next_time": "20270101000000", "expose_value": 1}]})"));
}

TEST_F(EventPopupTest, OkOpensOnlyAWebLinkAndOnlyPastTheGate) {
    // The app that the event runs is installed, but its scheme never leaves the app.
    const Json::Array events{
        Event("a", R"({"condition": {"run_installed_app": 1, "check_scheme": "have:x"}})")};
    Show(events);
    pressOk();
    // After a wrong answer the press on ok is still reported, but no link is.
    ASSERT_TRUE(AnswerGate(false));
    EXPECT_THAT(TakeTraced("open"), IsEmpty());
    EXPECT_THAT(reports, ElementsAre("a ok"));

    Show(events);
    pressOk();
    EXPECT_THAT(TakeTraced("open"), IsEmpty()) << "before the gate";
    ASSERT_TRUE(AnswerGate());
    EXPECT_THAT(TakeTraced("open"), ElementsAre("https://example.org/"));
    EXPECT_THAT(reports, ElementsAre("a ok", "a url"));
}

TEST_F(EventPopupTest, WithNoBrowserTheGrownUpIsToldAndNoLinkCountsAsOpened) {
    for (const bool hasBrowser : {true, false}) {
        SCOPED_TRACE(hasBrowser);
        // Replaces the computer that the opener works with, so each pass has its own answer to
        // whether a browser exists.
        platform::Desktop::Connect(std::make_unique<Computer>(hasBrowser));
        // Each pass needs its own id, because the showing recorded in the first would keep the
        // same event away in the second.
        const std::string id = hasBrowser ? "browser" : "none";
        Show({Event(id)});
        pressOk();
        ASSERT_TRUE(AnswerGate());
        RunFor(0.5);
        const platform::Dialog* told = platform::Dialogs::Current();
        ASSERT_EQ(told != nullptr, !hasBrowser);
        if (told) EXPECT_EQ(told->message, Terms::Translate("link_not_shown"));
        // "url" is reported only when the page really opened, while "ok" stands for the press
        // alone.
        if (hasBrowser) EXPECT_THAT(reports, ElementsAre(id + " ok", id + " url"));
        if (!hasBrowser) EXPECT_THAT(reports, ElementsAre(id + " ok"));
    }
}

TEST_F(EventPopupTest, UnsafeAndOwnLinksNeverReachTheOpener) {
    for (const std::string url : {"file:///etc/passwd", "/etc/passwd", "--help", "javascript:alert(1)",
                                  "ssh://example.org", "other-app://play", "mibbo://home", ""}) {
        // The link is part of the id, so each event starts without a history.
        const Json::Array events{Event("to " + url, R"({"url": ")" + url + "\"}")};
        Show(events);
        pressOk();
        // The result is left unchecked: with or without a gate, nothing may open.
        AnswerGate();
        EXPECT_THAT(TakeTraced("open"), IsEmpty());
        EXPECT_THAT(reports, ElementsAre("to " + url + " ok"));
        // Pressing ok uses the showing up even though no link was opened, so the event does not
        // come straight back.
        EXPECT_EQ(Show(events), "") << "the showing was not counted";
    }
}

TEST_F(EventPopupTest, APictureShowsOnlyWhenWholeAndCloseLiesAboveOk) {
    // Builds an event with a picture in place of the alert. The ok area covers all of its 600 by
    // 400 units, so any close area inside it overlaps.
    const auto picture = [](const std::string& path, Json closeRect, std::string origin = {}) {
        if (origin.empty()) origin = platform::Configuration::Current().service;
        Json event = Event("a");
        event.Set("dialog", Json::Object{{"type", "image"},
                                         {"image", Json::Object{{"url", origin + path}}},
                                         {"ok_rect", Json::Array{0, 0, 600, 400}},
                                         {"close_rect", closeRect}});
        return event;
    };
    // A small file may claim a picture of any size.
    const TemporaryFolder other;
    WriteWholeFile(other.path / "site/wide.png", Bitmap(2049, 1).EncodePng());
    // This second service has an origin of its own. The folder is declared before it and so is
    // deleted after the service has stopped.
    const backend::LocalService otherService(
        {.dataFolder = other.path / "service", .siteFolder = other.path / "site"});

    const Json corner = Json::Array{560, 0, 40, 40};
    // In turn: a missing file, a page instead of a picture, a close area with three numbers
    // instead of four, and a picture from another origin.
    for (const Json& broken :
         {picture("/events/absent.png", corner), picture("/documents/terms.html", corner),
          picture("/events/balloons.png", Json::Array{1, 2, 3}),
          picture("/wide.png", corner, otherService.Origin())}) {
        Show({broken});
        // Leaves time for loading, as a picture that arrived late would otherwise go unnoticed.
        RunFor(0.5);
        EXPECT_FALSE(Scenes::Find("PopupCanvas")) << broken.Dump();
    }
    // Only the app's own service is asked for pictures.
    for (const std::string& url : TakeTraced("http"))
        EXPECT_FALSE(url.starts_with(otherService.Origin())) << url;

    Show({picture("/events/balloons.png", corner)});
    // The picture is fetched first, so the pop-up is not there as soon as `Show` returns.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scenes::Find("popup/close")); }));
    Step();
    const Rect whole = Scenes::Find("PopupCanvas/popup")->Get<UiRect>()->ScreenRect();
    const float scale = 720.f / 768;
    // The close area spans 560 to 600 across and 0 to 40 down, so its middle is (580, 20). At a
    // scale of 0.9375 that is 543.75 from the left edge and 18.75 below the top, which is the
    // greatest y. The point lies in the ok area as well, and close must win.
    hand.Tap({whole.x + 580 * scale, whole.Max().y - 20 * scale});
    EXPECT_THAT(reports, ElementsAre("a close"));
    RunFor(0.6);
    // Inactive objects are searched too, so hiding the canvas would not be enough.
    EXPECT_FALSE(Scenes::Find("PopupCanvas", Inactive::Include));
}

TEST_F(EventPopupTest, TheManagerWaitsForTheLoginRewardAndHasOneChanceADay) {
    VelmoraPatchDataContainer::Current().joEventListData = Json::Array{Event("a"), Event("b")};
    // Each call adds a new manager, as entering the scene again would. An open dialog is answered
    // so that the next call does not find it still there.
    const auto entersAndSeesOne = [] {
        SceneObject::Create("Events").Add<VelmoraEventPopupManager>();
        Step(3);
        const bool shown = platform::Dialogs::Current() != nullptr;
        if (shown) platform::Dialogs::Answer(false);
        return shown;
    };
    VelmoraPatcherModule::SetFirstTimeOpenToday(true);
    // The login reward has not ended, so nothing shows, but the day's chance is kept for the next
    // entry.
    EXPECT_FALSE(entersAndSeesOne());
    StoredSettings::SetInt("EndedLoginRewardKey", 1);
    EXPECT_TRUE(entersAndSeesOne());
    // "b" has never been shown, so it is the spent chance and not the history that keeps it away.
    EXPECT_FALSE(entersAndSeesOne());

    VelmoraPatcherModule::SetFirstTimeOpenToday(true);
    Network::SwitchOn(false);
    // Entering while offline uses up the chance, so being back online does not help on the same
    // day.
    EXPECT_FALSE(entersAndSeesOne());
    Network::SwitchOn(true);
    EXPECT_FALSE(entersAndSeesOne());
}

TEST_F(EventPopupTest, TheManagerGoesByTheDevicesLanguageAndReportsTheButtonAndTheLink) {
    platform::Locale::Set("ko_KR");
    StoredSettings::SetInt("contentsLanguage", 10);
    // The English event comes first in the list, so the Korean one can only win through the
    // device's language.
    VelmoraPatchDataContainer::Current().joEventListData =
        Json::Array{Event("english"), Event("korean", R"({"language": ["ko"]})")};
    SceneObject::Create("Events").Add<VelmoraEventPopupManager>().ShowEventPopup();
    Step(3);
    ASSERT_TRUE(platform::Dialogs::Current());
    EXPECT_EQ(platform::Dialogs::Current()->title, "korean");

    // Offline, the records stay where they can be read.
    Network::SwitchOn(false);
    platform::Dialogs::Answer(true);
    // The gate works offline too, and passing it is what adds the second record.
    ASSERT_TRUE(AnswerGate());
    RunFor(0.5);
    const Json unsent = ReadJsonFile(HistoryFile().replace_filename("send_failed_event.json")).value();
    Json sent;
    // Gathers the records by name, so the checks do not depend on their order in the file.
    for (const Json& record : unsent["failed_event"].Items())
        sent.Set(record["name"].AsString(), record["data"]);
    EXPECT_EQ(sent["patcher_event"], Json::Parse(R"({"event_id": "korean", "button": "ok"})"));
    EXPECT_EQ(sent["patcher_event_ok"], Json::Parse(R"({"event_id": "korean", "type": "url"})"));
}

}  // namespace
}  // namespace mibbo::services
