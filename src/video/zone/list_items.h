#pragma once

#include "video/catalogue/video_records.h"
#include "video/zone/base_thumbnail_item.h"

namespace mibbo::video {

/// Opens the list of its series' episodes.
class SeriesItem final : public BaseThumbnailItem {
public:
    void Initialize(const VideoSeries& data);
    void OnItemClick() override;

private:
    std::optional<int> seriesId;
    std::string seriesTitle;
};

/// A single film or an episode. It plays its whole list, starting with itself.
class VideoItem final : public BaseThumbnailItem {
public:
    using List = std::shared_ptr<const std::vector<VideoSeries>>;

    /// It shows entry `index` of the list. An episode has the id of its series; a single film has 0.
    void Initialize(List playlist, int index, int seriesIdParam);
    void OnItemClick() override;

private:
    void PrepareVideoData() const;

    List allVideos;
    int videoIndex = -1;
    int seriesId = 0;
};

}  // namespace mibbo::video
