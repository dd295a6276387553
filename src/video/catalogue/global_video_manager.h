#pragma once

// Keeps the catalogues, and the films linked to things in the rooms, for the whole run. Nothing is ever
// refreshed. Lookups never wait: they see what has arrived so far. A language whose own catalogue cannot be
// had takes the Korean one.

#include <map>
#include <memory>
#include <set>

#include "engine/scene/component.h"
#include "video/catalogue/catalogue_languages.h"
#include "video/catalogue/video_records.h"

namespace mibbo::video {

class GlobalVideoManager final : public Component {
public:
    static void Describe(Fields<GlobalVideoManager>& fields);
    /// Absent until one has been made.
    static Ref<GlobalVideoManager> Instance();
    /// Makes the service if there is none, and asks for the linked films, on `caller`, if it has none.
    static Routine EnsureInitialized(Ref<Component> caller);

    /// In that language, or the content language; failing that in Korean, then in English; or null.
    std::shared_ptr<const ObjectLinkedContent> GetObjectLinkedVideo(const std::string& objectKey,
                                                                    std::string languageCode = {}) const;
    std::optional<VideoSeries> GetObjectLinkedVideo(int objectId, std::string languageCode = {}) const;
    static VideoSeries ConvertToVideoSeries(const ObjectLinkedContent& objectContent);
    /// The file's address on the streaming host; empty when there is no file.
    static std::string GenerateSignedUrl(const std::optional<VideoContent>& content);

    /// In that language, or the current one; failing that in Korean; or null.
    std::shared_ptr<const VideoZoneData> GetVideoZoneData(const std::string& languageCode = {}) const;
    bool IsLanguageLoaded(const std::string& languageCode) const {
        return languageDataCache.contains(languageCode);
    }
    std::vector<std::string> GetLoadedLanguages() const;
    bool HasObjectLinkedData() const { return !objectLinkedCache.empty(); }
    bool HasObjectLinkedData(const std::string& languageCode) const;
    void SetCurrentLanguage(const std::string& languageCode);

    bool loadOnStart = true;

private:
    using FilmsByKey = std::map<std::string, std::shared_ptr<const ObjectLinkedContent>>;

    void OnCreate() override;
    Routine InitializeVideoData();
    Routine LoadObjectLinkedContent();
    Routine LoadLanguageData(std::string languageCode);
    Routine LoadFallbackData(std::string originalLanguage);
    Routine LoadRemainingLanguagesInBackground();
    bool IsLoadedOrLoading(const std::string& languageCode) const;

    std::map<std::string, std::shared_ptr<const VideoZoneData>> languageDataCache;
    std::map<std::string, FilmsByKey> objectLinkedCache;
    std::string currentLanguage = kFallbackLanguage;
    std::set<std::string> loadingLanguages;
};

/// Makes the service, unless it exists.
class GlobalVideoManagerInitializer final : public Component {
public:
    static void Describe(Fields<GlobalVideoManagerInitializer>& fields);

    void InitializeGlobalVideoManager();

private:
    void OnCreate() override;
    void OnStart() override;

    /// Otherwise it does so when it starts.
    bool createOnCreate = true;
    bool debugMode = true;
};

}  // namespace mibbo::video
