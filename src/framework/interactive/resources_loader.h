#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "framework/language/player_language_setting.h"
#include "framework/resources/load_if_present.h"

/// Loads from a language's own folder, "res-ko" and the like, else from the default language's, else from
/// the plain path with a warning. What is missing comes back empty. A bundle is named after its folder.
namespace mibbo::framework::InteractiveCore::ResourcesLoader {

Asset<Picture> LoadFromAltas(const std::string& path, const std::string& name);
/// The sprite "name_ko" and the like.
Asset<Picture> LoadFromLocalizeAtlas(const std::string& path, const std::string& name,
                                     SystemLanguage language);
std::string GetLanguageKey(SystemLanguage language);
/// "a/b/c" gives "a/b/{0}/c".
std::string GetPathFormat(const std::string& fullPath);

/// `path` with `folder` before its last name.
std::string InsertFolder(std::string path, const std::string& folder);
SystemLanguage UsableOrDefault(SystemLanguage language);
std::vector<std::string> KeysInFolder(std::string_view kind, const std::string& folder);

template <class T>
Asset<T> LoadLocalizedAsset(const std::string& path, SystemLanguage language) {
    std::string localPath;
    for (const SystemLanguage tried : {UsableOrDefault(language), PlayerLanguageSetting::DefaultLanguage()}) {
        localPath = InsertFolder(path, GetLanguageKey(tried));
        if (Asset<T> asset = LoadIfPresent<T>(localPath)) return asset;
    }
    Log::Warning("{} 경로를 다국어로 로드할 수 없습니다.", localPath);
    return LoadIfPresent<T>(path);
}

template <class T>
std::vector<Asset<T>> LoadFolder(const std::string& folder) {
    std::vector<Asset<T>> assets;
    for (const std::string& key : KeysInFolder(T::kKind, folder)) {
        if (Asset<T> asset = Assets::Load<T>(key)) assets.push_back(std::move(asset));
    }
    return assets;
}

template <class T>
std::vector<Asset<T>> LoadAll(const std::string& path, SystemLanguage language) {
    for (const SystemLanguage tried : {UsableOrDefault(language), PlayerLanguageSetting::DefaultLanguage()}) {
        if (auto assets = LoadFolder<T>(path + '/' + GetLanguageKey(tried)); !assets.empty()) return assets;
    }
    Log::Warning("{} 경로를 다국어로 로드할 수 없습니다.", path);
    return LoadFolder<T>(path);
}

template <class T>
Asset<T> LoadFormAssetBundle(const std::string& bundle, const std::string& path) {
    return LoadIfPresent<T>(bundle + "/assets/resources/" + path);
}

/// Tries the language even if it is not a usable one.
template <class T>
Asset<T> LoadFormLocalizedAssetBundle(const std::string& bundle, const std::string& path,
                                      SystemLanguage language) {
    for (const SystemLanguage tried : {language, PlayerLanguageSetting::DefaultLanguage()}) {
        if (Asset<T> asset = LoadFormAssetBundle<T>(bundle, InsertFolder(path, GetLanguageKey(tried))))
            return asset;
    }
    Log::Warning("{} 경로를 에셋 번들에서 다국어로 로드할 수 없습니다.", path);
    return LoadFormAssetBundle<T>(bundle, path);
}

}  // namespace mibbo::framework::InteractiveCore::ResourcesLoader
