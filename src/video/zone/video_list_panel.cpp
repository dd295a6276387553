/*
 * Runs the life of a catalogue panel: spawning blocks touches on the room, a fetch shows the
 * loading object, and the reply goes to the derived panel's OnCatalogue. That panel clears its
 * lists and adds entries, and the count of these decides whether the empty notice appears.
 * Despawning undoes all of it.
 */
#include "video/zone/video_list_panel.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/ui_rect.h"
#include "shell/common/common_utilities.h"
#include "video/catalogue/video_zone_api.h"
#include "video/zone/scroll_view_padding_helper.h"

namespace mibbo::video {
namespace {

using shell::CommonUtilities::canTouch;

constexpr int kRowPaddingLeft = 200;
constexpr int kRowPaddingRight = 50;

}  // namespace

void VideoListPanel::Describe(Fields<VideoListPanel>& fields) {
    fields.Inherit<UIPanel>();
    fields("loadingObject", &VideoListPanel::loadingObject).Required();
    fields("nothingToShow", &VideoListPanel::nothingToShow).Required();
    fields.Call("Retry", &VideoListPanel::Retry);
}

void VideoListPanel::OnCreate() {
    UIPanel::OnCreate();
    loadingObject->SetActive(false);
    nothingToShow->SetActive(false);
}

void VideoListPanel::OnSpawn() {
    UIPanel::OnSpawn();
    Object().SetAsLastSibling();
    // Held by name: the end of a scene change, and the closing of the other panel, both set the plain flag.
    canTouch.Hold(Type().name);
}

void VideoListPanel::OnDespawn() {
    // Cancelled before the lists are cleared, so that no late reply fills a hidden panel.
    CancelFetch();
    ClearLists();
    UIPanel::OnDespawn();
    canTouch.Release(Type().name);
    canTouch = true;
}

void VideoListPanel::FetchCatalogue(const std::string& languageCode) {
    CancelFetch();
    loadingObject->SetActive(true);
    request = RequestCatalogue(languageCode, StoredSettings::GetString("userToken"));
    fetch = StartRoutine(AwaitCatalogue());
}

Routine VideoListPanel::AwaitCatalogue() {
    const HttpResponse reply = co_await request;
    loadingObject->SetActive(false);
    if (!reply.Ok()) {
        Log::Error("[{}] Network Error: {}", Type().name, reply.error);
    } else {
        // OnCatalogue is inside the try as well: a DataError from AddEntry, for a template without
        // its component, is logged here, and the entries made before it stay.
        try {
            OnCatalogue(VideoZoneResponse::Parse(reply.body));
        } catch (const DataError& error) {
            Log::Error("[{}] JSON Parse Error: {}", Type().name, error.what());
        }
    }
    // Reached after success and failure alike. After a failed refresh the old entries still count,
    // so the notice stays hidden.
    nothingToShow->SetActive(entryCount == 0);
}

void VideoListPanel::CancelFetch() {
    // The routine is stopped first, so that it does not report the cancelled request as a network
    // error.
    fetch.Stop();
    request.Cancel();
    // A stopped routine never reaches its own line that hides this.
    loadingObject->SetActive(false);
    nothingToShow->SetActive(false);
}

SceneObject& VideoListPanel::ContentOf(const SceneObject& scrollView) {
    const Ref<SceneObject> content = scrollView.FindChild("Viewport/Content");
    if (!content) throw DataError("Cannot find Content in " + scrollView.Name());
    return *content;
}

void VideoListPanel::Empty(const SceneObject& scrollView) {
    SceneObject& content = ContentOf(scrollView);
    content.DestroyChildren();
    // The count covers the whole panel, not one list. A panel with several lists must empty them
    // all before it adds anything, or the count comes out too low.
    entryCount = 0;
    content.Get<UiRect>()->SetAnchoredPosition({0, 0});
}

void VideoListPanel::PadRow(const SceneObject& scrollView) {
    ScrollViewPaddingHelper::AdjustForAspectRatio(scrollView, kRowPaddingLeft, kRowPaddingRight);
}

}  // namespace mibbo::video
