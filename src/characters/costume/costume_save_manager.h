#pragma once

// Loading never fails: text that cannot be read counts as absent, and entries that name no slot are dropped.

#include <filesystem>
#include <vector>

#include "characters/costume/costume_part.h"

namespace mibbo::characters {

struct CostumeSlotData {
    CostumePartType partType = CostumePartType::HeadAcc;
    /// -1 for none.
    int costumeId = -1;
};

struct CostumeSaveData {
    /// Every slot in order, and empty.
    CostumeSaveData();

    std::vector<CostumeSlotData> slots;
};

namespace CostumeSaveManager {

inline constexpr char k_SaveKey[] = "PlayerCostume";
std::filesystem::path k_SavePath();

/// False if it did not reach the disk; what was stored before then stands.
bool SaveToStoredSettings(const CostumeSaveData& data);
CostumeSaveData LoadFromStoredSettings();
void SaveToFile(const CostumeSaveData& data);
CostumeSaveData LoadFromFile();

}  // namespace CostumeSaveManager

}  // namespace mibbo::characters
