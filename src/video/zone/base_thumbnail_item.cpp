/*
 * Gives a list entry its picture, title and signs. Loading first drops the earlier request and
 * makes the image transparent, and then one of two callbacks ends the wait: the picture appears,
 * or the grey tile does. Apart from the image, the parts are optional, so each use of them checks
 * first.
 */
#include "video/zone/base_thumbnail_item.h"

#include "engine/animation/tweens.h"

namespace mibbo::video {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr Color kMissingTile{0.9f, 0.9f, 0.9f, 1};

}  // namespace

void BaseThumbnailItem::Describe(Fields<BaseThumbnailItem>& fields) {
    fields("thumbnailImage", &BaseThumbnailItem::thumbnailImage);
    fields("button", &BaseThumbnailItem::button);
    fields("titleText", &BaseThumbnailItem::titleText);
    fields("loadingSpinner", &BaseThumbnailItem::loadingSpinner);
    fields("isNew", &BaseThumbnailItem::isNew);
    fields("missingPoster", &BaseThumbnailItem::missingPoster);
}

void BaseThumbnailItem::OnCreate() {
    // An image is added if the object has none, so the loading code can use it unchecked. A button
    // or a text is only looked for.
    if (!thumbnailImage) thumbnailImage = Object().GetOrAdd<Image>();
    if (!button) button = Object().Get<Button>();
    if (!titleText) titleText = Object().GetInChildren<Text>();
    if (button) button->onClick.Connect(this, &BaseThumbnailItem::OnItemClick);
}

void BaseThumbnailItem::LoadThumbnailFromUrl(const std::string& url) {
    // The same address is skipped only once its picture is there; after a failure the texture is
    // still null, so asking again starts a new download.
    if (url == currentThumbnailUrl && thumbnailImage->GetTexture()) return;
    // An entry given another address must not receive the picture of the earlier one.
    CancelDownload();
    ShowMissingPoster(false);
    currentThumbnailUrl = url;
    thumbnailImage->SetTexture(nullptr);
    thumbnailImage->color = {1, 1, 1, 0};
    downloads = ThumbnailDownloadManager::Instance();
    request =
        downloads->RequestDownload(url, std::bind_front(&BaseThumbnailItem::OnThumbnailDownloaded, this),
                                   [this] { SetDefaultThumbnail(); });
}

void BaseThumbnailItem::OnThumbnailDownloaded(const ThumbnailDownloadManager::Thumbnail& texture,
                                              bool isFromCache) {
    HideLoadingSpinner();
    ShowMissingPoster(false);
    thumbnailImage->SetTexture(texture);
    // A picture from the cache shows at once; only one that had to be waited for fades in from the
    // alpha of 0 set at the start of loading.
    if (isFromCache) {
        thumbnailImage->color.a = 1;
    } else {
        Tweens::To(thumbnailImage, thumbnailImage->color.a, 1.f, kFadeSeconds).SetEase(Ease::Linear);
    }
}

void BaseThumbnailItem::SetDefaultThumbnail() {
    HideLoadingSpinner();
    // The tile's alpha of 1 also undoes the transparency set when loading began.
    thumbnailImage->color = kMissingTile;
    ShowMissingPoster(true);
}

void BaseThumbnailItem::ShowMissingPoster(bool show) {
    if (missingPoster) missingPoster->SetActive(show);
}

void BaseThumbnailItem::HideLoadingSpinner() {
    if (loadingSpinner) loadingSpinner->SetActive(false);
}

void BaseThumbnailItem::CancelDownload() {
    // `downloads` is unset until the first load. The callbacks hold a plain `this`, so OnDestroy
    // relies on this call as well.
    if (downloads) downloads->CancelDownload(request);
}

void BaseThumbnailItem::SetIsNew(bool isNewValue) {
    if (isNew) isNew->SetActive(isNewValue);
}

void BaseThumbnailItem::SetTitle(std::string title) {
    if (!titleText) return;
    // Titles come from outside, so any markup in them is shown as written.
    titleText->richText = false;
    titleText->text = std::move(title);
}

}  // namespace mibbo::video
