#pragma once

#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/scene/table.h"
#include "engine/scene/template.h"

namespace mibbo::characters {

/// The slots of a costume. Stored by number.
enum class CostumePartType { HeadAcc, EyeAcc, NeckAcc, Top, Bottom, Shoes, Set, Hands, Max };
MIBBO_ENUM(CostumePartType, HeadAcc, EyeAcc, NeckAcc, Top, Bottom, Shoes, Set, Hands, Max);

inline constexpr int kCostumeSlotCount = static_cast<int>(CostumePartType::Max);
/// The slots that a set stands in for.
inline constexpr CostumePartType kClothingSlots[] = {CostumePartType::Top, CostumePartType::Bottom,
                                                     CostumePartType::Shoes};

constexpr bool IsCostumeSlot(CostumePartType type) {
    return type >= CostumePartType::HeadAcc && type < CostumePartType::Max;
}

constexpr bool IsClothingSlot(CostumePartType type) {
    return type >= CostumePartType::Top && type <= CostumePartType::Shoes;
}

/// One thing to wear.
class CostumePartSO final : public Table {
public:
    static void Describe(Fields<CostumePartSO>& fields);
    void Check() const override;

    /// What stored costumes call it.
    int id = 0;
    CostumePartType partType = CostumePartType::HeadAcc;
    /// Its number within its slot.
    int index = 0;
    /// Worn when its slot has nothing else.
    bool isDefaultSkin = false;
    bool isDefaultCostume = false;
    /// Leaves no room for a hat.
    bool hoodCostume = false;
    /// Locked until it has been won.
    bool reward = false;
    int sort = 0;
    Asset<Template> pieceTemplate;
    /// The same piece with fewer triangles, for a wearer drawn from afar; its top object has the same name.
    Asset<Template> farTemplate;
    /// For a hand piece, what follows the last "_" also names its idle and walk, and its shy pose.
    std::string specialAnimation;
    std::vector<std::string> specialAnimationSounds;

    /// The form that goes with a wearer drawn from afar, or from close by.
    const Template& FormFor(bool far) const { return far ? *farTemplate : *pieceTemplate; }
};

using CostumePart = Asset<CostumePartSO>;

class CostumeDatabaseSO final : public Table {
public:
    static void Describe(Fields<CostumeDatabaseSO>& fields);

    std::vector<CostumePart> parts;
};

}  // namespace mibbo::characters
