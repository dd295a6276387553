/*
 * Loads scenes, templates and other assets by key, and refuses those whose content is not on the
 * device. A public call typically starts a coroutine through Start, which turns a thrown
 * FutureError into a failed future, and attaches the callbacks through Report. Before reaching the
 * asset system, the coroutines wait for PrepareResourceProcess; a cache hit and LoadSceneAsync
 * skip that check. Loaded assets stay in resourceCache, which evicts the least recently used, or
 * in persistentAssetHandles, which evicts nothing. resourceCache and cacheOrder must hold the same
 * keys, so they are changed together.
 */
#include "shell/content/content_resource_manager.h"

#include "engine/assets/assets.h"
#include "engine/scene/template.h"

namespace mibbo::shell {
namespace {

Ref<ContentResourceManager> instance;

}  // namespace

void ContentResourceManager::Describe(Fields<ContentResourceManager>& fields) {
    fields("enableResourceCaching", &ContentResourceManager::enableResourceCaching);
    fields("maxCachedResources", &ContentResourceManager::maxCachedResources);
}

MIBBO_REGISTER(ContentResourceManager);

Ref<ContentResourceManager> ContentResourceManager::Instance() {
    // The result of Add is not used: OnCreate passes `instance` to ClaimOnlyInstance, and the
    // return below relies on it being set by then.
    if (!instance) SceneObject::Create("ContentResourceManager").Add<ContentResourceManager>();
    return instance;
}

void ContentResourceManager::OnCreate() {
    ClaimOnlyInstance(*this, instance);
}

// The gate before a load: with 0 bytes missing it returns and the caller goes on, with 1 or more
// it throws kCanceled. A failed size check throws its own message instead, so the two cases stay
// distinct.
Routine ContentResourceManager::PrepareResourceProcess(std::string_view kind, std::string key) {
    const std::int64_t missing = co_await CheckDownloadSize(fmt::format("{}:{}", kind, key), key);
    if (missing <= 0) co_return;
    // A remembered size can be answered without any wait. This frame keeps the refusal from
    // reaching the caller while it is still inside its own call.
    co_await NextFrame{};
    throw FutureError(kCanceled);
}

Future<> ContentResourceManager::LoadScene(std::string sceneKey, OnDone onLoaded, OnFailed onFailed) {
    return Report(Start(LoadSceneInternal(std::move(sceneKey))), std::move(onLoaded), std::move(onFailed));
}

Routine ContentResourceManager::LoadSceneProcess(std::string sceneKey, OnDone onLoaded, OnFailed onFailed) {
    const Future<> load = LoadScene(std::move(sceneKey), std::move(onLoaded), std::move(onFailed));
    // Waits on Done(), so this routine ends normally even if the load failed; the failure is told
    // only through onFailed.
    co_await load.Done();
}

Future<> ContentResourceManager::LoadSceneAsync(std::string_view sceneKey, LoadMode mode) {
    return Scenes::Load(sceneKey, mode).Result();
}

Routine ContentResourceManager::LoadSceneInternal(std::string sceneKey) {
    co_await PrepareResourceProcess(SceneData::kKind, sceneKey);
    const Future<> load = LoadSceneAsync(sceneKey);
    co_await load.Done();
    if (load.Succeeded()) co_return;
    Log::Error("[ContentResourceManager] 씬 로드 실패: {}", sceneKey);
    throw FutureError(load.Error());
}

Future<Ref<SceneObject>> ContentResourceManager::InstantiateTemplate(std::string key, Vec3 position,
                                                                     Quat rotation, Ref<SceneObject> parent,
                                                                     OnInstance onComplete,
                                                                     OnFailed onFailed) {
    return Report(Start(InstantiateProcess(std::move(key), parent, std::pair(position, rotation))),
                  std::move(onComplete), std::move(onFailed));
}

Future<Ref<SceneObject>> ContentResourceManager::InstantiateTemplateWithDefaultTransform(
    std::string key, Ref<SceneObject> parent, OnInstance onComplete, OnFailed onFailed) {
    return Report(Start(InstantiateProcess(std::move(key), parent, std::nullopt)), std::move(onComplete),
                  std::move(onFailed));
}

// Without a pose, the placement is left to the template.
Task<Ref<SceneObject>> ContentResourceManager::InstantiateProcess(std::string key, Ref<SceneObject> parent,
                                                                  std::optional<std::pair<Vec3, Quat>> pose) {
    co_await PrepareResourceProcess(Template::kKind, key);
    const Future<Asset<Template>> load = Assets::LoadAsync<Template>(key);
    const Asset<Template> source = co_await load;
    // The parent can vanish during the waits above. WasSet() tells a destroyed parent from one
    // that was never given; without it, the instance would be made with no parent.
    if (parent.WasSet() && !parent) throw FutureError("The parent of " + key + " is gone");

    const Ref<SceneObject> made = pose ? source->Instantiate(pose->first, pose->second, parent.Get())
                                       : source->Instantiate(parent.Get());
    // Code that runs during instantiation may destroy the object. Report dereferences a successful
    // result for onComplete, so a dead one must become a failure.
    if (!made) throw FutureError(key + " destroyed itself");
    // The local handle ends with this coroutine; from here on the instance itself keeps the
    // template's data loaded.
    made->GetOrAdd<BundleInstanceAutoRelease>().source = source.Shared();
    co_return made;
}

auto ContentResourceManager::LoadAssetInternal(Request request) -> Task<AnyAsset> {
    co_await PrepareResourceProcess(request.kind.name, request.key);
    const Future<AnyAsset> load = Assets::LoadAsync(request.kind, request.key);
    AnyAsset asset = co_await load;
    // Typed casts the result to the requested type, and a mismatch would come out as a success
    // with a null asset. Checking here makes it a failure.
    if (!request.accepts(*asset)) throw FutureError(request.key + " is of another type");
    co_return asset;
}

auto ContentResourceManager::LoadResourceProcess(Request request) -> Task<AnyAsset> {
    const auto cached = resourceCache.find(request.key);
    // Entries are found by key alone, so an asset of another type under the same key counts as a
    // miss.
    if (cached != resourceCache.end() && request.accepts(*cached->second)) {
        UpdateCache(request.key);
        co_return cached->second;
    }
    AnyAsset asset = co_await LoadAssetInternal(request);
    // Switching caching off stops new entries only; those already present are still served above.
    if (enableResourceCaching) AddToCache(request.key, asset);
    co_return asset;
}

auto ContentResourceManager::LoadResourcePersistentProcess(Request request) -> Task<AnyAsset> {
    if (request.key.empty()) throw FutureError("Key is null or empty");
    const auto held = persistentAssetHandles.find(request.key);
    if (held != persistentAssetHandles.end() && request.accepts(*held->second)) co_return held->second;
    // Drops a handle of the wrong type, and does nothing if there is none. If the load below
    // fails, the key is left with no persistent handle.
    ReleasePersistent(request.key);
    AnyAsset asset = co_await LoadAssetInternal(request);
    persistentAssetHandles[request.key] = asset;
    co_return asset;
}

void ContentResourceManager::AddToCache(const std::string& key, AnyAsset asset) {
    // Two loads of one key can both miss and finish one after the other. The second only renews
    // the key's place, which keeps it from being listed twice in cacheOrder.
    if (IsCached(key)) return UpdateCache(key);
    // With a limit of 50 and 50 entries, the front key goes and the new one makes 50 again. The
    // empty check keeps front() valid for a limit of 0 or less. The key is copied because
    // ReleaseResource erases the very element that a reference would point to.
    if (std::ssize(resourceCache) >= maxCachedResources && !cacheOrder.empty())
        ReleaseResource(std::string(cacheOrder.front()));
    resourceCache.emplace(key, std::move(asset));
    cacheOrder.push_back(key);
}

// Moves the key to the back: with A, B, C in order, using A gives B, C, A, and B is the next to be
// evicted.
void ContentResourceManager::UpdateCache(const std::string& key) {
    std::erase(cacheOrder, key);
    cacheOrder.push_back(key);
}

void ContentResourceManager::ReleaseResource(const std::string& key) {
    resourceCache.erase(key);
    std::erase(cacheOrder, key);
}

void ContentResourceManager::ReleaseAllResources() {
    resourceCache.clear();
    cacheOrder.clear();
}

}  // namespace mibbo::shell
