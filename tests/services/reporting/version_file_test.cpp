/*
 * Checks how the version file is fetched, copied to version_data.json in the app data folder and
 * parsed into one shared container. Fetch runs the patcher to its end and hands back that
 * container, so a test sets the reply or the network state first and then looks at the container,
 * the copy on disk, or both. What one fetch leaves behind carries into the next within a test.
 */
#include "engine/net/network.h"
#include "fake_host.h"
#include "services/version_file/velmora_patch_data_container.h"
#include "services/version_file/velmora_patcher_data_parsor.h"
#include "services/version_file/velmora_patcher_module.h"

namespace mibbo::services {
namespace {

constexpr char kGoodFile[] =
    R"({"app_info": {}, "listdata": {}, "event": [{"id": 1}], "notice": "Hi", "version": "7"})";

class VersionFileTest : public FakeHostTest {
protected:
    static const VelmoraPatchDataContainer& Fetch() {
        Finish(VelmoraPatcherModule::SetupPatcherModule());
        return VelmoraPatchDataContainer::Current();
    }
};

TEST_F(VersionFileTest, OnlyAJsonObjectReplacesTheCopy) {
    AnswerWith(200, kGoodFile);
    EXPECT_TRUE(Fetch().isValidPatchData());

    // The reasons to refuse, in turn: not JSON, JSON but not an object, an empty body, and an
    // object under a status other than 200.
    const std::pair<int, std::string> badReplies[] = {
        {200, "<html>Log in</html>"}, {200, "[1]"}, {200, ""}, {503, "{}"}};
    for (const auto& [status, body] : badReplies) {
        Restart();
        AnswerWith(status, body);
        // None of these bodies holds a version, so the 7 has to come from kGoodFile.
        EXPECT_EQ(Fetch().nAppVersion, 7) << body;
        EXPECT_EQ(ReadWholeFile(AppData("version_data.json")), kGoodFile);
    }

    // This reply has no notice, and "Hi" stays: an absent key leaves its field alone, while the
    // copy on disk is replaced whole.
    AnswerWith(200, R"({"version": 8})");
    EXPECT_EQ(Fetch().nAppVersion, 8);
    EXPECT_EQ(VelmoraPatchDataContainer::Current().strAppNotice, "Hi");
    EXPECT_EQ(ReadWholeFile(AppData("version_data.json")), R"({"version": 8})");
}

TEST_F(VersionFileTest, OfflineItUsesTheCopyIfThereIsOne) {
    Network::SwitchOn(false);
    EXPECT_FALSE(Fetch().joEventListData);
    EXPECT_FALSE(std::filesystem::exists(AppData("version_data.json")));
    WriteWholeFile(AppData("version_data.json"), kGoodFile);
    EXPECT_EQ(Fetch().joEventListData.value().size(), 1u);
}

TEST_F(VersionFileTest, AFolderThatCannotBeMadeLeavesTheAppWithoutTheFile) {
    AnswerWith(200, kGoodFile);
    const std::filesystem::path itsPlace = AppData("").parent_path();
    WriteWholeFile(itsPlace, "in the way");
    EXPECT_FALSE(Fetch().joEventListData);
    EXPECT_EQ(ReadWholeFile(itsPlace), "in the way");
}

TEST_F(VersionFileTest, AValueOfTheWrongKindEndsTheParseThere) {
    // The parser keeps its own order, not that of the text: app_info is taken, listdata is a
    // number and ends the parse, and version is not reached although it stands first.
    Finish(VelmoraPatcherDataParsor::ParsingPathcerDataFromText(
        R"({"version": 3, "listdata": 5, "app_info": {}})"));
    EXPECT_TRUE(VelmoraPatchDataContainer::Current().joAppInfo);
    EXPECT_EQ(VelmoraPatchDataContainer::Current().nAppVersion, 1);
}

TEST_F(VersionFileTest, OnlyTheDaysFirstVisitCountsAsFirst) {
    // The calendar day decides, not the hours passed: 00:01 comes two minutes after 23:59 and
    // counts as first again.
    const std::pair<std::string, bool> visits[] = {
        {"2027-03-10T10:00:00", true}, {"2027-03-10T23:59:00", false}, {"2027-03-11T00:01:00", true}};
    for (const auto& [now, first] : visits) {
        app::SetWallClock(now);
        Fetch();
        EXPECT_EQ(VelmoraPatcherModule::IsFirstTimeOpenToday(), first) << now;
    }
}

}  // namespace
}  // namespace mibbo::services
