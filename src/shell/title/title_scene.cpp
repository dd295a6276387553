/*
 * Runs the title screen, from the hidden canvas to the handover to the download object. Creation
 * places the logo, hides the canvas and connects the buttons; the start sets off the device check
 * and the patcher and then the routine that asks for consent. Once that is settled the canvas
 * appears, and the greeting follows after any permission notice. Play waits for the device check
 * to end and then switches on the download object, which takes over from there.
 */
#include "shell/title/title_scene.h"

#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/account/membership_manager.h"
#include "services/analytics/play_session_time_tracker.h"
#include "services/consent/velmora_permission_notice.h"
#include "services/consent/velmora_policy_popup.h"
#include "services/core/velmora_api_manager.h"
#include "services/version_file/velmora_patcher_module.h"
#include "shell/common/common_sound_names.h"
#include "shell/common/common_utilities.h"
#include "shell/common/device_helper.h"
#include "shell/title/app_initializer.h"

namespace mibbo::shell {

using framework::OrvLanguageManager;
using framework::OrvSoundManager;

void TitleScene::Describe(Fields<TitleScene>& fields) {
    fields("m_DownloadManagerObj", &TitleScene::m_DownloadManagerObj).Required();
    fields("m_titleAtlas", &TitleScene::m_titleAtlas);
    fields("m_imgTitle", &TitleScene::m_imgTitle).Required();
    fields("m_btnPlay", &TitleScene::m_btnPlay).Required();
    fields("m_btnMoreApps", &TitleScene::m_btnMoreApps).Required();
    fields("m_audioClips", &TitleScene::m_audioClips);
    // Not required: without an initializer the title skips the device check, and Play goes
    // straight to the download.
    fields("m_appInitializer", &TitleScene::m_appInitializer);
    fields("m_padTitlePosition", &TitleScene::m_padTitlePosition);
    fields("onShown", &TitleScene::onShown);
}
MIBBO_REGISTER(TitleScene);

void TitleScene::OnCreate() {
    LocalizeTitle();
    for (const Ref<Canvas>& canvas : Scenes::FindAll<Canvas>()) {
        const SceneObject& holder = canvas->Object();
        // Other loaded scenes may have a canvas of the same name, so the scene is compared too. If
        // none matches, the reference stays empty and there is nothing to hide or show.
        if (holder.Name() != "Canvas" || holder.SceneName() != Object().SceneName()) continue;
        _titleMainCanvas = canvas;
        canvas->SetEnabled(false);
        break;
    }
    m_btnPlay->onClick.Connect(this, &TitleScene::OnPlay);
    m_btnMoreApps->onClick.Connect(this, &TitleScene::OnMoreApps);
}

void TitleScene::LocalizeTitle() {
    // Devices that are not mobile, and the Galaxy Fold, take the pad position; the others keep the
    // place set in the scene.
    if (!DeviceHelper::Instance()->IsMobile() || DeviceHelper::IsSamsungGalaxyFold()) {
        m_imgTitle->GetRect().SetAnchoredPosition(m_padTitlePosition);
    }
    const auto logo = m_titleAtlas.find("title_" + OrvLanguageManager::CurrentCode());
    // For "ko" the key is "title_ko". A language with no entry keeps the picture that the image
    // already has.
    if (logo != m_titleAtlas.end()) m_imgTitle->picture = Assets::Load<Picture>(logo->second);
}

void TitleScene::OnStart() {
    services::PlaySessionTimeTracker::Instance()->TrySendPendingPlaySession();
    // Started without waiting, so the check can run while consent is being asked; Play does the
    // waiting if it is still needed.
    if (m_appInitializer) m_appInitializer->Init();
    // Started on the API manager, so the routine belongs to that and not to this scene's
    // component.
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraPatcherModule::SetupPatcherModule());
    StartRoutine(InitializeTitleScene());
}

Routine TitleScene::InitializeTitleScene() {
    if (StoredSettings::GetInt("policy_agree") == 0) co_await AskForConsent();
    if (_titleMainCanvas) _titleMainCanvas->SetEnabled(true);
    // Comes before the permission notice, so listeners are not kept waiting by it, unlike the
    // greeting.
    onShown.Emit();

    const std::string code = OrvLanguageManager::CurrentCode();
    if (code == "ko" && StoredSettings::GetInt("permissionNotice") == 0) co_await ShowPermissionNotice();
    // The index must lie between 0 and 4 and follow the order of m_audioClips; at() throws
    // std::out_of_range for any other.
    OrvSoundManager::Instance()->PlaySound(m_audioClips.at(CommonUtilities::GetLanguageIndex(code)));
}

// Turns the popup's callback into something a routine can await. The callback holds its own copy
// of the promise, and the routine goes on when that copy is fulfilled.
Routine TitleScene::AskForConsent() {
    const Promise<> answered;
    services::VelmoraPolicyPopup::Open([answered](bool) { answered.Succeed(); });
    co_await answered.GetFuture();
}

Routine TitleScene::ShowPermissionNotice() {
    constexpr std::string_view kNotice = "Permission/Prefabs/PermissionCanvas";
    // A build without the notice goes straight on to the greeting.
    if (!Assets::Exists<Template>(kNotice)) co_return;
    const Ref<SceneObject> notice = &Assets::Load<Template>(kNotice)->Instantiate();
    if (!notice->Get<services::Util::VelmoraPermissionNotice>()) co_return;
    // The reference is tested before its state, so the wait ends whether the notice is switched
    // off or destroyed.
    co_await While{[&notice] { return notice && notice->IsActive(); }};
}

void TitleScene::OnPlay() {
    // Stays off until the routine started below has seen the download object go inactive.
    m_btnMoreApps->interactable = false;
    OrvSoundManager::Instance()->PlayCommonSound(CommonSoundNames::ButtonClick);
    StartRoutine(MoveSceneToLivingRoom());
}

Routine TitleScene::MoveSceneToLivingRoom() {
    if (m_appInitializer && !m_appInitializer->isInitialized) {
        // The check from the start may still be running. A second one does no harm, since the wait
        // needs just the first of them to finish, and it does not ask whether AR is supported.
        m_appInitializer->Init();
        co_await Until{[this] { return m_appInitializer->isInitialized; }};
    }
    // Must be switched on before the wait below, which would otherwise end at once.
    m_DownloadManagerObj->SetActive(true);
    // A parent who puts the download off comes back to the title.
    co_await While{[this] { return m_DownloadManagerObj->IsActive(); }};
    m_btnMoreApps->interactable = true;
}

void TitleScene::OnMoreApps() {
    OrvSoundManager::Instance()->PlayCommonSound(CommonSoundNames::ButtonClick);
    services::MembershipManager::MoveMoreApps();
}

}  // namespace mibbo::shell
