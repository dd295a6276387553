/*
 * Downloads catalogues and linked films into two caches keyed by language, and answers lookups
 * from them. The first load takes the films, the current language and the fallback language in
 * turn, then leaves the other languages to a background routine. The load routines share a set of
 * languages on their way, which keeps one from being requested twice at the same time. A language
 * whose request brings no catalogue can be given the fallback's entry. The initializer at the end
 * makes the service from within a scene.
 */
#include "video/catalogue/global_video_manager.h"

#include "framework/language/language_manager.h"
#include "platform/configuration.h"
#include "video/catalogue/video_zone_api.h"

namespace mibbo::video {
namespace {

constexpr double kSettleSeconds = 0.5;
constexpr double kBackgroundDelaySeconds = 2;
constexpr double kBackgroundPauseSeconds = 0.5;

Ref<GlobalVideoManager> instance;

void CreateService() {
    SceneObject::Create("GlobalVideoManager").Add<GlobalVideoManager>();
}

}  // namespace

void GlobalVideoManager::Describe(Fields<GlobalVideoManager>& fields) {
    fields("loadOnStart", &GlobalVideoManager::loadOnStart);
}

MIBBO_REGISTER(GlobalVideoManager);

Ref<GlobalVideoManager> GlobalVideoManager::Instance() {
    return instance;
}

void GlobalVideoManager::OnCreate() {
    // A copy that cannot claim the place loads nothing.
    if (!ClaimOnlyInstance(*this, instance)) return;
    if (loadOnStart) StartRoutine(InitializeVideoData());
}

Routine GlobalVideoManager::EnsureInitialized(Ref<Component> caller) {
    if (!instance) {
        CreateService();
        // A new service with `loadOnStart` is already asking for the films itself. The pause gives
        // that request time to fill the cache; if it is still empty afterwards, a second request
        // goes out.
        co_await Seconds{kSettleSeconds};
    }
    if (instance->HasObjectLinkedData()) co_return;
    const RoutineHandle load = caller->StartRoutine(instance->LoadObjectLinkedContent());
    co_await load;
}

// One request at a time: with "ja" as the current language, the films come first, then "ja", then
// "ko". If those arrive, the background routine is left with "en", "pt" and "es".
Routine GlobalVideoManager::InitializeVideoData() {
    currentLanguage = SupportedOrEnglish(framework::VelmoraLanguageManager::CurrentCode());
    co_await LoadObjectLinkedContent();
    co_await LoadLanguageData(currentLanguage);
    if (currentLanguage != kFallbackLanguage) co_await LoadLanguageData(kFallbackLanguage);
    StartRoutine(LoadRemainingLanguagesInBackground());
}

Routine GlobalVideoManager::LoadObjectLinkedContent() {
    const HttpResponse reply = co_await RequestObjectLinkedContent();
    // A failed reply leaves the cache as it was, so while that is empty, EnsureInitialized will
    // ask again.
    if (!reply.Ok()) co_return;
    try {
        const auto response = ObjectLinkedResponse::Parse(reply.body);
        if (!response.success) co_return;
        for (const ObjectLinkedContent& entry : response.data) {
            // An entry that names no language is filed under the fallback one. A later entry with
            // the same language and key replaces the earlier.
            FilmsByKey& films = objectLinkedCache[entry.language.value_or(kFallbackLanguage)];
            if (!entry.objectKey.empty())
                films[entry.objectKey] = std::make_shared<ObjectLinkedContent>(entry);
        }
    } catch (const DataError& error) {
        Log::Error("[GlobalVideoManager] Error loading object-linked content: {}", error.what());
    }
}

// Takes the code by value, since a reference could dangle while the routine is suspended.
Routine GlobalVideoManager::LoadLanguageData(std::string languageCode) {
    // Returning here does not mean that the catalogue is there, as it may still be on its way.
    // LoadFallbackData therefore checks again after its wait.
    if (IsLoadedOrLoading(languageCode)) co_return;
    // Marked before the wait, so that calls made meanwhile see it, and unmarked after it, so that
    // a failed language can be asked for again.
    loadingLanguages.insert(languageCode);
    const HttpResponse reply = co_await RequestCatalogue(languageCode);
    loadingLanguages.erase(languageCode);

    if (!reply.Ok()) {
        Log::Error("[GlobalVideoManager] Failed to load data for '{}': {}", languageCode, reply.error);
    } else {
        try {
            auto response = VideoZoneResponse::Parse(reply.body);
            if (response.HasCatalogue())
                languageDataCache[languageCode] = std::make_shared<VideoZoneData>(std::move(*response.data));
        } catch (const DataError& error) {
            Log::Error("[GlobalVideoManager] Error parsing response for '{}': {}", languageCode,
                       error.what());
            co_return;
        }
    }
    // Reached after a failed reply and after one without a catalogue. Leaving out the fallback
    // language ends the chain: otherwise a failing "ko" would keep calling for itself.
    if (!IsLanguageLoaded(languageCode) && languageCode != kFallbackLanguage)
        StartRoutine(LoadFallbackData(languageCode));
}

Routine GlobalVideoManager::LoadFallbackData(std::string originalLanguage) {
    co_await LoadLanguageData(kFallbackLanguage);
    if (!IsLanguageLoaded(kFallbackLanguage)) co_return;
    // Copies the pointer, so both languages share one catalogue. From now on the language counts
    // as loaded, and its own catalogue is not requested again.
    languageDataCache[originalLanguage] = languageDataCache.at(kFallbackLanguage);
    if (objectLinkedCache.contains(kFallbackLanguage))
        objectLinkedCache[originalLanguage] = objectLinkedCache.at(kFallbackLanguage);
}

Routine GlobalVideoManager::LoadRemainingLanguagesInBackground() {
    co_await Seconds{kBackgroundDelaySeconds};
    for (const std::string_view language : SUPPORTED_LANGUAGES) {
        const std::string code(language);
        // Checked at each turn, because SetCurrentLanguage may have asked for this language during
        // the pauses.
        if (IsLoadedOrLoading(code)) continue;
        co_await LoadLanguageData(code);
        co_await Seconds{kBackgroundPauseSeconds};
    }
}

bool GlobalVideoManager::IsLoadedOrLoading(const std::string& languageCode) const {
    return IsLanguageLoaded(languageCode) || loadingLanguages.contains(languageCode);
}

std::shared_ptr<const ObjectLinkedContent> GlobalVideoManager::GetObjectLinkedVideo(
    const std::string& objectKey, std::string languageCode) const {
    if (languageCode.empty()) languageCode = framework::VelmoraLanguageManager::CurrentCode();
    // A language that has films but not this one is passed over too. If "ja" is wanted and just
    // "en" has the key, the English film is returned.
    for (const char* language : {languageCode.c_str(), kFallbackLanguage, "en"}) {
        const auto films = objectLinkedCache.find(language);
        if (films != objectLinkedCache.end() && films->second.contains(objectKey))
            return films->second.at(objectKey);
    }
    return nullptr;
}

std::optional<VideoSeries> GlobalVideoManager::GetObjectLinkedVideo(int objectId,
                                                                    std::string languageCode) const {
    // Numbers are looked up as decimal text: 12 becomes the key "12".
    const auto entry = GetObjectLinkedVideo(std::to_string(objectId), std::move(languageCode));
    return entry ? std::optional(ConvertToVideoSeries(*entry)) : std::nullopt;
}

// An address that came with the entry wins over one built from its file. The fields not named
// here, such as the episodes, keep their defaults.
VideoSeries GlobalVideoManager::ConvertToVideoSeries(const ObjectLinkedContent& objectContent) {
    return {.id = objectContent.id,
            .title = objectContent.title,
            .description = objectContent.description,
            .thumbnail = objectContent.thumbnail,
            .language = objectContent.language.value_or(""),
            .signedUrl = objectContent.signedUrl.empty() ? GenerateSignedUrl(objectContent.content)
                                                         : objectContent.signedUrl,
            .content = objectContent.content,
            .isNew = objectContent.isNew};
}

std::string GlobalVideoManager::GenerateSignedUrl(const std::optional<VideoContent>& content) {
    if (!content || content->filePath.empty()) return {};
    // No signature is computed. The parts are joined as they are, so any slash or dot between them
    // has to be in the parts.
    return platform::Configuration::Current().streams + content->filePath + content->fileExtension;
}

std::shared_ptr<const VideoZoneData> GlobalVideoManager::GetVideoZoneData(
    const std::string& languageCode) const {
    auto found = languageDataCache.find(languageCode.empty() ? currentLanguage : languageCode);
    // Also taken while the language is still loading, so a later call may return a different
    // catalogue.
    if (found == languageDataCache.end()) found = languageDataCache.find(kFallbackLanguage);
    return found == languageDataCache.end() ? nullptr : found->second;
}

std::vector<std::string> GlobalVideoManager::GetLoadedLanguages() const {
    std::vector<std::string> codes;
    // Includes languages that hold the fallback's catalogue.
    for (const auto& [code, catalogue] : languageDataCache) codes.push_back(code);
    return codes;
}

// Stricter than the overload without an argument: this language itself must have a film with a
// key.
bool GlobalVideoManager::HasObjectLinkedData(const std::string& languageCode) const {
    const auto films = objectLinkedCache.find(languageCode);
    return films != objectLinkedCache.end() && !films->second.empty();
}

void GlobalVideoManager::SetCurrentLanguage(const std::string& languageCode) {
    // Set before the load, so lookups turn to the new language at once.
    currentLanguage = languageCode;
    StartRoutine(LoadLanguageData(languageCode));
}

void GlobalVideoManagerInitializer::Describe(Fields<GlobalVideoManagerInitializer>& fields) {
    fields("createOnCreate", &GlobalVideoManagerInitializer::createOnCreate);
    fields("debugMode", &GlobalVideoManagerInitializer::debugMode);
    fields.Call("ManualInitialize", &GlobalVideoManagerInitializer::InitializeGlobalVideoManager);
}

MIBBO_REGISTER(GlobalVideoManagerInitializer);

void GlobalVideoManagerInitializer::OnCreate() {
    if (createOnCreate) InitializeGlobalVideoManager();
}

// The flag lets exactly one of OnCreate and OnStart do the work.
void GlobalVideoManagerInitializer::OnStart() {
    if (!createOnCreate) InitializeGlobalVideoManager();
}

void GlobalVideoManagerInitializer::InitializeGlobalVideoManager() {
    // Read before the service is made, so that the log can tell the two cases apart.
    const bool existed = static_cast<bool>(instance);
    if (!existed) CreateService();
    if (!debugMode) return;
    Log::Info("[GlobalVideoManagerInitializer] GlobalVideoManager {}",
              existed ? "already exists. Skipping initialization." : "created and initialized successfully!");
}

}  // namespace mibbo::video
