/*
 * Follows a prize from the winning to its place in the room, with the app running inside the test.
 * The prize travels in the global RewardDataInfo: winning fills it, the room's load presents it
 * with a camera flight and a burst, and it is empty again afterwards. Touch is locked meanwhile.
 * The sound item_space marks the burst, and the helpers wait for it.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh_renderer.h"
#include "play/rooms/room_tour.h"
#include "rewards/display/prize_room.h"
#include "rewards/display/reward_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {
namespace {

using shell::DataManager;
using shell::GameDataKey::RewardDataInfo;

class RoomPrizes : public RoomTour {
protected:
    // Joins the gifts of the login and of the egg, then drops those of other rooms. Costumes go as
    // well, since the wardrobe presents them.
    static DataManager::Prizes PrizesOf(const std::string& room) {
        DataManager::Prizes prizes = DataManager::Instance()->GetListLoginReward();
        std::ranges::copy(DataManager::Instance()->GetListSurpriseEgg(), std::back_inserter(prizes));
        std::erase_if(prizes, [&](const auto& prize) {
            return prize.type == "costume" || RoomSceneOf(prize.nameKey) != room;
        });
        return prizes;
    }
    // Does by hand what winning and a scene load do together. RewardDataInfo must be filled before
    // OnSceneLoaded, which presents what it finds there.
    static void Grant(const shell::SurpriseEggDataInfo& prize) {
        DataManager::Instance()->CollectGambleItem(prize.id, prize.nameKey);
        RewardDataInfo = prize;
        RewardManager::Instance()->OnSceneLoaded(Scenes::CurrentName());
    }
    /// Of every renderer, hidden or not.
    static std::vector<std::string> ModelsShown(const SceneObject& prize) {
        // A renderer without a model adds an empty key, so that it fails the callers' check of the
        // endings instead of being passed over.
        std::vector<std::string> keys;
        for (const Ref<MeshRenderer>& renderer : prize.GetAllInChildren<MeshRenderer>(Inactive::Include))
            keys.push_back(renderer->GetModel() ? renderer->GetModel()->key : "");
        return keys;
    }
    /// At the height of its presentation, it is near the middle of the view, in its close form.
    static void ExpectPresented(const std::string& nameKey) {
        ASSERT_TRUE(RunUntilBurst()) << nameKey << " was never presented";
        const SceneObject& object = Named("Prizes/" + nameKey);
        EXPECT_THAT(ModelsShown(object), Each(testing::EndsWith(nameKey)));
        const Vec3 seen = Camera::Main()->WorldToViewport(object.Position() + kUp * 0.4f);
        // The rectangle spans 0.25 to 0.75 across and 0.2 to 0.8 in height. The depth is checked
        // as well, because a point behind the camera can also project into it.
        EXPECT_TRUE(seen.z > 1 && (Rect{0.25f, 0.2f, 0.5f, 0.6f}.Contains(seen)))
            << nameKey << " is at " << seen.x << ' ' << seen.y;
    }
    // Taking the sounds removes them from the trace, so the count is added up over the calls. A
    // burst left over from before would be counted too: clear the trace first where one may have
    // sounded.
    static bool RunUntilBurst() {
        long bursts = 0;
        return RunUntil([&] { return (bursts += std::ranges::count(TakeTraced("sound"), "item_space")) > 0; },
                        5);
    }
};

TEST_F(RoomPrizes, EachArrivesInViewAndTheCameraComesBack) {
    for (const char* room :
         {"LivingRoom_Space_Scene", "Kitchen_Space_Scene", "BathRoom_Space_Scene", "BabyRoom_Space_Scene"}) {
        Enter(room);
        // Lets the camera settle before its resting position is noted.
        RunFor(2);
        const Vec3 home = Camera::Main()->Object().Position();
        for (const auto& prize : PrizesOf(room)) {
            SCOPED_TRACE(prize.nameKey);
            const SceneObject& object = Named("Prizes/" + prize.nameKey);
            // Noted before the prize is granted, as the presentation moves the object.
            const Vec3 place = object.Position();
            Grant(prize);
            RunFor(1);
            // One second in, both must be false: the prize is still hidden and touch is locked.
            EXPECT_FALSE(object.IsActive() || shell::CommonUtilities::canTouch);
            ASSERT_TRUE(RunUntilBurst());
            EXPECT_THAT(ModelsShown(object), Each(testing::EndsWith(prize.nameKey)))
                << "presented in its close form";
            const Vec3 seen = Camera::Main()->WorldToViewport(place + kUp * 0.4f);
            EXPECT_TRUE(seen.z > 1 && (Rect{0.25f, 0.2f, 0.5f, 0.6f}.Contains(seen)))
                << seen.x << ' ' << seen.y;
            // The return of touch marks the end of the presentation, so places are compared only
            // after it.
            ASSERT_TRUE(RunUntil([] { return bool(shell::CommonUtilities::canTouch); }, 5));
            EXPECT_TRUE(object.IsActive());
            EXPECT_LT(glm::distance(object.Position(), place), 0.01f);
            EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), home), 0.05f);
            RunFor(0.1f);
            EXPECT_THAT(ModelsShown(object), Each(testing::EndsWith(prize.nameKey + "_far")))
                << "and back in its far one";
            // If it stayed filled, the next load of a room would find the same prize again.
            EXPECT_FALSE(RewardDataInfo);
        }
    }
}

// Only the room knows where its prizes stand, so each way of winning one hands it over by the scene load.
TEST_F(RoomPrizes, EachWayOfWinningOnePresentsItInItsRoom) {
    // The day's login gift, in the first room of the day.
    options.scene = "LivingRoom_Space_Scene";
    Launch();
    // Done between Launch and Start, so that the app finds no record of an earlier login gift when
    // it starts.
    StoredSettings::DeleteKey("LoginRewardTimerKey");
    app->Start();
    ASSERT_TRUE(RunUntil([] { return !!Scenes::Find("LoginRewardUIPanel(Clone)"); }, 10));
    RunFor(1);
    // Clears earlier sounds, so that only this prize's burst can satisfy the wait.
    TakeTraced("sound");
    Tap("btn_ok");
    ExpectPresented("prize_livingroom_robot");

    // The egg of a mission, from which the child is taken to the prize's room as from the nest's.
    options.scene.clear();
    options.game = "EggGameData";
    // The seed settles which prize the egg gives. If a change to the prizes turns it into a
    // costume, the assertion below asks for another.
    options.seed = 22;
    Launch();
    app->Start();
    AwaitScene("GamePlayer");
    for (int crack = 0; crack < 7; ++crack) {
        Tap("Canvas/egg");
        Step(6);
    }
    ASSERT_TRUE(RunUntil([] { return bool(RewardDataInfo); }, 10));
    // A copy, because RewardDataInfo is emptied once the room has presented the prize.
    const shell::SurpriseEggDataInfo prize = *RewardDataInfo;
    ASSERT_NE(prize.type, "costume") << "the wardrobe presents those: another seed is needed";
    ASSERT_TRUE(RunUntil([&] { return Scenes::CurrentName() == RoomSceneOf(prize.nameKey); }, 20));
    TakeTraced("sound");
    ExpectPresented(prize.nameKey);
}

TEST_F(RoomPrizes, ThoseOfTheLivingRoomAnswerATouch) {
    Enter("LivingRoom_Space_Scene");
    std::vector<Prop> props;
    // Each Prop is built from a bare character pointer into these names, so the list is kept in a
    // variable until the visit is over.
    const DataManager::Prizes prizes = PrizesOf(Scenes::CurrentName());
    for (const auto& prize : prizes) {
        DataManager::Instance()->CollectGambleItem(prize.id, prize.nameKey);
        props.emplace_back(prize.nameKey.c_str());
    }
    // RewardDataInfo is not filled here, so the collected prizes are simply put out, with no
    // presentation to wait for.
    RewardManager::Instance()->OnSceneLoaded(Scenes::CurrentName());
    RunFor(0.5);
    EXPECT_EQ(props.size(), 13u);
    Visit(props);
}

TEST_F(RoomPrizes, ADuplicateOnlySparklesAndLeavingMidwayLocksNothing) {
    Enter("LivingRoom_Space_Scene");
    const auto prize = PrizesOf(Scenes::CurrentName()).front();
    Grant(prize);
    RunFor(5);
    const Vec3 place = Named(prize.nameKey).Position();
    // Drops the sounds of the first presentation, so that the single burst counted below belongs
    // to the duplicate.
    Trace::Take();
    Grant(prize);
    RunFor(1.7);
    EXPECT_EQ(std::ranges::count(TakeTraced("sound"), "item_space"), 1);
    EXPECT_EQ(Named(prize.nameKey).Position(), place);

    // Leaves soon after the duplicate was granted. Neither the manager nor Mibbo may remain busy
    // in the next room.
    shell::TransitionManager::Instance()->LoadLevel("Kitchen_Space_Scene");
    AwaitScene("Kitchen_Space_Scene");
    EXPECT_FALSE(RewardManager::Instance()->IsPlayingAnimation());
    ExpectMibboFree();
}

TEST_F(RoomPrizes, DevelopersCanWinAndForgetARoomsPrizes) {
    Enter("Kitchen_Space_Scene");
    RewardManager::Instance()->TestGetSpaceReward();
    RewardManager::Instance()->TestGetReward();  // Refused: the first is being presented.
    RunFor(5);
    ASSERT_EQ(DataManager::Instance()->GetCountCollection(), 1);
    // The reference is used again after the clearing, which hides the object and leaves it in the
    // scene.
    const SceneObject& won = Named("Prizes/" + DataManager::Instance()->GetListCollection()[0].nameKey);
    EXPECT_TRUE(won.IsActive());
    RewardManager::Instance()->TestClearSpaceReward();
    RunFor(1);
    EXPECT_FALSE(won.IsActive());
    EXPECT_EQ(DataManager::Instance()->GetCountCollection(), 0);
}

}  // namespace
}  // namespace mibbo::rewards
