/*
 * Enabling the component starts a size check, which ends in the living room when nothing is
 * missing, or else on the pop-up with an offer or an error. The pop-up's one button acts on
 * `offer`, which ShowPopup sets together with the look. A download runs beside the waiting game,
 * and on success leads through the countdown and the costume table to the next scene. The check
 * and the download share `isDownloading`, and neither starts while it is set.
 */
#include "shell/download/cdn_download_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/bundles.h"
#include "engine/core/run_state.h"
#include "engine/scene/table.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/core/velmora_api_manager.h"
#include "services/event_log/velmora_log_sender.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_sound_names.h"
#include "shell/content/content_resource_manager.h"
#include "shell/download/cdn_download_helper.h"
#include "shell/transition/transition_manager.h"
#include "shell/waiting/minigame_player.h"

namespace mibbo::shell {
namespace {

constexpr float kCountdownSeconds = 3;
constexpr char kDownloadingKey[] = "DOWNLOADING";

RunState<Ref<CDNDownloadManager>> instance;

std::vector<std::string> PreloadLabel() {
    return {"preload"};
}

void SendEventLog(std::string name) {
    services::VelmoraAPIManager::Instance()->StartRoutine(
        services::VelmoraLogSender::SendEventLog(std::move(name)));
}

void PlayButtonSound() {
    framework::OrvSoundManager::Instance()->PlayCommonSound(CommonSoundNames::ButtonClick);
}

/// The words for what stopped the download: the disk or the data have their own, and the network those
/// of the step that failed.
std::string_view TroubleTerm(std::string_view error, std::string_view ofTheNetwork) {
    switch (Bundles::TroubleOf(error)) {
        case Bundles::Trouble::Disk: return "download_error_disk";
        case Bundles::Trouble::Data: return "download_error_data";
        case Bundles::Trouble::Network: break;
    }
    // Only network trouble gets here, so the caller's term is used for nothing else.
    return ofTheNetwork;
}

}  // namespace

// The Required fields are used below without a null test. The others may stay unset: an empty list
// of title objects is simply not looped over, and an empty costume key is passed over.
void CDNDownloadManager::Describe(Fields<CDNDownloadManager>& fields) {
    using Self = CDNDownloadManager;
    fields("minigamePlayer", &Self::minigamePlayer).Required();
    fields("downloadPopup", &Self::downloadPopup).Required();
    fields("progressBar", &Self::progressBar).Required();
    fields("loadingText", &Self::loadingText).Required();
    fields("progressText", &Self::progressText).Required();
    fields("downloadSizeText", &Self::downloadSizeText).Required();
    fields("downloadAllButton", &Self::downloadAllButton).Required();
    fields("m_downloadAllButtonText", &Self::m_downloadAllButtonText).Required();
    fields("dimmingPanel", &Self::dimmingPanel).Required();
    fields("spinner", &Self::spinner).Required();
    fields("welcomeLook", &Self::welcomeLook).Required();
    fields("troubleLook", &Self::troubleLook).Required();
    fields("interruptedNotice", &Self::interruptedNotice).Required();
    fields("titleObjects", &Self::titleObjects);
    fields("m_CostumeDatabaseRef", &Self::m_CostumeDatabaseRef);
    fields("onCount", &Self::onCount);
    fields.Call("BackToTitle", &Self::BackToTitle);
}
MIBBO_REGISTER(CDNDownloadManager);

Ref<CDNDownloadManager> CDNDownloadManager::Instance() {
    return *instance;
}

void CDNDownloadManager::OnCreate() {
    *instance = this;
    // One connection serves both offers, because OnButton reads `offer` at the moment of the
    // click.
    downloadAllButton->onClick.Connect(this, &CDNDownloadManager::OnButton);
}

void CDNDownloadManager::OnStart() {
    // A damaged bundle is discarded by the load that finds it, so the next size check asks for it again.
    TransitionManager::Instance()->LoadFailed.Connect(
        this, [this](const std::string&) { ShowError("download_error_load", Offer::SizeCheck); });
}

void CDNDownloadManager::OnPause(bool paused) {
    if (paused && StoredSettings::GetInt(kDownloadingKey) == 1) SendEventLog("exit_app_during_download");
}

void CDNDownloadManager::OnDownloadSizeCheck() {
    // OnEnable comes through here too, so enabling the object while the flag is set starts no
    // second check. IsBusy watches the handle kept here.
    if (!isDownloading) sizeCheck = StartRoutine(CheckSize());
}

Routine CDNDownloadManager::CheckSize() {
    // Held through the wait, so that a click meanwhile starts neither another check nor a
    // download. The branches below run on to the end instead of returning early, because the flag
    // is cleared there.
    isDownloading = true;
    downloadPopup->SetActive(false);
    spinner->SetActive(true);
    const Future<std::int64_t> missing = ContentResourceManager::Instance()->GetDownloadSize(PreloadLabel());
    co_await missing.Done();
    spinner->SetActive(false);

    if (missing.Failed()) {
        Log::Error("[CDN] Failed to check preload size: {}", missing.Error());
        ShowError(TroubleTerm(missing.Error(), "download_error_size"), Offer::SizeCheck);
    } else {
        const std::string size = CDNDownloadHelper::FormatSizeWithDecimals(missing.Value());
        Log::Info("[CDN] Preload label 'preload' size: {}", size);
        // With nothing to fetch the pop-up is skipped. If the costume table then fails to load,
        // the button offers a new size check, as there is no download to repeat.
        if (missing.Value() <= 0) {
            co_await EnterLivingRoom(Offer::SizeCheck);
        } else {
            downloadSizeText->text = fmt::format("{} {} {}", Terms::Translate("download_desc_front"), size,
                                                 Terms::Translate("download_desc_back"));
            ShowPopup(Offer::Download, false);
        }
    }
    isDownloading = false;
}

void CDNDownloadManager::OnButton() {
    PlayButtonSound();
    if (offer == Offer::SizeCheck) return OnDownloadSizeCheck();

    OnDownloadAllButtonClick();
    // Both the flag and the event depend on FIRST_INSTALL_DONE still reading 0. The flag goes to
    // storage, where OnPause looks for it.
    if (StoredSettings::GetInt("FIRST_INSTALL_DONE") == 0) {
        StoredSettings::SetInt(kDownloadingKey, 1);
        SendEventLog("download_scene_enter");
    }
}

void CDNDownloadManager::OnDownloadAllButtonClick() {
    if (isDownloading) return;
    for (const Ref<SceneObject>& object : titleObjects) object->SetActive(false);
    minigamePlayer->Object().SetActive(true);
    minigamePlayer->StartMinigame();
    downloadPopup->SetActive(false);
    progressBar->Object().SetActive(true);
    // Wipes the figure that a broken attempt left behind, say 40.00%, before the first progress
    // callback arrives.
    ShowProgress(0);
    StartRoutine(Download());
}

Routine CDNDownloadManager::Download() {
    isDownloading = true;
    const Future<> download = ContentResourceManager::Instance()->DownloadBundle(
        PreloadLabel(), [self = Ref<CDNDownloadManager>(this)](float fraction) {
            // The callback may outlive the component, so it holds a Ref and tests it before use.
            if (self) self->ShowProgress(fraction);
        });
    co_await download.Done();
    // Cleared before the outcome is examined, so that every failure below leaves a working button:
    // OnDownloadAllButtonClick returns at once while the flag is set.
    isDownloading = false;
    minigamePlayer->StopMinigame();

    if (download.Failed()) {
        Log::Error("[CDN] Preload download failed: {}", download.Error());
        // Disk and data trouble have words of their own. The empty term passed below is never
        // shown, since TroubleTerm falls back on it only for network trouble, which this test
        // rules out.
        if (Bundles::TroubleOf(download.Error()) != Bundles::Trouble::Network)
            co_return ShowError(TroubleTerm(download.Error(), ""), Offer::Download);
        ShowPopup(Offer::Download, true);
        // Has to follow ShowPopup, which hides the notice on each call. This path leaves
        // downloadSizeText alone, so it still shows whatever was last written there.
        interruptedNotice->SetActive(true);
        co_return;
    }
    Log::Info("[CDN] Preload download completed.");
    // Fills the bar even if the last callback stopped short of 1.
    ShowProgress(1);
    co_await CountDown();
    co_await EnterLivingRoom(Offer::Download);
}

// Takes a fraction from 0 to 1, not a percentage: 0.5 shows as 50.00%.
void CDNDownloadManager::ShowProgress(float fraction) {
    progressBar->SetValue(fraction);
    progressText->text = fmt::format("{:.2f}%", fraction * 100);
}

Routine CDNDownloadManager::CountDown() {
    // On success nothing here lowers the panel again: it stays up during the costume load, which
    // keeps IsBusy true. Only ShowPopup takes it down.
    dimmingPanel->SetActive(true);
    loadingText->Object().SetActive(true);
    // No count is ever -1, so the first pass always writes its text.
    long shown = -1;
    for (float seconds = 0; seconds < kCountdownSeconds;) {
        seconds += Time::Delta();
        // Rounding to the nearest second shows 3 for the first half second, 2 and 1 for a second
        // each, and 0 for the last half. A slow frame may step past the end: at 3.7 seconds the
        // rounded value is -1, and the lower bound makes it 0.
        const long left = std::max(std::lround(kCountdownSeconds - seconds), 0L);
        // Stores the new number and compares it with the old in one step, so the text and onCount
        // change once per number and not once per frame.
        if (std::exchange(shown, left) != left) {
            loadingText->text = fmt::format("{}{} {}", Terms::Translate("DownloadComplete_front"), left,
                                            Terms::Translate("DownloadComplete_back"));
            onCount.Emit();
        }
        co_await NextFrame{};
    }
}

Routine CDNDownloadManager::EnterLivingRoom(Offer retry) {
    if (co_await PreloadCostumeDatabaseIfNeeded()) {
        TransitionManager::Instance()->LoadLevel(CommonConstant::LivingRoomScene);
    } else {
        ShowError("download_error_costumes", retry);
    }
}

Task<bool> CDNDownloadManager::PreloadCostumeDatabaseIfNeeded() {
    // True means that nothing stands in the way of the living room, not that a table was loaded.
    if (m_CostumeDatabaseRef.empty() || !Assets::Exists<Table>(m_CostumeDatabaseRef)) co_return true;
    const auto load = ContentResourceManager::Instance()->LoadResourcePersistent<Table>(m_CostumeDatabaseRef);
    co_await load.Done();
    if (load.Failed()) Log::Error("[CDN] CostumeDatabaseSO preload failed: {}", load.Error());
    co_return load.Succeeded();
}

// Puts away what a download or countdown had on screen, so callers need not tidy up first. It
// hides the interrupted notice as well, and a caller that wants it must switch it on afterwards.
// The waiting game's object is not touched; BackToTitle switches that off.
void CDNDownloadManager::ShowPopup(Offer next, bool isTrouble) {
    offer = next;
    dimmingPanel->SetActive(false);
    loadingText->Object().SetActive(false);
    progressBar->Object().SetActive(false);
    interruptedNotice->SetActive(false);
    welcomeLook->SetActive(!isTrouble);
    troubleLook->SetActive(isTrouble);
    m_downloadAllButtonText->text = Terms::Translate(isTrouble ? "download_retry" : "download_btn");
    downloadPopup->SetActive(true);
}

void CDNDownloadManager::ShowError(std::string_view term, Offer retry) {
    // ShowPopup does not write this text, so it is set first and the pop-up never opens on older
    // words.
    downloadSizeText->text = Terms::Translate(term);
    ShowPopup(retry, true);
}

// Swaps the waiting game for the title objects again, the reverse of OnDownloadAllButtonClick. The
// component's own object goes off last, and enabling it later asks for a new size check through
// OnEnable.
void CDNDownloadManager::BackToTitle() {
    PlayButtonSound();
    minigamePlayer->Object().SetActive(false);
    for (const Ref<SceneObject>& object : titleObjects) object->SetActive(true);
    Object().SetActive(false);
}

}  // namespace mibbo::shell
