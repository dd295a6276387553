/*
 * Holds the prize tables and the stored collection, and decides from both which prizes can be won.
 * OnCreate reads the collection and starts loading the tables; downloaded content restarts the
 * load, and a scene change retries one that failed. GetAvailableRewardPool offers the candidates
 * and CollectGambleItem records the one won, which shapes the next pool through the count, the
 * date and the duplicate mark.
 */
#include "shell/collection/data_manager.h"

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/random.h"
#include "engine/storage/stored_settings.h"
#include "services/push/push_notification_manager.h"
#include "shell/content/content_resource_manager.h"
#include "shell/games/game_data_key.h"

namespace mibbo::shell {
namespace {

constexpr float kNewPrizePercent = 75;
constexpr int kCollectionPushId = 1000;

// Stored as text and compared for equality, so in another format the dates already stored would
// look like a different day.
std::string Today() {
    return DateTime::Now().Format("yyyy-MM-dd");
}

DataManager::Prizes Visible(DataManager::Prizes prizes) {
    std::erase_if(prizes, [](const SurpriseEggDataInfo& prize) { return !prize.visible; });
    return prizes;
}

// Gives a copy, which stays valid when a reload replaces the lists.
template <class Key, class Member>
std::optional<SurpriseEggDataInfo> FindPrize(const DataManager::Prizes& prizes, Key key, Member member) {
    const auto found = std::ranges::find(prizes, key, member);
    return found == prizes.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

void DataManager::OnCreate() {
    ReadLocalData();
    loadedLocalData = true;
    ContentResourceManager::Instance()->Downloaded.Connect(this, &DataManager::LoadCSV);
    Scenes::Loaded().Connect(this, [this](const std::string&) { RetryFailedLoad(); });
    LoadCSV();
}

void DataManager::LoadCSV() {
    // Ends an older load first, so that two do not both fill the lists.
    tableLoad.Stop();
    tableLoad = StartRoutine(LoadTables());
}

void DataManager::RetryFailedLoad() {
    // Once a load has succeeded there is no retry here; after a failed reload the earlier lists
    // stay in use.
    if (!loadedEggData && !tableLoad.IsRunning()) LoadCSV();
}

Routine DataManager::LoadTables() {
    const auto load =
        ContentResourceManager::Instance()->LoadResource<SurpriseEggDataSO>(SURPRISE_EGG_DATA_SO_ADDRESS);
    co_await load.Done();
    if (load.Failed()) {
        Log::Error("[DataManager] Failed to load game data: {}", load.Error());
        co_return;
    }
    // Nothing suspends from here on, so stopping the load cannot leave the lists half filled.
    m_listSurpiseEgg = load.Value()->GetSurpriseEggData();
    m_listLoginReward = load.Value()->GetLoginRewardData();
    m_listAvailable = GetListSurpriseEgg();
    if (StoredSettings::GetInt(GameDataKey::EndedLoginRewardKey) == 1) {
        std::ranges::copy(GetListLoginReward(), std::back_inserter(m_listAvailable));
        // Prizes of equal id keep their order, eggs before login rewards.
        std::ranges::stable_sort(m_listAvailable, {}, &SurpriseEggDataInfo::id);
    }
    loadedEggData = true;
}

bool DataManager::CollectGambleItem(int id, std::string nameKey) {
    StoredSettings::Change change;
    // Has to be settled before the entry is added, or each prize would look like a duplicate.
    const bool duplicate = IsExistCollection(id);
    if (!duplicate) m_localData.listGambleCollection.push_back({id, nameKey});
    m_localData.lastRewardDate = Today();
    m_localData.lastRewardWasDuplicate = duplicate;
    SaveLocalData();
    if (!change.Commit()) {
        // Memory already has the prize, so it is read anew to match what is stored.
        ReadLocalData();
        Log::Error("[DataManager] Prize {} could not be stored", id);
        return false;
    }
    Log::Info("[DataManager] 아이템 수집 완료 - ID: {}, NameKey: {}, 중복: {}, 날짜: {}", id, nameKey,
              duplicate, m_localData.lastRewardDate);
    SendCollectionPushIfDue();
    return true;
}

void DataManager::ReadLocalData() {
    m_localData = LocalData::Parse(StoredSettings::GetString(PP_LOCAL_DATA));
}

void DataManager::SendCollectionPushIfDue() const {
    if (StoredSettings::GetInt(PP_COLLECTION_PUSH_SENT) == 1) return;
    if (GetCountCollection() < COLLECTION_PUSH_TARGET_COUNT) return;
    const std::string message = services::Util::PushNotificationManager::GetTranslationForLocalPush(
        "collection_complete_22", "Half of the eggs collected! Let's get the rest!");
    services::Util::PushNotificationManager::SendImmediate(kCollectionPushId, message);
    // Marked as sent whether or not the back end accepted it, so it is tried once.
    StoredSettings::SetInt(PP_COLLECTION_PUSH_SENT, 1);
    StoredSettings::Save();
    Log::Info("[DataManager] 22개 수집 완료 푸시 발송! msg: {}", message);
}

// Each case gives m_listAvailable or a part of it, so the pool is empty until the tables are
// loaded. The full collection is tested first, because nothing uncollected would be left to offer.
DataManager::Prizes DataManager::GetAvailableRewardPool() const {
    if (GetCountCollection() == std::ssize(m_listAvailable)) return m_listAvailable;
    if (GetCountCollection() <= MAX_DUPLICATED_COUNT) return UncollectedPrizes();
    // Holds on any day other than that of the duplicate, not just the next. On the same day the
    // draw below decides.
    if (m_localData.lastRewardWasDuplicate && m_localData.lastRewardDate != Today()) {
        Log::Info("[DataManager] 연속 중복 방지: 어제 중복 수집했으므로 오늘 신규 아이템만 반환");
        return UncollectedPrizes();
    }
    const float draw = Random::Game().Range(0.f, 100.f);
    // About 75 draws in 100 give only new prizes. The rest give the whole list, new ones included:
    // if the draw is reached with 30 of 40 collected and the pick is even, a duplicate has a
    // chance of 0.25 × 30/40, about 19 in 100.
    if (draw <= kNewPrizePercent) {
        Log::Info("[DataManager] 신규 아이템 풀 반환 (확률: {:.2f}%)", draw);
        return UncollectedPrizes();
    }
    Log::Info("[DataManager] 중복 가능 풀 반환 (확률: {:.2f}%)", draw);
    return m_listAvailable;
}

DataManager::Prizes DataManager::UncollectedPrizes() const {
    Prizes pool = m_listAvailable;
    std::erase_if(pool, [this](const SurpriseEggDataInfo& prize) { return IsExistCollection(prize.id); });
    return pool;
}

bool DataManager::IsExistCollection(int id) const {
    return std::ranges::any_of(GetListCollection(), [&](const auto& entry) { return entry.id == id; });
}

bool DataManager::IsExistCollection(std::string_view nameKey) const {
    return std::ranges::any_of(GetListCollection(),
                               [&](const auto& entry) { return entry.nameKey == nameKey; });
}

DataManager::Prizes DataManager::GetListSurpriseEgg() const {
    return Visible(m_listSurpiseEgg);
}

DataManager::Prizes DataManager::GetListLoginReward() const {
    return Visible(m_listLoginReward);
}

// Searches the unfiltered table, so a hidden prize is found too. Unlike the search by name, it
// does not go on to the login rewards.
std::optional<SurpriseEggDataInfo> DataManager::GetSurpriseEggData(int id) const {
    return FindPrize(m_listSurpiseEgg, id, &SurpriseEggDataInfo::id);
}

std::optional<SurpriseEggDataInfo> DataManager::GetSurpriseEggData(std::string_view nameKey) const {
    const auto eggPrize = FindPrize(m_listSurpiseEgg, nameKey, &SurpriseEggDataInfo::nameKey);
    return eggPrize ? eggPrize : FindPrize(m_listLoginReward, nameKey, &SurpriseEggDataInfo::nameKey);
}

// Matches any part of the name: "egg_1" removes "egg_12" as well. An empty text would match each
// entry, so it is refused.
bool DataManager::ResetCollectionByNameKey(std::string_view targetSpace) {
    if (targetSpace.empty()) return false;
    const auto removed = std::erase_if(m_localData.listGambleCollection, [&](const auto& entry) {
        return entry.nameKey.find(targetSpace) != std::string::npos;
    });
    if (removed == 0) return false;
    SaveLocalData();
    Log::Info("[DataManager] ResetCollectionByNameKey removed {} entries ({}).", removed, targetSpace);
    return true;
}

// PP_COLLECTION_PUSH_SENT is left as it is, so a push already sent does not come again.
void DataManager::DebugResetLocalData() {
    StoredSettings::DeleteKey(PP_LOCAL_DATA);
    StoredSettings::Save();
    m_localData = {};
    Log::Info("[DataManager_DEBUG] Local data has been reset and reinitialized.");
}

void DataManager::SaveLocalData() const {
    StoredSettings::SetString(PP_LOCAL_DATA, m_localData.Dump());
    StoredSettings::Save();
}

}  // namespace mibbo::shell
