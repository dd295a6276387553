/*
 * Chooses the first scene, prepares camera, face tracking and services, and tells when the app has
 * settled enough for input. CheckStart runs early, on names alone; StartUp runs later and relies
 * on the configuration being loaded by then. A run from the beginning just loads the intro, while
 * one that names a scene or game first gets the state that the intro and title would have left,
 * and its scene is held until the tables are in. IsIdle asks dialogs, scenes and shell about their
 * present state and keeps none of its own.
 */
#include "app/start_up.h"

#include "engine/assets/assets.h"
#include "engine/face/face_tracker.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/pointers.h"
#include "platform/camera/camera_choice.h"
#include "platform/configuration.h"
#include "platform/device/permissions.h"
#include "platform/overlay/dialogs.h"
#include "services/ads/ads_manager.h"
#include "services/core/velmora_api_manager.h"
#include "services/start_up.h"
#include "services/version_file/velmora_patcher_module.h"
#include "shell/collection/data_manager.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/download/cdn_download_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/games/game_player.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/title/app_initializer.h"
#include "shell/title/device_checker.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::app {
namespace {

constexpr char kFirstScene[] = "Intro_Scene";

/// What is already stored, or was given with --pref, stands.
void AnswerFirstRunQuestions() {
    for (const char* key : {"policy_agree", "permissionNotice", "isPushAgree", "FIRST_INSTALL_DONE"}) {
        if (!StoredSettings::HasKey(key)) StoredSettings::SetInt(key, 1);
    }
    if (!platform::Permissions::IsAnswered(platform::Permission::Notifications))
        platform::Permissions::Set(platform::Permission::Notifications, true);
}

// The load is taken by value because the routine goes on after the statement that made it; a
// reference to that temporary would dangle. The hold keeps the scene from opening while the tables
// load.
Routine OpenOncePrizesAreKnown(SceneLoad load) {
    load.Hold(true);
    co_await While{[] { return shell::DataManager::Instance()->IsLoadingTables(); }};
    load.Hold(false);
}

/// Does at once what the intro and the title would have done.
void StartAsReturningPlayer(const std::string& scene) {
    AnswerFirstRunQuestions();
    services::AdsManager::Instance()->InitializeAds();
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraPatcherModule::SetupPatcherModule());
    SceneObject::Create("AppInitializer").Add<shell::AppInitializer>().Init();
    Assets::Load<Template>("LongLivedObjects")->Instantiate();
    StartTask(OpenOncePrizesAreKnown(Scenes::Load(scene)));
}

// The shell's managers may not exist yet. A missing one counts as not busy, so each is tested
// before it is asked.
bool IsLoadingOrCovered() {
    const auto transition = shell::TransitionManager::Instance();
    const auto hud = shell::UIRootCanvas::Instance();
    const auto host = shell::GamePlayer::Instance();
    const auto download = shell::CDNDownloadManager::Instance();
    return Scenes::IsLoading() || (download && download->IsBusy()) ||
           shell::PraiseMotionPanelCtrl::IsLoading() || (host && host->IsLoading()) ||
           (hud && hud->IsLoadingPanel()) ||
           (transition && (transition->IsLoading() || transition->IsMaskShowing()));
}

/// Something other than the room's own controls, which show whether or not touches are locked.
bool IsPanelWaiting() {
    if (Scenes::Find<shell::UIPanel>()) return true;
    // Other panels are known by the names of their buttons: one target called btn_close is enough.
    return std::ranges::any_of(Pointers::Targets(), [](const Pointers::Target& target) {
        const std::string& name = target.object->Name();
        return name == "btn_ok" || name == "btn_close" || name == "btn_next" || name == "btn_replay";
    });
}

}  // namespace

void CheckStart(const Options& options) {
    if (!options.game.empty() && !Assets::Exists<shell::GameData>(options.game))
        throw std::invalid_argument("there is no game " + options.game);
    if (!options.scene.empty() && !Assets::Exists<SceneData>(options.scene))
        throw std::invalid_argument("there is no scene " + options.scene);
}

void StartUp(const Options& options) {
    std::string scene = options.scene.empty() ? kFirstScene : options.scene;
    if (!options.game.empty()) {
        // The key waits in a shared variable for the player scene, so it is set before that scene
        // loads.
        shell::GameDataKey::DataKey = options.game;
        scene = shell::CommonConstant::GamePlayerScene;
    }
    // CheckStart looked only at names that were given; this also covers the intro and the game
    // player's scene, which come from constants.
    if (!Assets::Exists<SceneData>(scene)) throw std::invalid_argument("there is no scene " + scene);

    platform::ChooseCamera(options.camera, options.followGameTime);
    FaceTracking::SetModelPath(platform::Configuration::Current().faceModel);
    // Cheap, for the title's check: a camera was given and the landmark model can be read.
    *shell::FaceTracking::probe = [camera = options.camera, follow = options.followGameTime] {
        // Works on copies of both options, as it is kept after StartUp has returned.
        return platform::ChoosesACamera(camera, follow) && FaceTracking::HasReadableModel();
    };
    services::StartUp();
    if (options.StartsAtTheBeginning()) {
        Scenes::Load(scene);
    } else {
        StartAsReturningPlayer(scene);
    }
}

bool IsIdle() {
    // A system dialog lies over everything, and a load may be waiting for its answer.
    if (platform::Dialogs::Current()) return true;
    // With touches locked and a btn_ok showing this is true; with a transition's mask up it is
    // false whatever the panel.
    return !IsLoadingOrCovered() && (shell::CommonUtilities::canTouch || IsPanelWaiting());
}

}  // namespace mibbo::app
