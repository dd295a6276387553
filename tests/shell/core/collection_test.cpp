/*
 * Drives the surprise egg collection through its data manager: what is kept of a prize, what the
 * pool for the next draw holds, and when the notification goes out. Open stores a small prize
 * table and destroys the current manager, so that the next one loads that table. Collect then
 * fills the collection, and WholePools samples the pool, whose contents are partly left to chance.
 * The collection lives in stored settings, so it outlasts a new manager and a relaunch.
 */
#include "engine/storage/stored_settings.h"
#include "shell/collection/data_manager.h"
#include "shell_fixture.h"

namespace mibbo::shell {
namespace {

class CollectionTest : public ShellTest {
protected:
    /// The egg prizes 2 to 31, a hidden one, and the login reward 1.
    void Open() {
        const auto row = [](int id, bool visible) {
            return Json::Object{{"id", id}, {"nameKey", NameOf(id)}, {"visible", visible}};
        };
        Json::Array eggs{row(99, false)};
        for (int id = 2; id <= 31; ++id) eggs.emplace_back(row(id, true));
        const Json::Object lists{{"m_listSurpiseEgg", eggs},
                                 {"m_listLoginReward", Json::Array{row(1, true)}}};
        store->Put({"table", "SurpriseEggData"},
                   Json(Json::Object{{"type", "SurpriseEggDataSO"}, {"fields", lists}}).Dump());
        Data()->Object().DestroyNow();
        ASSERT_TRUE(RunUntil([] { return Data()->IsLoadedEggData(); }));
    }

    // Odd ids belong to the yard and even ones to the kitchen, so resetting "kitchen" drops 2 and
    // keeps 3.
    static std::string NameOf(int id) { return fmt::format("{}_{}", id % 2 ? "yard" : "kitchen", id); }
    static Ref<DataManager> Data() { return DataManager::Instance(); }

    static void Collect(int first, int last) {
        for (int id = first; id <= last; ++id) Data()->CollectGambleItem(id, NameOf(id));
    }

    /// Of 400 pools, how many allow a duplicate.
    static int WholePools() {
        // Open makes 30 visible egg prizes, so a pool of 30 is one from which no collected prize
        // was left out.
        int whole = 0;
        Log::SetLevel(Log::Level::Warning);
        for (int draw = 0; draw < 400; ++draw) whole += Data()->GetAvailableRewardPool().size() == 30;
        Log::SetLevel(Log::Level::Info);
        return whole;
    }
};

TEST_F(CollectionTest, KeepsEachPrizeOnceAcrossRunsAndSurvivesDamage) {
    // The stored text breaks off in the middle of an entry; the manager has to start with an empty
    // collection instead of failing.
    StoredSettings::SetString("PP_LOCAL_DATA", R"({"listGambleCollection":[{"id":)");
    Open();
    Collect(2, 3);
    // Id 2 is already there, so its first name stays and the call shows up as
    // lastRewardWasDuplicate.
    Data()->CollectGambleItem(2, "renamed");
    EXPECT_EQ(StoredSettings::GetString("PP_LOCAL_DATA"),
              R"({"listGambleCollection":[{"id":2,"nameKey":"kitchen_2"},{"id":3,"nameKey":"yard_3"}],)"
              R"("firstCollection":true,"lastRewardWasDuplicate":true,"lastRewardDate":"2027-03-10"})");

    EXPECT_FALSE(Data()->ResetCollectionByNameKey(""));
    EXPECT_TRUE(Data()->ResetCollectionByNameKey("kitchen"));
    Launch();
    EXPECT_TRUE(Data()->IsExistCollection("yard_3"));
    EXPECT_FALSE(Data()->IsExistCollection(2));
}

TEST_F(CollectionTest, DuplicatesComeOnlyAfterFourteenPrizesAndNeverTwoDaysRunning) {
    Open();
    // Ids 2 to 15 are fourteen prizes, which leaves 30 - 14 = 16 in the pool. The fifteenth lets
    // duplicates in for about one draw in four, or 100 of 400.
    Collect(2, 15);
    EXPECT_EQ(Data()->GetAvailableRewardPool().size(), 16);
    EXPECT_EQ(WholePools(), 0);
    Collect(16, 16);
    EXPECT_NEAR(WholePools(), 100, 30);

    Collect(2, 2);
    EXPECT_NEAR(WholePools(), 100, 30);
    // The duplicate was drawn the day before, so today's pools must all leave the collected prizes
    // out.
    WallClock::Set(WallClock::Now() + std::chrono::hours(24));
    EXPECT_EQ(WholePools(), 0);

    // Fifteen more make 30 collected, as many as the pool has, although none of these ids is in
    // it.
    Collect(100, 114);
    EXPECT_EQ(WholePools(), 400) << "the counts are equal, whatever the ids";
}

TEST_F(CollectionTest, LoginRewardsJoinThePoolAtTheFirstStartAfterTheyEnded) {
    Open();
    // Set after the manager has loaded, so the pool still begins with 2. The second Open brings in
    // a new manager, which puts login reward 1 in front and makes 30 + 1 = 31 available.
    StoredSettings::SetInt("EndedLoginRewardKey", 1);
    Enter(kKitchen);
    EXPECT_EQ(Data()->GetAvailableRewardPool().front().id, 2);
    EXPECT_TRUE(Data()->GetSurpriseEggData(99) && Data()->GetSurpriseEggData("yard_1"));
    EXPECT_FALSE(Data()->GetSurpriseEggData(1));
    Open();
    EXPECT_EQ(Data()->GetAvailableRewardPool().front().id, 1);
    EXPECT_EQ(Data()->GetListAvailable().size(), 31);
}

TEST_F(CollectionTest, TheTwentySecondPrizeNotifiesOnceForGood) {
    Open();
    Collect(1, 21);
    EXPECT_EQ(TakeTraced("notification").size(), 0);
    Collect(22, 22);
    EXPECT_EQ(TakeTraced("notification").size(), 1);
    // The reset empties the collection but not the mark that the notification was sent, so passing
    // 22 again stays silent.
    Data()->DebugResetLocalData();
    EXPECT_EQ(Data()->GetCountCollection(), 0);
    Collect(1, 23);
    EXPECT_EQ(TakeTraced("notification").size(), 0);
}

}  // namespace
}  // namespace mibbo::shell
