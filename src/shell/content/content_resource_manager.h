#pragma once

// The app's gateway to downloadable content: scenes, templates and other assets by key.
//
// - A load never downloads. One whose content is still missing fails a frame later with kCanceled.
// - Each request reports exactly once, to its optional callbacks and to the Future that it returns, possibly
//   before it returns. It belongs to this service and outlives its caller: in a component, prefer to
//   `co_await` the Future, and let a callback capture Refs, never `this`.
// - Releasing only drops this service's handle, so an asset that someone still holds stays usable.

#include <cstdint>
#include <deque>
#include <map>

#include "engine/assets/asset.h"
#include "engine/core/future.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace mibbo::shell {

class DownloadPrompt;

/// Keeps the template of an instance loaded for as long as the instance lives.
class BundleInstanceAutoRelease final : public Component {
public:
    std::shared_ptr<const AssetData> source;
};

class ContentResourceManager final : public Component {
public:
    using OnDone = std::function<void()>;
    using OnFailed = std::function<void(const std::string& error)>;
    using OnInstance = std::function<void(SceneObject& instance)>;
    using OnSize = std::function<void(std::int64_t bytes)>;
    using OnProgress = std::function<void(float fraction)>;
    template <class T>
    using OnLoaded = std::type_identity_t<std::function<void(Asset<T>)>>;

    static constexpr char kCanceled[] = "Download canceled.";

    static void Describe(Fields<ContentResourceManager>& fields);
    /// Made on first use; lasts for the run.
    static Ref<ContentResourceManager> Instance();

    /// Replaces every open scene, with no transition.
    Future<> LoadScene(std::string sceneKey, OnDone onLoaded = {}, OnFailed onFailed = {});
    Routine LoadSceneProcess(std::string sceneKey, OnDone onLoaded = {}, OnFailed onFailed = {});
    /// Asks no size first.
    Future<> LoadSceneAsync(std::string_view sceneKey, LoadMode mode = LoadMode::Replace);

    /// These two fail if the parent has been destroyed by the time the template has arrived.
    Future<Ref<SceneObject>> InstantiateTemplate(std::string key, Vec3 position, Quat rotation,
                                                 Ref<SceneObject> parent = {}, OnInstance onComplete = {},
                                                 OnFailed onFailed = {});
    Future<Ref<SceneObject>> InstantiateTemplateWithDefaultTransform(std::string key,
                                                                     Ref<SceneObject> parent = {},
                                                                     OnInstance onComplete = {},
                                                                     OnFailed onFailed = {});

    /// Through a cache of the assets used last.
    template <class T>
    Future<Asset<T>> LoadResource(std::string key, OnLoaded<T> onLoaded = {}, OnFailed onFailed = {}) {
        return Typed<T>(Start(LoadResourceProcess(RequestFor<T>(std::move(key)))), onLoaded, onFailed);
    }
    /// Stays loaded until ReleasePersistent.
    template <class T>
    Future<Asset<T>> LoadResourcePersistent(std::string key, OnLoaded<T> onLoaded = {},
                                            OnFailed onFailed = {}) {
        return Typed<T>(Start(LoadResourcePersistentProcess(RequestFor<T>(std::move(key)))), onLoaded,
                        onFailed);
    }
    bool IsCached(const std::string& key) const { return resourceCache.contains(key); }
    void ReleaseResource(const std::string& key);
    void ReleaseAllResources();
    void ReleasePersistent(const std::string& key) { persistentAssetHandles.erase(key); }

    /// Bytes still to fetch for a key or label. The answer is remembered until content comes or goes.
    Future<std::int64_t> GetDownloadSize(std::string key, OnSize onComplete = {}, OnFailed onFailed = {});
    /// Always asks anew.
    Future<std::int64_t> GetDownloadSize(std::vector<std::string> keys, OnSize onComplete = {},
                                         OnFailed onFailed = {});
    /// With `showPrompt`, through a pop-up that asks first and offers to retry.
    Future<> DownloadBundle(std::string key, bool showPrompt = true, OnProgress onProgress = {},
                            OnDone onComplete = {}, OnFailed onFailed = {});
    Future<> DownloadBundle(std::vector<std::string> keys, OnProgress onProgress = {}, OnDone onComplete = {},
                            OnFailed onFailed = {});
    /// These two delete downloaded content, and are done when they return. Persistent assets stay loaded.
    Future<> ClearCache(std::string key, OnDone onComplete = {}, OnFailed onFailed = {});
    Future<> ClearAllCache(OnDone onComplete = {}, OnFailed onFailed = {});

