/*
 * Checks prize data at three levels: small tables that Check() must accept or refuse, the game's
 * own table against its voice lines and pictures, and the egg game played over a table with
 * something wrong. TableOf() and Row() write the JSON for the first and the last. CrackWith()
 * replaces the stored table before the data is loaded, so the game draws from the test's rows.
 */
#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "framework/sound/loc_sound_data.h"
#include "rewards/egg/egg_timer.h"
#include "shell/collection/data_manager.h"
#include "shell/core/shell_fixture.h"
#include "shell/games/game_data_key.h"

namespace mibbo::rewards {
namespace {

using shell::DataManager;
using shell::SurpriseEggDataSO;

// Both arguments go between the list brackets as they are: an empty string gives an empty list,
// and several rows would need their own commas.
std::string TableOf(std::string_view gifts, std::string_view eggs) {
    return fmt::format(
        R"({{"type": "SurpriseEggDataSO", "fields": {{"m_listLoginReward": [{}], "m_listSurpiseEgg": [{}]}}}})",
        gifts, eggs);
}

std::string Row(int id, std::string_view key, std::string_view type = "toy") {
    return fmt::format(R"({{"id": {}, "nameKey": "{}", "type": "{}", "visible": true}})", id, key, type);
}

class PrizeTable : public AppTest {};

TEST_F(PrizeTable, RefusesRowsThatTheGameWouldMisplace) {
    const std::string gift = Row(1, "livingroom_top");
    // Each case holds gifts, eggs and a piece of the expected message, where an empty piece means
    // the table is accepted. Ids run on from the gifts to the eggs: after gift 1, another 1 is
    // taken and a 3 skips 2. A key may not contain another whole key, as livingroom_top_hat
    // contains livingroom_top. The last gift differs from the accepted one in its room.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {gift, Row(2, "costume_clothes_hat", "costume"), ""},
        {gift, Row(1, "kitchen_cup"), "is taken"},
        {gift, Row(3, "kitchen_cup"), "skip 2"},
        {gift, Row(2, "cup"), "its own room"},
        {gift, Row(2, "yard_kite"), "its own room"},
        {gift, Row(2, "babyroom_bathrobe"), "its own room"},
        {gift, Row(2, "bathroom_kitchen_roll"), "its own room"},
        {gift, Row(2, "costume_hat", "costume"), "its own room"},
        {gift, Row(2, "babyroom_costume_box"), "must say costume"},
        {gift, Row(2, "livingroom_top_hat"), "is part of"},
        {Row(1, "kitchen_cup"), "", "login gift"},
    };
    for (const auto& [gifts, eggs, refusal] : cases) {
        FieldReader reader;
        // Reading stays outside the lambda, so the expected error can come only from Check().
        const auto table = Table::Read(Json::Parse(TableOf(gifts, eggs)), reader);
        const auto check = [&] { table->Check(); };
        if (refusal.empty()) {
            EXPECT_NO_THROW(check());
        } else {
            EXPECT_THAT(check, testing::ThrowsMessage<DataError>(testing::HasSubstr(refusal))) << eggs;
        }
    }
}

TEST_F(PrizeTable, EveryPrizeIsSpokenByItsOwnNameAndEveryGiftPicturedOnItsDay) {
    const auto table = Assets::Load<SurpriseEggDataSO>("SurpriseEggData");
    const auto names = Assets::Load<framework::LocSoundData>("RewardLocSoundData");
    for (const auto* list : {&table->GetLoginRewardData(), &table->GetSurpriseEggData()}) {
        // Ids start at 1 and clips at 0. The sizeof counts the terminating zero, giving 6, which
        // is also the length of the prefix with its underscore: prize_kitchen_cake becomes
        // name_kitchen_cake.
        for (const auto& prize : *list)
            EXPECT_EQ(names->GetLocAudioClip(prize.id - 1)->LineName(),
                      "name_" + prize.nameKey.substr(sizeof "prize"));
    }

    // Under an inactive parent the panel does not become active, so its pictures are compared as
    // the template has them.
    SceneObject& shelter = SceneObject::Create("inactive");
    shelter.SetActive(false);
    const SceneObject& panel = Assets::Load<Template>("LoginRewardUIPanel")->Instantiate(&shelter);
    // Days start at 1 and the list at 0, and at() throws if there are fewer than seven gifts.
    for (int day = 1; day <= 7; ++day) {
        EXPECT_EQ(panel.FindDescendant(fmt::format("day_{}/gift", day))->Get<Image>()->picture->Name(),
                  table->GetLoginRewardData().at(day - 1).nameKey);
    }
}

/// The egg game over a prize table of the test's own.
class EggMishaps : public shell::ShellTest {
protected:
    // The order matters: the table is stored before LoadCSV(), and the data key is set before the
    // player scene is entered. The timer is created here because the tests ask it afterwards
    // whether the egg was spent.
    void CrackWith(std::string_view eggs) {
        store->Put({"table", "SurpriseEggData"}, TableOf("", eggs));
        SceneObject::Create("EggTimer").Add<EggTimer>();
        DataManager::Instance()->LoadCSV();
        shell::GameDataKey::DataKey = "EggGameData";
        shell::GameDataKey::FromTimerEgg = true;
        Enter("GamePlayer");
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find("Canvas/egg")); }));
        for (int tap = 0; tap < 7; ++tap) Tap("Canvas/egg");
    }
    static bool Reaches(std::string_view scene) {
        return RunUntil([&] { return Scenes::CurrentName() == scene; });
    }
};

TEST_F(EggMishaps, WithNoPrizesItLeavesAndTheEggIsUnspent) {
    CrackWith("");
    EXPECT_TRUE(Reaches(kLivingRoom));
    EXPECT_TRUE(EggTimer::Instance()->IsAvailable());
}

TEST_F(EggMishaps, AnEmptyPoolDrawsADuplicateAndAMissingModelStillEnds) {
    // Ids 1 and 2 are already collected and the table offers only id 1, so nothing new is left to
    // draw.
    DataManager::Instance()->CollectGambleItem(1, "kitchen_cup");
    DataManager::Instance()->CollectGambleItem(2, "a_gift");
    // Storing no value takes the prize's model away. The game must still end in the prize's room,
    // with the egg spent.
    store->Put({"template", "kitchen_cup"}, std::nullopt);
    CrackWith(Row(1, "kitchen_cup"));
    EXPECT_TRUE(Reaches(kKitchen));
    EXPECT_FALSE(EggTimer::Instance()->IsAvailable());
}

}  // namespace
}  // namespace mibbo::rewards
