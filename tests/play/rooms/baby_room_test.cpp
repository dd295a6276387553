/*
 * Tours the baby's room in the running app: its toys, its prizes, and the ways out and back. The
 * fixture enters the room before each test at the narrowest size. A test that needs another size,
 * or a reward waiting at the door, sets it and enters again, since both must be in place before
 * the room loads.
 */
#include <algorithm>

#include "engine/ui/pointers.h"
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
    // The night light is the fourth of the nineteen toys, so it must have stayed lit while the
    // other fifteen were played with.
    EXPECT_TRUE(Named("starlight").Get<ParticleSystem>()->IsPlaying())
        << "the night light went out by itself";
}

// The room's front corner by the door lies under the joystick wherever the camera stands: a toy left there
// is one that a child presses in vain.
TEST_F(BabyRoom, TheToysNearestTheDoorShowClearOfTheJoystickAsMibboComesToThem) {
    for (const IVec2& screen : {IVec2(1280, 720), IVec2(1024, 768)}) {
        options.size = screen;
        Enter("BabyRoom_Space_Scene");
        for (const char* toy : {"pr_babyroom_ball_2", "pr_babyroom_rattle_1"}) {
            SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y << " " << toy);
            // The camera follows Mibbo, so the toy is measured from where a child would see it on
            // reaching it, after a second to settle.
            WalkTo(Named(toy).Position());
            RunFor(1);
            const auto targets = Pointers::Targets();
            const auto joystick = std::ranges::find_if(
                targets, [](const Pointers::Target& target) { return target.object->Name() == "Joystick"; });
            // The iterator is dereferenced below, so the test must stop here if there is no
            // joystick.
            ASSERT_NE(joystick, targets.end());

            const Rect shown = ShownRect(toy);
            const Rect covered = shown.Intersection(joystick->screenRect);
            // An empty rectangle counts as 0, so a toy that is clear of the joystick has nothing
            // covered.
            const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0 : rect.width * rect.height; };
            ASSERT_GT(area(shown), 0);
            // The covered share must stay under half. A toy shown 100 by 80 with 40 by 80 of it
            // hidden gives 3200 / 8000 = 0.4 and passes. The assertion above keeps the divisor
            // from being zero.
            EXPECT_LT(area(covered) / area(shown), 0.5f)
                << "Mibbo stands at " << Mibbo().Position().x << ", " << Mibbo().Position().z;
        }
    }
}

TEST_F(BabyRoom, EveryPrizeAnswers) {
    const std::vector<SceneObject*> prizes = Named("Prizes").Children();
    // A prize added to the room or taken away changes this number.
    ASSERT_EQ(prizes.size(), 10u);
    ShowPrizes();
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
    // Set out in the hallway, because the room looks for a waiting reward as it loads. The type
    // alone is filled in.
    shell::GameDataKey::RewardDataInfo.emplace().type = "costume";
    GoThrough("door_babyroom", "BabyRoom_Space_Scene");

    EXPECT_EQ(StateOf("pr_babyroom_wardrobe"), "reward");
    EXPECT_LT(glm::distance(Mibbo().Position(), Named("beside_wardrobe").Position()), 1);
    // Emptied by the showing, so that the next entry does not repeat it.
    EXPECT_FALSE(shell::GameDataKey::RewardDataInfo);
}

}  // namespace
}  // namespace mibbo
