#pragma once

#include <array>

#include "characters/costume/costume_part.h"

namespace mibbo::characters {

struct CostumePartData {
    int type = 0;
    /// -1 for an empty slot.
    int index = -1;
};

/// What is chosen for each slot. A new one is empty.
struct CostumeInfoData {
    CostumeInfoData() { Wear({}); }

    /// The default skin alone.
    void Init();
    void InitFullCostume();
    void InitProvide();
    void InitDefaultCostume();
    void SetFullCostume(bool set) { isSet = set; }
    void SetCostumeData(CostumePartType slot, int index) {
        listCostumePartData.at(static_cast<int>(slot)).index = index;
    }
    CostumeInfoData GetCloneData() const { return *this; }

    bool isSet = false;
    /// By slot.
    std::array<CostumePartData, kCostumeSlotCount> listCostumePartData;

private:
    /// These pieces and nothing else.
    void Wear(const std::vector<CostumePart>& parts);
};

struct ContentCostumeData {
    void Init();
    void InitProvide();

    CostumeInfoData costumeInfoData;
};

}  // namespace mibbo::characters
