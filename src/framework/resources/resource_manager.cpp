/*
 * Keeps one shared table that leads from a lower-case path to the bundled asset registered for it.
 */
#include "framework/resources/resource_manager.h"

#include "engine/core/run_state.h"
#include "framework/text/string_utils.h"

namespace mibbo::framework {

namespace {

RunState<ResourceManager> instance;

}  // namespace

ResourceManager& ResourceManager::Inst() {
    return *instance;
}

void ResourceManager::AddAssetBundleList(std::string name, const std::string& path, int version,
                                         std::string bundle) {
    // Registering a path again replaces its earlier entry.
    m_assetBundleList[path] = {version, std::move(name), std::move(bundle)};
}

const AssetBundleInfo* ResourceManager::FindBundle(std::string_view path) const {
    const auto entry = m_assetBundleList.find(StringUtils::ToLower(path));
    // The pointer leads into the map, so it must not be kept past UnloadAssetBundles().
    return entry != m_assetBundleList.end() ? &entry->second : nullptr;
}

}  // namespace mibbo::framework
