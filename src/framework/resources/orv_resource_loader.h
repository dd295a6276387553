#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "framework/language/system_language.h"

/// Loads by path: in the language's own form of the path first, then in the plain one. Without a language it
/// takes the device's. What is missing is logged, and comes back empty.
namespace mibbo::framework::OrvResourceLoader {

/// No content is laid out by language, so a language's form of any path names nothing.
inline std::string CombineResourcePath(std::string_view fullPath,
                                       std::optional<SystemLanguage> language = {}) {
    return std::string(language ? "" : fullPath);
}

template <class T>
Asset<T> LoadUnder(const std::string& prefix, std::string_view path, std::optional<SystemLanguage> language,
                   Log::Level levelWhenMissing) {
    const std::string localPath = CombineResourcePath(path, language.value_or(DeviceLanguage()));
    if (!localPath.empty() && Assets::Exists<T>(prefix + localPath))
        return Assets::Load<T>(prefix + localPath);
    const std::string plainPath = prefix + CombineResourcePath(path);
    Asset<T> asset = Assets::Load<T>(plainPath);
    if (!asset) Log::Write(levelWhenMissing, plainPath + " 이(가) 존재하지 않습니다.");
    return asset;
}

template <class T>
Asset<T> Load(std::string_view path, std::optional<SystemLanguage> language = {}) {
    return LoadUnder<T>("", path, language, Log::Level::Info);
}

/// A bundle is named after its content folder.
template <class T>
Asset<T> LoadFormAssetBundle(const std::string& sourceBundle, std::string_view path,
                             std::optional<SystemLanguage> language = {}) {
    return LoadUnder<T>(sourceBundle + "/assets/resources/", path, language, Log::Level::Error);
}

}  // namespace mibbo::framework::OrvResourceLoader
