#pragma once

#include <array>
#include <map>

#include "characters/costume/costume_info_data.h"
#include "engine/animation/animator.h"
#include "rooms/acting/hand_parts.h"

namespace mibbo::characters {

/// Dresses a figure of Mibbo in the stored costume, as soon as the repository is ready. Until then, and for
/// good if that never happens, he keeps the clothes of his model. A change rebuilds only the slots it
/// touches.
class CharacterCostume final : public Component, public rooms::IHandParts {
public:
    static constexpr int c_DefaultFirstRunCostumeId = 1000;
    static constexpr int c_DefaultTop01Id = 301;
    static constexpr int c_DefaultBottom01Id = 401;
    static constexpr int c_DefaultShoes01Id = 501;

    static void Describe(Fields<CharacterCostume>& fields);
    /// The one created last, or else any in the scene.
    static Ref<CharacterCostume> Instance();

    /// Whether the costume has been loaded and built.
    bool IsDressed() const { return dressed; }

    /// A top, bottom or shoes replace a set. A piece of the default skin does not come off.
    void SetCostume(const CostumePart& piece, bool equip);
    void ApplyCostume();
    /// False if it could not be stored.
    bool SaveCostume() const;

    // These four change the choice alone; ApplyCostume shows it.
    void LoadCostume();
    void ApplyFirstRunDefault();
    void InitDefaultSkin() { m_Info.Init(); }
    void ApplyDefaultIndividualItems();

    bool IsEquipped(const CostumePart& piece) const;
    /// -1 for an empty slot.
    int GetCurrentIndex(CostumePartType slot) const;
    CostumePart GetCurrentPart(CostumePartType slot) const { return PartAt(slot, GetCurrentIndex(slot)); }
    bool IsDefaultSkin(CostumePartType slot) const { return IsEquipped(GetDefaultSkinSO(slot)); }
    CostumePart GetDefaultSkinSO(CostumePartType slot) const;
    bool IsSetEquipped() const;
    bool IsAnyClothingMissing() const;
    bool HasRealClothing(CostumePartType slot, int index) const;

    /// That of the first piece with one, from the set down to the hands; or empty. Also draws its sound.
    std::string GetCurrentSpecialAnimation();
    const std::string& SpecialAnimationSound() const { return specialAnimationSound; }
    bool HasHandParts() const { return static_cast<bool>(BuiltPart(CostumePartType::Hands)); }
    const std::string& HandPartsCompletionShyAnimKey() const { return shyAnimationKey; }
    void ActivateHandParts(bool activate) override;

    Ref<SceneObject> GetParent(CostumePartType slot) const;
    Ref<SceneObject> BuiltPart(CostumePartType slot) const {
        return m_RendererParts.at(static_cast<int>(slot));
    }
    void RemovePart(CostumePartType slot);

    /// On the root of the skeleton.
    Ref<Animator> m_Animator;
    Ref<SceneObject> m_ParentRenderers;
    Ref<SceneObject> m_ParentPointHead;
    /// A figure without it keeps its paws free.
    Ref<SceneObject> m_ParentPointRightHand;
    Ref<SceneObject> m_ParentPointLeftHand;
    /// The model's own clothes.
    std::vector<Ref<SceneObject>> m_DefaultCostume;
    /// For a figure drawn from its `_far` model, as in the rooms: every piece is then built in its far form,
    /// which a close-up would show as coarse and a room cannot tell from the close one.
    bool m_FarForms = false;
    bool m_AutoSave = false;
    bool m_LoadOnStart = true;

private:
    static CostumePart PartAt(CostumePartType slot, int index);

    void OnCreate() override;
    void OnEnable() override;
    Routine DressWhenReady();
    bool ChooseById(int id);
    void BuildPart(const CostumePartSO& piece, SceneObject& parent);
    void BindToSkeleton(SceneObject& part) const;
    void Hold(const CostumePartSO& piece);

    CostumeInfoData m_Info;
    std::array<Ref<SceneObject>, kCostumeSlotCount> m_RendererParts;
    /// Meaningful only where something is built.
    std::array<int, kCostumeSlotCount> m_AppliedIndices{};
    std::map<std::string, Ref<SceneObject>> m_BoneCache;
    std::string specialAnimationSound;
    std::string shyAnimationKey;
    RoutineHandle dressing;
    bool dressed = false;
};

}  // namespace mibbo::characters
