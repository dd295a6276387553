#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/bundles.h"
#include "engine/scene/template.h"
#include "framework/singletons/kx_singleton.h"

namespace mibbo::framework {

enum class AddrDownloadStatus { CheckingSize, Downloading, DownloadFail, DownloadSuccess };

/// The game framework's downloader and loader of content. A key's size is checked once in a run. A download
/// goes on when the routine that waits for it is stopped. Lists that are appended to must outlast the wait;
/// a load that fails hands over an empty handle.
class AddrMgr final : public Kx::Singleton<AddrMgr> {
public:
    using Instances = std::vector<Ref<SceneObject>>;

    Routine GetDownloadSize(std::string resKey);
    /// With no overlay and no pop-up.
    Routine PreDownload(std::string resKey);
    /// Does nothing for a key that has succeeded.
    Routine Download(std::string resKey);
    /// Shows the overlay during a small download, and a pop-up after a failure.
    Routine DownloadProcess(std::string resKey);
    /// For a game that gives its first bundles this label; it fails while none has it.
    Routine LaunchDownload() { return Download("launch_download"); }
    /// Nothing for a key that has not been checked.
    std::optional<AddrDownloadStatus> StatusOf(const std::string& resKey) const;

    void ShowMiniLoading();
    /// Unless forced, it stays while any key is downloading.
    void HideMiniLoading(bool force = false);
    static void HandleDlFail();

    static void GetAll(const std::string& label, std::vector<AssetName>& loadedLocations);
    /// These two throw FutureError at a template that cannot be loaded.
    static Routine CreateAssetAddToList(std::string reference, Instances* completedObjs);
    static Routine CreateAssetsAddToList(std::vector<std::string> references, Instances* completedObjs);
    static Routine InstantiateObj(std::string addr, std::function<void(Ref<SceneObject>)> cb);

    /// Appends all, or after a failure none.
    template <class T>
    static Routine LoadAssetsByLabel(std::string label, std::vector<Asset<T>>* completedObjs) {
        std::vector<Asset<T>> loaded;
        for (const AssetName& name : Bundles::AssetsLabelled(label)) {
            if (name.kind != T::kKind) continue;
            const auto load = Assets::LoadAsync(AssetKind::Of<T>(), name.key);
            co_await load.Done();
            if (load.Failed()) co_return;
            if (auto asset = std::dynamic_pointer_cast<const T>(load.Value())) loaded.emplace_back(asset);
        }
        completedObjs->insert(completedObjs->end(), loaded.begin(), loaded.end());
    }

    template <class T>
    static Routine LoadAssetByAddr(std::string addr, std::vector<Asset<T>>* completedObjs) {
        return LoadObj<T>(std::move(addr),
                          [completedObjs](Asset<T> asset) { completedObjs->push_back(asset); });
    }

    template <class T>
    static Routine LoadObj(std::string addr, std::function<void(Asset<T>)> cb) {
        const Future<Asset<T>> load = Assets::LoadAsync<T>(addr);
        co_await load.Done();
        cb(load.Succeeded() ? load.Value() : nullptr);
    }

private:
    enum class Manner { Silent, Visible };

    Routine Fetch(std::string resKey, Manner manner);
    Task<bool> Transfer(std::string resKey, std::int64_t bytes, Manner manner);

    Ref<SceneObject> loadingObj;
    std::map<std::string, AddrDownloadStatus> dlStatusDict;
    /// -1 where the check failed.
    std::map<std::string, std::int64_t> dlSizeDict;
};

}  // namespace mibbo::framework
