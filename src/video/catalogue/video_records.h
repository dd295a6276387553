#pragma once

// The replies of the content API, as far as the app reads them. Fields are named as the JSON keys are. An
// absent or null key leaves its field empty; one of the wrong type makes the whole reply a DataError.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mibbo::video {

struct VideoContent {
    int id = 0;
    std::optional<std::string> title;
    int episodeNumber = 0;
    std::string filePath;
    std::string fileExtension;
    std::optional<std::string> thumbnail;
};

struct VideoEpisode {
    int id = 0;
    std::optional<std::string> title;
    std::optional<std::string> episodeName;
    int episodeNumber = 0;
    std::string signedUrl;
    std::optional<std::string> thumbnail;
};

/// A series, and also the shape of every entry of a list: a single film, or an episode made ready to show.
struct VideoSeries {
    int id = 0;
    std::optional<std::string> title = {};
    std::string description = {};
    std::string thumbnail = {};
    std::string language = {};
    std::string signedUrl = {};
    std::vector<VideoEpisode> episodes = {};
    /// The older form of `episodes`, in which all share the series' address.
    std::optional<std::vector<VideoContent>> contents = {};
    std::optional<VideoContent> content = {};
    bool isNew = false;
};

struct VideoZoneData {
    std::vector<VideoSeries> series;
    /// The single films.
    std::vector<VideoSeries> objectLinkedContents;
};

struct VideoZoneResponse {
    static VideoZoneResponse Parse(std::string_view text);

    bool HasCatalogue() const { return success && data; }

    bool success = false;
    std::optional<VideoZoneData> data;
    std::string message;
};

/// The film that a thing in a room opens.
struct ObjectLinkedContent {
    int id = 0;
    std::optional<std::string> title;
    std::string description;
    std::string thumbnail;
    std::optional<std::string> language;
    std::string objectKey;
    std::string signedUrl;
    std::optional<VideoContent> content;
    bool isNew = false;
};

struct ObjectLinkedResponse {
    static ObjectLinkedResponse Parse(std::string_view text);

    bool success = false;
    std::vector<ObjectLinkedContent> data;
};

/// A signed address split into its parts, as an older reply gave it.
struct ResultVideo {
    std::string url;
    std::string policy;
    std::string key_pair_id;
    std::string signature;
};

struct VideoInfo {
    int data1 = 0;
    int data2 = 0;
};

/// An older content asset: one address and a list of pairs of numbers.
struct VideoData {
    std::string url;
    std::vector<VideoInfo> videoInfos;
};

}  // namespace mibbo::video
