/*
 * Checks where prizes appear on the screen, in two suites that run once for each room named at
 * their end. The first reloads the room with one new prize at a time and measures it while the
 * camera presents it. The second shows the prizes together on two screen shapes and compares their
 * outlines with the buttons. Both take the prizes from the room's own Prizes object, so a prize
 * added there is covered without a change here.
 */
#include "engine/ui/pointers.h"
#include "play/rooms/room_tour.h"
#include "shell/collection/data_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo {
namespace {

// These two rooms have long lenses, and the bathroom's close-ups are at fixed distances, so a prize that is
// moved is easily missed.
class PrizeFraming : public RoomTour, public testing::WithParamInterface<const char*> {};

TEST_P(PrizeFraming, EachNewPrizeIsShownLargeAndNearTheMiddle) {
    Enter(GetParam());
    std::vector<std::string> keys;
    // Names are copied out first, because each reload below replaces the room and the objects in
    // it.
    for (const SceneObject* prize : Named("Prizes").Children()) keys.push_back(prize->Name());

    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The reward has to be set before the load, since the room reads it on arrival to decide
        // which prize to present.
        shell::GameDataKey::RewardDataInfo = shell::DataManager::Instance()->GetSurpriseEggData(key);
        shell::TransitionManager::Instance()->LoadLevel(GetParam(), 0);
        ASSERT_TRUE(RunUntil([&] { return !!Scenes::Find("Prizes/" + key); }));
        RunFor(1.2);

        const Bounds bounds = BoundsOf("Prizes/" + key);
        const auto onScreen = [](Vec3 point) {
            return Vec2(Camera::Main()->WorldToScreen(point)) / Vec2(Screen::Width(), Screen::Height());
        };
        EXPECT_LT(glm::distance(onScreen(bounds.Center()), Vec2(0.5f)), 0.15f);
        // Measures how much of the screen one unit of height takes at the prize. On a screen 720
        // high, the limits of 0.2 and 0.85 are 144 and 612 pixels.
        const float unitHeight = glm::distance(onScreen(bounds.Center() + kUp), onScreen(bounds.Center()));
        EXPECT_GT(unitHeight, 0.2f);
        EXPECT_LT(unitHeight, 0.85f);
        AwaitScene(GetParam());
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, PrizeFraming,
                         testing::Values("BathRoom_Space_Scene", "BabyRoom_Space_Scene"));

// A won toy that stands under a button in the corner is one the child never sees.
class PrizesClearOfButtons : public RoomTour, public testing::WithParamInterface<const char*> {};

TEST_P(PrizesClearOfButtons, NoPrizeInTheFirstViewLiesUnderAButton) {
    for (const IVec2& screen : {IVec2(1280, 720), IVec2(1024, 768)}) {
        options.size = screen;
        Enter(GetParam());
        ShowPrizes();
        RunFor(0.5);

        const std::vector<Pointers::Target> buttons = Pointers::Targets();
        // With no buttons found, the loop below would compare nothing and pass.
        ASSERT_GE(buttons.size(), 4u) << "the room's buttons are missing";
        for (const auto& prize : Named("Prizes").Children()) {
            const Rect shown = ShownRect("Prizes/" + prize->Name());
            for (const Pointers::Target& button : buttons) {
                EXPECT_FALSE(shown.Overlaps(button.screenRect))
                    << screen.x << "x" << screen.y << ": " << prize->Name() << " is under "
                    << button.object->Name();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, PrizesClearOfButtons,
                         testing::Values("LivingRoom_Space_Scene", "BabyRoom_Space_Scene",
                                         "Kitchen_Space_Scene", "BathRoom_Space_Scene"));

}  // namespace
}  // namespace mibbo
