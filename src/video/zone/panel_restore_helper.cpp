/*
 * Reads from the playback context which panel to return to, and reopens the video zone through the
 * HUD. If a series was being watched, its episodes are opened once the zone has been shown.
 */
#include "video/zone/panel_restore_helper.h"

#include "shell/hud/ui_root_canvas.h"
#include "video/playback/video_playback_context.h"
#include "video/zone/episode_ui_panel.h"
#include "video/zone/video_zone_ui_panel.h"

namespace mibbo::video {
namespace {

void RestoreVideoZone(const std::string& languageCode, shell::UIPanel::OnDone onShown) {
    const auto hud = shell::UIRootCanvas::Instance();
    if (!hud) return;
    const auto show = [languageCode, onShown](Ref<VideoZoneUIPanel> panel) {
        if (!panel) return;
        // Set before Show, because a restoring Show reads the current language instead of the
        // app's.
        if (!languageCode.empty()) VideoZoneUIPanel::SetCurrentLanguageCode(languageCode);
        panel->Show(onShown, true);
    };
    hud->GetPanelAsync<VideoZoneUIPanel>(VideoZoneUIPanel::kContentKey, show, false);
}

}  // namespace

void PanelRestoreHelper::CheckAndRestorePanel() {
    const auto context = VideoPlaybackContext::Instance();
    if (!context) return;
    const std::string language = context->ReturnLanguageCode();
    // Here clearing is left to the completion callback, since Show still reads the context's
    // language.
    if (context->ReturnPanelName() == VideoPlaybackContext::kVideoZonePanel)
        return RestoreVideoZone(language, VideoPlaybackContext::ClearIfAny);

    const int seriesId = context->ReturnSeriesId();
    // The id and language are already copied, so the callback below does not depend on the
    // context.
    context->Clear();
    if (seriesId > 0)
        RestoreVideoZone(language, [seriesId, language] { EpisodeUIPanel::Open(seriesId, language); });
}

}  // namespace mibbo::video
