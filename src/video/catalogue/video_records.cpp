/*
 * Turns the JSON text of two kinds of reply into typed records. Each Parse wraps the root in a
 * Members, which passes every field it is given to the Read overload for that field's type. The
 * overloads for records make a Members of their own, so nested JSON is read by overloads calling
 * one another. A record that is not an object is refused.
 */
#include "video/catalogue/video_records.h"

#include "engine/core/json.h"

namespace mibbo::video {
namespace {

void Read(const Json& json, bool& value) {
    value = json.AsBool();
}

void Read(const Json& json, int& value) {
    value = json.AsInt();
}

void Read(const Json& json, std::string& value) {
    value = json.AsString();
}

// These must stand before the templates: argument-dependent lookup does not search an unnamed
// namespace, so overloads declared later would not be found from inside them.
void Read(const Json& json, VideoContent& content);
void Read(const Json& json, VideoEpisode& episode);
void Read(const Json& json, VideoSeries& series);
void Read(const Json& json, VideoZoneData& data);
void Read(const Json& json, ObjectLinkedContent& linked);

template <class T>
void Read(const Json& json, std::vector<T>& list) {
    // Each item is made in place with its defaults and then filled, after whatever the list
    // already holds.
    for (const Json& item : json.Items()) Read(item, list.emplace_back());
}

template <class T>
void Read(const Json& json, std::optional<T>& value) {
    Read(json, value.emplace());
}

class Members final {
public:
    explicit Members(const Json& record) : record(record) {
        if (!record.IsObject()) record.Refuse("expected an object");
    }

    template <class T>
    void operator()(std::string_view key, T& field) const {
        // A null leaves the field alone: a default stays, and an optional stays empty. A linked
        // film with a null language is later filed under the fallback language that way.
        if (!record[key].IsNull()) Read(record[key], field);
    }

private:
    // Not a copy, so the Json must outlive this reader, as the local `json` in each Parse does.
    const Json& record;
};

void Read(const Json& json, VideoContent& content) {
    const Members read(json);
    read("id", content.id);
    read("title", content.title);
    read("episodeNumber", content.episodeNumber);
    read("filePath", content.filePath);
    read("fileExtension", content.fileExtension);
    read("thumbnail", content.thumbnail);
}

void Read(const Json& json, VideoEpisode& episode) {
    const Members read(json);
    read("id", episode.id);
    read("title", episode.title);
    read("episodeName", episode.episodeName);
    read("episodeNumber", episode.episodeNumber);
    read("signedUrl", episode.signedUrl);
    read("thumbnail", episode.thumbnail);
}

// Relies on the field names that both kinds of entry share; their types may differ, as each picks
// its own Read.
template <class Entry>
void ReadEntry(const Members& read, Entry& entry) {
    read("id", entry.id);
    read("title", entry.title);
    read("description", entry.description);
    read("thumbnail", entry.thumbnail);
    read("language", entry.language);
    read("signedUrl", entry.signedUrl);
    read("content", entry.content);
    read("isNew", entry.isNew);
}

void Read(const Json& json, VideoSeries& series) {
    const Members read(json);
    ReadEntry(read, series);
    read("episodes", series.episodes);
    read("contents", series.contents);
}

void Read(const Json& json, ObjectLinkedContent& linked) {
    const Members read(json);
    ReadEntry(read, linked);
    read("objectKey", linked.objectKey);
}

void Read(const Json& json, VideoZoneData& data) {
    const Members read(json);
    read("series", data.series);
    read("objectLinkedContents", data.objectLinkedContents);
}

}  // namespace

VideoZoneResponse VideoZoneResponse::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    const Members read(json);
    VideoZoneResponse response;
    read("success", response.success);
    read("data", response.data);
    read("message", response.message);
    return response;
}

ObjectLinkedResponse ObjectLinkedResponse::Parse(std::string_view text) {
    const Json json = Json::Parse(text);
    const Members read(json);
    ObjectLinkedResponse response;
    read("success", response.success);
    read("data", response.data);
    return response;
}

}  // namespace mibbo::video
