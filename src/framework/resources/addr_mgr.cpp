/*
 * Fetches asset bundles by key and creates objects from assets. Every fetch first learns the
 * missing size, then downloads if needed and records the result in dlStatusDict, which other
 * requests for the same key consult. Silent fetches report nothing to the player, while visible
 * ones show a loading object or log progress, and open a pop-up on failure.
 */
#include "framework/resources/addr_mgr.h"

#include "framework/net/api.h"
#include "framework/popups/msg_ctrl.h"

namespace mibbo::framework {

namespace {

constexpr float kMebibyte = 1 << 20;
constexpr std::int64_t kFullDownloadBytes = 3 << 20;

using enum AddrDownloadStatus;

}  // namespace

std::optional<AddrDownloadStatus> AddrMgr::StatusOf(const std::string& resKey) const {
    const auto entry = dlStatusDict.find(resKey);
    return entry != dlStatusDict.end() ? std::optional(entry->second) : std::nullopt;
}

Routine AddrMgr::GetDownloadSize(std::string resKey) {
    // Only the first request for a key inserts the status and starts the query. Later ones leave
    // the status as it is and wait below for the size.
    if (dlStatusDict.try_emplace(resKey, CheckingSize).second) {
        Bundles::MissingBytes({resKey}).Then([self = Ref<AddrMgr>(this), resKey](const auto& size) {
            // A failed query is stored as -1, which also ends the wait.
            if (self) self->dlSizeDict[resKey] = size.Succeeded() ? size.Value() : -1;
        });
    }
    while (!dlSizeDict.contains(resKey)) co_await NextFrame{};
}

Routine AddrMgr::PreDownload(std::string resKey) {
    co_await StartRoutine(Fetch(resKey, Manner::Silent));
}

Routine AddrMgr::Download(std::string resKey) {
    if (StatusOf(resKey) != DownloadSuccess) co_await DownloadProcess(resKey);
}

Routine AddrMgr::DownloadProcess(std::string resKey) {
    co_await StartRoutine(Fetch(resKey, Manner::Visible));
}

Routine AddrMgr::Fetch(std::string resKey, Manner manner) {
    co_await GetDownloadSize(resKey);
    const std::int64_t bytes = dlSizeDict[resKey];
    // Zero missing bytes count as success without a transfer, and -1 skips the transfer and ends
    // as a failure.
    bool succeeded = bytes == 0;
    if (bytes > 0) {
        if (manner == Manner::Visible) {
            while (StatusOf(resKey) == Downloading) co_await NextFrame{};
            // Another request has already fetched the key. If that one failed instead, this one
            // goes on and tries for itself.
            if (StatusOf(resKey) == DownloadSuccess) co_return;
        }
        dlStatusDict[resKey] = Downloading;
        succeeded = co_await Transfer(resKey, bytes, manner);
    }
    // Set before HideMiniLoading, which would otherwise find this key still downloading and leave
    // the loading object up.
    dlStatusDict[resKey] = succeeded ? DownloadSuccess : DownloadFail;
    HideMiniLoading();  // Also after a silent one, which may be all that kept it up.
    if (!succeeded && manner == Manner::Visible) HandleDlFail();
}

Task<bool> AddrMgr::Transfer(std::string resKey, std::int64_t bytes, Manner manner) {
    if (!API::CheckNetwork("请检查设备网络情况！", true)) co_return false;
    // The limit is 3145728 bytes: a visible download of 2 MiB shows the loading object, one of
    // exactly 3 MiB logs its progress instead.
    const bool full = bytes >= kFullDownloadBytes;
    if (manner == Manner::Visible && !full) ShowMiniLoading();

    const float mebibytes = static_cast<float>(bytes) / kMebibyte;
    const Future<> download = Bundles::Download({resKey});
    while (!download.IsDone()) {
        if (manner == Manner::Visible && full)
            Log::Info("正在下载:  {:.2f}M/{:.2f}M", mebibytes * download.Progress(), mebibytes);
        co_await NextFrame{};
    }
    co_return download.Succeeded();
}

void AddrMgr::ShowMiniLoading() {
    if (!loadingObj) loadingObj = Assets::Load<Template>("Prefab/Loading")->Instantiate(&Object());
    loadingObj->SetActive(true);
}

void AddrMgr::HideMiniLoading(bool force) {
    // One loading object serves all keys, so it stays up while any of them is downloading, unless
    // `force` is set.
    const bool busy =
        std::ranges::any_of(dlStatusDict, [](const auto& entry) { return entry.second == Downloading; });
    if (loadingObj && (force || !busy)) loadingObj->SetActive(false);
}

void AddrMgr::HandleDlFail() {
    MsgCtrl::SetSysPop("资源下载失败", "请检查网络或请稍后重试！", "确定", "取消");
}

void AddrMgr::GetAll(const std::string& label, std::vector<AssetName>& loadedLocations) {
    std::ranges::move(Bundles::AssetsLabelled(label), std::back_inserter(loadedLocations));
}

// The list is reached through a pointer after the wait, so it must outlive the routine.
Routine AddrMgr::CreateAssetAddToList(std::string reference, Instances* completedObjs) {
    const Asset<Template> loaded = co_await Assets::LoadAsync<Template>(reference);
    completedObjs->emplace_back(loaded->Instantiate());
}

Routine AddrMgr::CreateAssetsAddToList(std::vector<std::string> references, Instances* completedObjs) {
    // Each load is awaited before the next begins, so the objects are appended in the order of the
    // references.
    for (const std::string& reference : references) co_await CreateAssetAddToList(reference, completedObjs);
}

Routine AddrMgr::InstantiateObj(std::string addr, std::function<void(Ref<SceneObject>)> cb) {
    return LoadObj<Template>(std::move(addr), [cb = std::move(cb)](const Asset<Template>& loaded) {
        // The callback also runs when nothing was loaded, and then receives an empty reference.
        cb(loaded ? &loaded->Instantiate() : nullptr);
    });
}

MIBBO_REGISTER(AddrMgr);

}  // namespace mibbo::framework