    /// Fires after each download that succeeded, for those who failed to load before it.
    Signal<> Downloaded;

private:
    using AnyAsset = std::shared_ptr<const AssetData>;

    struct Request {
        std::string key;
        AssetKind kind;
        bool (*accepts)(const AssetData& asset);
    };

    template <class T>
    static Request RequestFor(std::string key) {
        return {std::move(key), AssetKind::Of<T>(),
                [](const AssetData& asset) { return dynamic_cast<const T*>(&asset) != nullptr; }};
    }

    template <class T>
    static Future<Asset<T>> Typed(const Future<AnyAsset>& load, OnLoaded<T> onLoaded, OnFailed onFailed) {
        const Promise<Asset<T>> promise;
        load.Then([promise](const Future<AnyAsset>& done) {
            if (done.Failed()) return promise.Fail(done.Error());
            promise.Succeed(std::dynamic_pointer_cast<const T>(done.Value()));
        });
        return Report(promise.GetFuture(), std::move(onLoaded), std::move(onFailed));
    }

    template <class T, class Callback>
    static Future<T> Report(Future<T> request, Callback onComplete, OnFailed onFailed) {
        request.Then([onComplete, onFailed](const Future<T>& done) {
            if (done.Failed()) {
                if (onFailed) onFailed(done.Error());
            } else if (onComplete) {
                if constexpr (std::is_void_v<T>) {
                    onComplete();
                } else if constexpr (std::is_same_v<T, Ref<SceneObject>>) {
                    onComplete(*done.Value());
                } else {
                    onComplete(done.Value());
                }
            }
        });
        return request;
    }

    /// Runs one of the processes below, all of which fail by throwing FutureError.
    template <class T>
    Future<T> Start(Task<T> process) {
        const Promise<T> promise;
        StartRoutine(Fulfil(std::move(process), promise));
        return promise.GetFuture();
    }

    template <class T>
    static Routine Fulfil(Task<T> process, Promise<T> promise) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await process;
                promise.Succeed();
            } else {
                promise.Succeed(co_await process);
            }
        } catch (const FutureError& error) {
            promise.Fail(error.what());
        }
    }

    void OnCreate() override;

    Routine PrepareResourceProcess(std::string_view kind, std::string key);
    Routine LoadSceneInternal(std::string sceneKey);
    Task<Ref<SceneObject>> InstantiateProcess(std::string key, Ref<SceneObject> parent,
                                              std::optional<std::pair<Vec3, Quat>> pose);
    Task<AnyAsset> LoadAssetInternal(Request request);
    Task<AnyAsset> LoadResourceProcess(Request request);
    Task<AnyAsset> LoadResourcePersistentProcess(Request request);
    void AddToCache(const std::string& key, AnyAsset asset);
    void UpdateCache(const std::string& key);

    /// `name` is the key as the bundles are asked for it.
    Task<std::int64_t> CheckDownloadSize(std::string name, std::string key);
    Routine DownloadBundleProcess(std::string key, bool showPrompt, OnProgress onProgress);
    Routine DownloadContentWithoutPopup(std::vector<std::string> keys, OnProgress onProgress);
    Future<> BeginDownload(std::vector<std::string> keys);

    bool enableResourceCaching = true;
    int maxCachedResources = 50;
    std::map<std::string, std::int64_t> downloadSizeCache;
    std::map<std::string, AnyAsset> resourceCache;
    /// The keys of `resourceCache`, the least recently used first.
    std::deque<std::string> cacheOrder;
    std::map<std::string, AnyAsset> persistentAssetHandles;
    std::weak_ptr<DownloadPrompt> currentPrompt;
};

}  // namespace mibbo::shell
