#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "video/zone/thumbnail_download_manager.h"

namespace mibbo::video {

/// An entry of a list: a button with a downloaded picture, which is a grey tile if the download fails. On
/// that tile `missingPoster`, when given, stands in for the picture, so that the entry still looks like a
/// film.
class BaseThumbnailItem : public Component {
public:
    static void Describe(Fields<BaseThumbnailItem>& fields);

    void LoadThumbnailFromUrl(const std::string& url);
    void SetIsNew(bool isNewValue);
    virtual void OnItemClick() = 0;

protected:
    void OnCreate() override;
    void OnDestroy() override { CancelDownload(); }
    void SetTitle(std::string title);

private:
    void OnThumbnailDownloaded(const ThumbnailDownloadManager::Thumbnail& texture, bool isFromCache);
    void SetDefaultThumbnail();
    void HideLoadingSpinner();
    void ShowMissingPoster(bool show);
    void CancelDownload();

    /// These two are the object's own unless set.
    Ref<Image> thumbnailImage;
    Ref<Button> button;
    Ref<Text> titleText;
    Ref<SceneObject> loadingSpinner;
    Ref<SceneObject> isNew;
    Ref<SceneObject> missingPoster;

    std::string currentThumbnailUrl;
    Ref<ThumbnailDownloadManager> downloads;
    ThumbnailDownloadManager::RequestId request = 0;
};

}  // namespace mibbo::video
