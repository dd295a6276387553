/*
 * Fills the table of chosen pieces with one of several starting outfits. Each begins in Wear,
 * which empties all slots before it puts pieces in; without a repository they stay empty.
 */
#include "characters/costume/costume_info_data.h"

#include "characters/costume/costume_repository.h"

namespace mibbo::characters {

void CostumeInfoData::Init() {
    const auto repository = CostumeRepository::I();
    Wear(repository ? repository->GetDefaultSkin() : std::vector<CostumePart>());
}

// The default skin, but with nothing at all for bottom and shoes, not even skin.
void CostumeInfoData::InitFullCostume() {
    Init();
    SetCostumeData(CostumePartType::Bottom, -1);
    SetCostumeData(CostumePartType::Shoes, -1);
}

void CostumeInfoData::InitProvide() {
    constexpr int kProvidedTopIndex = 3;
    InitFullCostume();
    isSet = true;
    SetCostumeData(CostumePartType::Top, kProvidedTopIndex);
}

void CostumeInfoData::InitDefaultCostume() {
    const auto repository = CostumeRepository::I();
    Wear(repository ? repository->GetDefaultCostume() : std::vector<CostumePart>());
}

void CostumeInfoData::Wear(const std::vector<CostumePart>& parts) {
    for (int slot = 0; slot < kCostumeSlotCount; ++slot) listCostumePartData[slot] = {slot, -1};
    // If two parts share a slot, the later one wins.
    for (const CostumePart& part : parts) SetCostumeData(part->partType, part->index);
}

void ContentCostumeData::Init() {
    // A fresh value also resets isSet, which CostumeInfoData::Init leaves alone.
    costumeInfoData = {};
    costumeInfoData.Init();
}

void ContentCostumeData::InitProvide() {
    costumeInfoData = {};
    costumeInfoData.InitProvide();
}

}  // namespace mibbo::characters
