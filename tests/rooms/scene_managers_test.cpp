/*
 * Runs the living room and baby room scene managers inside a launched app and checks what they
 * leave behind: traced events and sounds, stored settings, the camera's range and the pending
 * reward. The fixture launches the app and instantiates the long-lived objects before a test adds
 * its manager to a new scene object. Frames must then run before the trace is read, because
 * reading it is how the tests learn what the manager did.
 */
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/scenes/room_scene_managers.h"
#include "shell/games/game_data_key.h"
#include "support/app_test.h"

namespace mibbo::rooms {
namespace {

using Names = std::vector<std::string>;

class RoomManagers : public AppTest {
protected:
    void SetUp() override {
        Launch();
        Assets::Load<Template>("LongLivedObjects")->Instantiate();
    }

    static Asset<framework::SoundData> TableWithMusic() {
        auto table = std::make_shared<framework::SoundData>();
        table->soundClips = {{Sound::Silence("clock", 1)},
                             {Sound::Silence("tune", 9), framework::SoundType::BGM}};
        return table;
    }
};

TEST_F(RoomManagers, TheLivingRoomRecordsTheFirstVisitOnly) {
    auto& camera = SceneObject::Create("camera").Add<CameraBoundaryFollow>();
    // The record of the first visit outlives the pass, so the second room reports one event fewer.
    // Both rooms share one camera.
    for (const Names& events :
         {Names{"scene_enter", "userflow_livingroomscene"}, Names{"userflow_livingroomscene"}}) {
        const bool first = events.size() == 2;
        // Set again in each pass: the first visit clears it to 0, while the second must leave the
        // 1 alone.
        StoredSettings::SetInt("DOWNLOADING", 1);
        Trace::Take();
        SceneObject::Create("room").Add<MainSceneManager>().m_CameraBoundaryFollow = camera;
        Step();
        EXPECT_EQ(TakeTraced("event"), events);
        EXPECT_EQ(StoredSettings::GetInt("DOWNLOADING"), first ? 0 : 1);
    }
    EXPECT_EQ(camera.limitLeftRightRange, Vec2(4, 25.6f));
}

TEST_F(RoomManagers, TheBabyRoomTakesOnlyACostumePrizeAndStopsItsMusicOnLeaving) {
    for (const std::string type : {"toy", "costume"}) {
        shell::GameDataKey::RewardDataInfo = shell::SurpriseEggDataInfo{.type = type};
        auto& room = SceneObject::Create("room").Add<BabyRoomManager>();
        room.soundData = TableWithMusic();
        room.playerTrans = SceneObject::Create("mibbo");
        room.rewardSpawnTrans = SceneObject::Create("spot");
        room.rewardSpawnTrans->SetPosition({3, 0, 0});
        RunFor(1);

        // A costume moves the player from x = 0 to the spot at x = 3, adds a second sound and uses
        // up the reward. A toy changes none of these and stays pending.
        const bool taken = type == "costume";
        EXPECT_EQ(TakeTraced("sound"), (taken ? Names{"tune", "item_space"} : Names{"tune"}));
        EXPECT_EQ(room.playerTrans->Position().x, taken ? 3 : 0);
        EXPECT_EQ(shell::GameDataKey::RewardDataInfo.has_value(), !taken);
        // No frame runs between this and the next check, so the music has to stop as part of the
        // destruction itself.
        room.Object().DestroyNow();
        EXPECT_EQ(framework::OrvSoundManager::Instance()->GetNameBGM(), "");
    }
}

}  // namespace
}  // namespace mibbo::rooms
