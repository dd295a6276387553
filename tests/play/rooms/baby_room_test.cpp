#include "play/rooms/room_tour.h"
#include "shell/games/game_data_key.h"

namespace mibbo {
namespace {

class BabyRoom : public RoomTour {
protected:
    void SetUp() override {
        options.size = {1024,
                        768};  // The narrowest view, in which things at the ends are soonest out of reach.
        Enter("BabyRoom_Space_Scene");
    }
};

TEST_F(BabyRoom, EveryToyAnswers) {
    Visit({"pr_babyroom_cot", "pr_babyroom_xylophone", "pr_babyroom_phone", "pr_babyroom_nightlight",
           "pr_babyroom_rolypoly", "pr_babyroom_pinwheel", "pr_babyroom_hat", "pr_babyroom_dice",
           "pr_babyroom_toyhammer", "pr_babyroom_moles", "pr_babyroom_blocks", "pr_babyroom_trampoline",
           "pr_babyroom_teaparty", "pr_babyroom_giraffe", "pr_babyroom_ball_1", "pr_babyroom_ball_3",
           "pr_babyroom_rattle_2", "pr_babyroom_rattle_1", "pr_babyroom_ball_2"});
    EXPECT_FALSE(Named("pr_babyroom_hat/rabbit").IsActive());
    EXPECT_TRUE(Named("starlight").Get<ParticleSystem>()->IsPlaying())
        << "the night light went out by itself";
}

TEST_F(BabyRoom, EveryPrizeAnswers) {
    const std::vector<SceneObject*> prizes = Named("Prizes").Children();
    ASSERT_EQ(prizes.size(), 10u);
    for (SceneObject* prize : prizes) prize->SetActive(true);
    for (const SceneObject* prize : prizes) Visit({prize->Name().c_str()});
}

TEST_F(BabyRoom, TheDoorAndTheWardrobeLeadOut) {
    GoThrough("door_hallway", "Hallway_Space_Scene");
    GoThrough("door_babyroom", "BabyRoom_Space_Scene");
    EXPECT_LT(glm::distance(Mibbo().Position(), Named("door_hallway").Position()), 1);
    GoThrough("pr_babyroom_wardrobe", "BabyRoom_Ingame_Costume_Scene");
}

TEST_F(BabyRoom, ACostumePrizeIsShownByTheWardrobeWithMibboBesideIt) {
    GoThrough("door_hallway", "Hallway_Space_Scene");
    shell::GameDataKey::RewardDataInfo.emplace().type = "costume";
    GoThrough("door_babyroom", "BabyRoom_Space_Scene");

    EXPECT_EQ(Named("pr_babyroom_wardrobe").Get<Animator>()->CurrentState().name, "reward");
    EXPECT_LT(glm::distance(Mibbo().Position(), Named("beside_wardrobe").Position()), 1);
    EXPECT_FALSE(shell::GameDataKey::RewardDataInfo);
}

}  // namespace
}  // namespace mibbo
