#pragma once

#include <map>
#include <string>

#include "framework/resources/load_if_present.h"

namespace mibbo::framework {

struct AssetBundleInfo {
    int version = 0;
    /// Of the asset within the bundle.
    std::string name;
    /// A bundle is named after its content folder.
    std::string assetBundle;
};

/// Loads by path, from the bundle that is registered for the path if there is one.
class ResourceManager final {
public:
    static ResourceManager& Inst();

    /// `path` must be in lower case to be found.
    void AddAssetBundleList(std::string name, const std::string& path, int version, std::string bundle);
    int GetAssetBundleListCount() const { return static_cast<int>(m_assetBundleList.size()); }
    /// Their assets go when the last handle does.
    void UnloadAssetBundles() { m_assetBundleList.clear(); }

    /// Empty when there is none.
    template <class T>
    Asset<T> LoadResource(std::string_view path) const {
        const AssetBundleInfo* info = FindBundle(path);
        const Asset<T> bundled = info ? LoadIfPresent<T>(info->assetBundle + '/' + info->name) : nullptr;
        return bundled ? bundled : LoadIfPresent<T>(path);
    }

private:
    const AssetBundleInfo* FindBundle(std::string_view path) const;

    std::map<std::string, AssetBundleInfo> m_assetBundleList;
};

}  // namespace mibbo::framework
