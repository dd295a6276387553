/*
 * Holds the parts of resource loading that need no template: building language paths, choosing a
 * language that can be used, and listing keys. The templates in the header try the paths built
 * here one after another.
 */
#include "framework/interactive/resources_loader.h"

#include "engine/assets/asset_store.h"
#include "framework/resources/sprite_atlas.h"

namespace mibbo::framework::InteractiveCore::ResourcesLoader {

// Empty both when the atlas is missing and when GetSprite finds nothing to give.
Asset<Picture> LoadFromAltas(const std::string& path, const std::string& name) {
    const Asset<SpriteAtlas> atlas = LoadIfPresent<SpriteAtlas>(path);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

Asset<Picture> LoadFromLocalizeAtlas(const std::string& path, const std::string& name,
                                     SystemLanguage language) {
    return LoadFromAltas(path, fmt::format("{}_{}", name, LanguageCode::GetCode(language)));
}

std::string GetLanguageKey(SystemLanguage language) {
    return fmt::format("res-{}", LanguageCode::GetCode(language));
}

std::string GetPathFormat(const std::string& fullPath) {
    return InsertFolder(fullPath, "{0}");
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so "c" with folder "res-ko" becomes
// "res-ko/c".
std::string InsertFolder(std::string path, const std::string& folder) {
    return path.insert(path.rfind('/') + 1, folder + '/');
}

SystemLanguage UsableOrDefault(SystemLanguage language) {
    return PlayerLanguageSetting::IsUsableLanguage(language) ? language
                                                             : PlayerLanguageSetting::DefaultLanguage();
}

std::vector<std::string> KeysInFolder(std::string_view kind, const std::string& folder) {
    std::vector<std::string> keys = CurrentAssetStore()->Keys(kind);
    std::erase_if(keys, [&](const std::string& key) {
        // The added slashes make whole folder names match, at any depth: "a/b" takes "a/b/c" and
        // "x/a/b/c", but not "xa/b/c".
        return ('/' + key).find('/' + folder + '/') == std::string::npos;
    });
    return keys;
}

}  // namespace mibbo::framework::InteractiveCore::ResourcesLoader
