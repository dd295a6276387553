/*
 * Sets up a room when its scene starts, with a combination of visit logging, music, panel
 * restoring and room-specific work. In OnCreate, four of the managers store themselves in a shared
 * state, from which their static getters return them. The baby room and the bathroom restore
 * panels from a routine that first waits for the video catalogue, while the others do it directly
 * in OnStart. The baby room then goes on to present a costume prize that was left in shared data.
 */
#include "rooms/scenes/room_scene_managers.h"

#include "engine/core/run_state.h"
#include "engine/storage/stored_settings.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "services/analytics/play_session_time_tracker.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"
#include "shell/common/common_sound_names.h"
#include "shell/common/device_helper.h"
#include "shell/games/game_data_key.h"
#include "video/catalogue/global_video_manager.h"
#include "video/zone/panel_restore_helper.h"

namespace mibbo::rooms {
namespace {

using framework::OrvSoundManager;
using services::FirebaseAnalyticsManager;
using video::PanelRestoreHelper::CheckAndRestorePanel;
namespace Funnel = services::FunnelConstants;

constexpr Vec2 kPhoneCameraRange{4, 24};
constexpr Vec2 kTabletCameraRange{4, 25.6f};

// Written by the managers' OnCreate, so a getter gives an empty Ref until its room has been
// created once.
struct State {
    bool isFirstAppOpen = true;
    Ref<MainSceneManager> livingRoom;
    Ref<BathroomSceneManager> bathroom;
    Ref<KitchenSceneManager> kitchen;
    Ref<HallwaySceneManager> hallway;
};

RunState<State> state;

void LogVisit(std::string_view funnelEvent) {
    FirebaseAnalyticsManager::Instance()->LogEvent(funnelEvent);
}

Routine RestorePanelsOnceCatalogueIsKnown(Ref<Component> room) {
    // CheckAndRestorePanel must come after this wait, which gives it a catalogue to work with.
    co_await video::GlobalVideoManager::EnsureInitialized(room);
    CheckAndRestorePanel();
}

void RecordFirstInstall() {
    // A stored value other than 0 ends it here, so later visits send nothing.
    if (StoredSettings::GetInt("FIRST_INSTALL_DONE") != 0) return;
    StoredSettings::SetInt("DOWNLOADING", 0);
    // Stored before the event is sent, so a send that fails is not repeated on the next visit.
    StoredSettings::SetInt("FIRST_INSTALL_DONE", 1);
    // The routine is started on the API manager rather than the room, so it does not depend on the
    // room's component.
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraLogSender::SendEventLog("enter_livingroom"));
}

}  // namespace

void RoomWithSounds::Describe(Fields<RoomWithSounds>& fields) {
    fields("soundData", &RoomWithSounds::soundData).Required();
    fields.Call("PlaySound", &RoomWithSounds::PlaySound);
}

framework::PlayingSound RoomWithSounds::PlaySound(std::string_view soundName) {
    // A missing name is reported and yields an empty PlayingSound, which callers must be ready to
    // receive.
    if (const auto* entry = soundData->GetSoundClipByName(soundName))
        return OrvSoundManager::Instance()->PlaySound(entry->clip);
    Faults::Report(fmt::format("[{}] {} has no sound {}", Type().name, soundData->key, soundName));
    return {};
}

void RoomWithSounds::PlayRoomMusic() const {
    // Music is found by its type, not by a name, so the table needs an entry of type BGM; without
    // one the room reports it and plays nothing.
    const auto* music = soundData->GetSoundClipByType(framework::SoundType::BGM);
    if (!music) return Faults::Report(fmt::format("[{}] {} has no music", Type().name, soundData->key));
    if (const auto sounds = OrvSoundManager::Instance()) sounds->PlayBGM(music->clip);
}

void RoomWithSounds::StopRoomMusic() {
    if (const auto sounds = OrvSoundManager::Instance()) sounds->StopBGM();
}

void MainSceneManager::Describe(Fields<MainSceneManager>& fields) {
    fields("m_CameraBoundaryFollow", &MainSceneManager::m_CameraBoundaryFollow).Required();
}
MIBBO_REGISTER(MainSceneManager);

Ref<MainSceneManager> MainSceneManager::Instance() {
    return state->livingRoom;
}

void MainSceneManager::OnCreate() {
    state->livingRoom = this;
}

