#pragma once

// The prizes there are, those that the child has, and those that may come next.
//
// Every change is saved at once. The tables are empty until their asset has arrived. They are loaded
// again after each download, and after a failure also with each new scene.

#include <optional>

#include "framework/data/csv_file.h"
#include "framework/singletons/persistent_singleton.h"
#include "shell/collection/local_data.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo::shell {

class DataManager final : public framework::PersistentSingleton<DataManager> {
public:
    using Prizes = std::vector<SurpriseEggDataInfo>;

    static constexpr char SURPRISE_EGG_DATA_SO_ADDRESS[] = "SurpriseEggData";
    static constexpr char PP_LOCAL_DATA[] = "PP_LOCAL_DATA";
    static constexpr char PP_COLLECTION_PUSH_SENT[] = "PP_COLLECTION_22_PUSH_SENT";
    /// Up to this many collected, every reward is a new prize.
    static constexpr int MAX_DUPLICATED_COUNT = 14;
    static constexpr int COLLECTION_PUSH_TARGET_COUNT = 22;

    /// False, with nothing changed, when the prize cannot be stored: it must then not be shown as won.
    bool CollectGambleItem(int id, std::string nameKey);
    /// What the next reward is drawn from. May be empty, and may draw a random number.
    Prizes GetAvailableRewardPool() const;

    const std::vector<UserGambleCollectionData>& GetListCollection() const {
        return m_localData.listGambleCollection;
    }
    int GetCountCollection() const { return static_cast<int>(GetListCollection().size()); }
    bool IsExistCollection(int id) const;
    bool IsExistCollection(std::string_view nameKey) const;

    /// The visible rows, in table order.
    Prizes GetListSurpriseEgg() const;
    Prizes GetListLoginReward() const;
    const Prizes& GetListAvailable() const { return m_listAvailable; }
    /// Among the egg prizes only, visible or not.
    std::optional<SurpriseEggDataInfo> GetSurpriseEggData(int id) const;
    /// Among the egg prizes and then the login rewards, visible or not.
    std::optional<SurpriseEggDataInfo> GetSurpriseEggData(std::string_view nameKey) const;

    /// Forgets the prizes whose name holds the text. False if there were none.
    bool ResetCollectionByNameKey(std::string_view targetSpace);
    void DebugResetLocalData();
    void SetDefaultData() { static_cast<void>(CollectGambleItem(1, "default")); }
    void SaveLocalData() const;
    /// Reads the collection again from the stored settings, as after a change to them that was undone.
    void ReadLocalData();

    /// Loads the tables again.
    void LoadCSV();
    /// An enciphered table that ships with the app.
    static std::optional<framework::CSVFile> LoadCSVFile(const std::string& fileName) {
        return framework::BaseCSVHelper::LoadEncInResource("CSV/" + fileName);
    }
    bool IsLoadedEggData() const { return loadedEggData; }
    /// The tables are built in the frame in which their asset arrives.
    bool IsLoadedSO() const { return loadedEggData; }
    bool IsLoadedLocalData() const { return loadedLocalData; }
    bool IsLoadingTables() const { return tableLoad.IsRunning(); }

private:
    void OnCreate() override;
    Routine LoadTables();
    void RetryFailedLoad();
    void SendCollectionPushIfDue() const;
    Prizes UncollectedPrizes() const;

    Prizes m_listSurpiseEgg;
    Prizes m_listLoginReward;
    Prizes m_listAvailable;
    LocalData m_localData;
    bool loadedEggData = false;
    bool loadedLocalData = false;
    RoutineHandle tableLoad;
};

}  // namespace mibbo::shell