void MainSceneManager::OnStart() {
    services::PlaySessionTimeTracker::Instance()->BeginMainPlaySession();
    // exchange returns the old value and stores false in one step, so the first-entry event is
    // logged once for as long as this state lasts. The visit below is logged on each start.
    if (std::exchange(state->isFirstAppOpen, false)) {
        FirebaseAnalyticsManager::Instance()->LogEvent(
            "scene_enter", {{"scene", "first_livingroom"}, {"enter_type", "initial"}});
    }
    LogVisit(Funnel::USER_FLOW_LIVINGROOM_SCEME);
    RecordFirstInstall();
    CheckAndRestorePanel();
    // Overwrites whatever range the camera component had. A device that is not mobile gets the
    // tablet range, whose upper end is 25.6 instead of 24.
    m_CameraBoundaryFollow->limitLeftRightRange =
        shell::DeviceHelper::Instance()->IsMobile() ? kPhoneCameraRange : kTabletCameraRange;
}

void BabyRoomManager::Describe(Fields<BabyRoomManager>& fields) {
    fields.Inherit<RoomWithSounds>();
    fields("playerTrans", &BabyRoomManager::playerTrans).Required();
    fields("rewardSpawnTrans", &BabyRoomManager::rewardSpawnTrans).Required();
    fields("m_ClosetAnim", &BabyRoomManager::m_ClosetAnim);
}
MIBBO_REGISTER(BabyRoomManager);

void BabyRoomManager::OnStart() {
    PlayRoomMusic();
    LogVisit(Funnel::USER_FLOW_MibboROOM_SCEME);
    StartRoutine(PresentCostumePrize());
}

// The order matters: panels first, then the move to the prize, then the closet and the sound, and
// the prize is cleared at the end.
Routine BabyRoomManager::PresentCostumePrize() {
    co_await RestorePanelsOnceCatalogueIsKnown(this);
    // Mibbo is put at the door at the end of the first frame, which would undo an earlier move.
    co_await EndOfFrame();
    co_await NextFrame();
    // A reference to shared data, so the reset below clears the prize for other readers too. It is
    // examined only after the waits, and so sees a prize that was set in the meantime.
    auto& prize = shell::GameDataKey::RewardDataInfo;
    // A prize of another type is left in place, not cleared.
    if (!prize || prize->type != "costume") co_return;

    Log::Info("[BabyRoomManager] 코스튬 보상을 위해 플레이어 위치를 설정했습니다.");
    playerTrans->SetPosition(rewardSpawnTrans->Position());
    // Leaves half a second between the move and the closet's reaction.
    co_await Seconds(0.5);
    if (m_ClosetAnim) m_ClosetAnim->SetTrigger("reward");
    OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::RewardGet);
    // Cleared last, so that the next visit does not present it again; a routine cut short during
    // the wait above leaves the prize for later.
    prize.reset();
}

MIBBO_REGISTER(BathroomSceneManager);

Ref<BathroomSceneManager> BathroomSceneManager::Instance() {
    return state->bathroom;
}

void BathroomSceneManager::OnCreate() {
    state->bathroom = this;
}

void BathroomSceneManager::OnStart() {
    LogVisit(Funnel::USER_FLOW_BATHROOM_SCEME);
    PlayRoomMusic();
    // Started as a routine because OnStart cannot wait for the catalogue itself.
    StartRoutine(RestorePanelsOnceCatalogueIsKnown(this));
}

MIBBO_REGISTER(KitchenSceneManager);

Ref<KitchenSceneManager> KitchenSceneManager::Instance() {
    return state->kitchen;
}

void KitchenSceneManager::OnCreate() {
    state->kitchen = this;
}

void KitchenSceneManager::OnStart() {
    PlayRoomMusic();
    CheckAndRestorePanel();
    LogVisit(Funnel::USER_FLOW_Kitchen_SCEME);
}

MIBBO_REGISTER(HallwaySceneManager);

Ref<HallwaySceneManager> HallwaySceneManager::I() {
    return state->hallway;
}

void HallwaySceneManager::OnCreate() {
    // Keeps a manager that is already stored, whereas the living room, bathroom and kitchen let
    // the newest one replace it.
    if (!state->hallway) state->hallway = this;
}

void HallwaySceneManager::OnStart() {
    CheckAndRestorePanel();
}

MIBBO_REGISTER(YardSceneManager);

// The yard stores no instance in the shared state and has no getter here, so this start-up work is
// all it does.
void YardSceneManager::OnStart() {
    LogVisit(Funnel::USER_FLOW_Yard_SCEME);
    CheckAndRestorePanel();
}

}  // namespace mibbo::rooms
