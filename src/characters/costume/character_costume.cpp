/*
 * Keeps two records of a figure's clothes: the index chosen for each slot, and the object built
 * for it. Loading, saving and choosing work on the first; ApplyCostume brings the second into line
 * with it. Enabling the component starts a routine that waits for the repository, chooses the
 * costume, notes the figure's bones and then builds the pieces. Skinned pieces are tied to those
 * bones by name, so the bones must be gathered before anything is built.
 */
#include "characters/costume/character_costume.h"

#include "characters/costume/costume_repository.h"
#include "characters/costume/costume_save_manager.h"
#include "characters/movement/player_movement_joystick.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scenes.h"

namespace mibbo::characters {
namespace {

using enum CostumePartType;

RunState<Ref<CharacterCostume>> s_Instance;

}  // namespace

MIBBO_REGISTER(CharacterCostume);

void CharacterCostume::Describe(Fields<CharacterCostume>& fields) {
    using Self = CharacterCostume;
    fields("m_Animator", &Self::m_Animator).Required();
    fields("m_ParentRenderers", &Self::m_ParentRenderers).Required();
    fields("m_ParentPointHead", &Self::m_ParentPointHead).Required();
    // The points for the hands are optional, unlike the ones above, so code that uses them must
    // expect them to be empty.
    fields("m_ParentPointRightHand", &Self::m_ParentPointRightHand);
    fields("m_ParentPointLeftHand", &Self::m_ParentPointLeftHand);
    fields("m_DefaultCostume", &Self::m_DefaultCostume);
    fields("m_FarForms", &Self::m_FarForms);
    fields("m_AutoSave", &Self::m_AutoSave);
    fields("m_LoadOnStart", &Self::m_LoadOnStart);
}

Ref<CharacterCostume> CharacterCostume::Instance() {
    // Searches the scene when no figure is remembered. The result may still be empty, which
    // callers have to check.
    if (!*s_Instance) *s_Instance = Scenes::Find<CharacterCostume>();
    if (!*s_Instance) Log::Error("CharacterCostume not found in scene!");
    return *s_Instance;
}

void CharacterCostume::OnCreate() {
    *s_Instance = this;
}

// Not left to the start hook: a stand-in must be dressed in the very frame in which it appears.
void CharacterCostume::OnEnable() {
    // Enabling the figure again neither dresses it twice nor starts a second wait, but it does try
    // again if an earlier wait timed out.
    if (!dressed && !dressing.IsRunning()) dressing = StartRoutine(DressWhenReady());
}

Routine CharacterCostume::DressWhenReady() {
    constexpr float kTimeOutSeconds = 15;

    for (float waitedSeconds = 0; !CostumeRepository::I() || !CostumeRepository::I()->IsReady();) {
        if (waitedSeconds >= kTimeOutSeconds) {
            if (!CostumeRepository::I()) co_return Log::Error("CostumeRepository not found!");
            co_return Log::Error(
                "CostumeRepository is not ready (CostumeDatabaseSO load failed or timed out).");
        }
        co_await NextFrame{};
        waitedSeconds += Time::Delta();
    }
    m_LoadOnStart ? LoadCostume() : InitDefaultSkin();
    // Gathered before the first piece is built, so that only the figure's own skeleton is noted
    // and not the bones that pieces bring along. Of several bones with one name, the first visited
    // is kept.
    m_Animator->Object().Visit(Inactive::Include,
                               [this](SceneObject& bone) { m_BoneCache.try_emplace(bone.Name(), &bone); });
    ApplyCostume();
    dressed = true;
}

void CharacterCostume::LoadCostume() {
    // Slots for which nothing usable is stored then show the default skin.
    InitDefaultSkin();
    bool anyApplied = false;
    for (const CostumeSlotData& stored : CostumeSaveManager::LoadFromStoredSettings().slots) {
        const CostumePart piece = CostumeRepository::I()->FindById(stored.costumeId);
        // Skips an id the repository does not know, and one whose piece now belongs to another
        // slot than it was stored for.
        if (!piece || piece->partType != stored.partType) continue;
        m_Info.SetCostumeData(piece->partType, piece->index);
        anyApplied = true;
    }
    if (anyApplied) return;
    // Reached when not one stored piece could be used, as on a first run. The choice is saved at
    // once, so the next load finds it.
    ApplyFirstRunDefault();
    SaveCostume();
}

bool CharacterCostume::SaveCostume() const {
    CostumeSaveData data;
    for (CostumeSlotData& slot : data.slots) {
        // The id is stored, not the index; LoadCostume looks the piece up by id and takes its
        // index from there. A slot without a piece keeps the id that a new CostumeSaveData gives
        // it.
        if (const CostumePart piece = GetCurrentPart(slot.partType)) slot.costumeId = piece->id;
    }
    if (!CostumeSaveManager::SaveToStoredSettings(data)) return false;
    Log::Info("[Costume] The costume was saved.");
    return true;
}

void CharacterCostume::ApplyFirstRunDefault() {
    if (!ChooseById(c_DefaultFirstRunCostumeId)) InitDefaultSkin();
}

void CharacterCostume::ApplyDefaultIndividualItems() {
    // An id that the repository lacks leaves its slot as it was.
    for (const int id : {c_DefaultTop01Id, c_DefaultBottom01Id, c_DefaultShoes01Id}) ChooseById(id);
}

bool CharacterCostume::ChooseById(int id) {
    const CostumePart piece = CostumeRepository::I()->FindById(id);
    if (piece) m_Info.SetCostumeData(piece->partType, piece->index);
    return static_cast<bool>(piece);
}

void CharacterCostume::SetCostume(const CostumePart& piece, bool equip) {
    if (equip) {
        // Only the set is cleared here. Putting on a set, in turn, leaves the chosen top, bottom
        // and shoes in m_Info, so they come back when the set is taken off.
        if (IsClothingSlot(piece->partType)) m_Info.SetCostumeData(Set, -1);
        m_Info.SetCostumeData(piece->partType, piece->index);
    } else {
        if (piece->isDefaultSkin) return;
        const CostumePart skin = GetDefaultSkinSO(piece->partType);
        m_Info.SetCostumeData(piece->partType, skin ? skin->index : -1);
    }
    ApplyCostume();
    if (m_AutoSave) SaveCostume();
}

// Works out for each slot what should be visible and compares it with what is built. Calling it
// again without a change rebuilds nothing.
void CharacterCostume::ApplyCostume() {
    const bool setWorn = IsSetEquipped();
    for (int number = 0; number < kCostumeSlotCount; ++number) {
        const auto slot = static_cast<CostumePartType>(number);
        CostumePart piece = GetCurrentPart(slot);
        if (!piece) piece = GetDefaultSkinSO(slot);
        // A worn set takes the place of the separate clothes, so their slots are emptied, default
        // skin included.
        if (setWorn && IsClothingSlot(slot)) piece = {};

        // The index counts only together with a built part: m_AppliedIndices starts at 0, which is
        // also the index of a real piece.
        if (piece && BuiltPart(slot) && m_AppliedIndices[number] == piece->index) continue;
        // Must come before BuildPart, which overwrites the slot's reference and would leave the
        // old object in the scene. For the hands it also resets the animation set before the new
        // piece chooses its own.
        RemovePart(slot);
        if (const auto parent = GetParent(slot); piece && parent) BuildPart(*piece, *parent);
    }
}

void CharacterCostume::BuildPart(const CostumePartSO& piece, SceneObject& parent) {
    // The model's own clothes are hidden only when a piece is really built, so a figure that never
    // gets one is not left bare.
    for (const auto& builtIn : m_DefaultCostume) {
        if (builtIn) builtIn->SetActive(false);
    }
    const Template& form = piece.FormFor(m_FarForms);
    SceneObject& part = form.Instantiate(&parent);
    part.SetName(form.ObjectName());
    part.SetLayerOfTree(Layers::Of("Costume"));
    BindToSkeleton(part);
    if (piece.partType == Hands) Hold(piece);

    const int number = static_cast<int>(piece.partType);
    m_RendererParts[number] = &part;
    m_AppliedIndices[number] = piece.index;
}

// Makes a piece follow the figure by replacing the bones of its skin with the figure's bones of
// the same names.
void CharacterCostume::BindToSkeleton(SceneObject& part) const {
    const auto skin = part.GetInChildren<SkinnedMeshRenderer>(Inactive::Include);
    if (!skin) return;

    std::vector<Ref<SceneObject>> bones;
    for (const auto& own : skin->Bones()) {
        const auto bone = own ? m_BoneCache.find(own->Name()) : m_BoneCache.end();
        // A skin refers to its bones by their place in the list, so an unknown bone leaves an
        // empty entry. Skipping it would shift all later ones.
        bones.push_back(bone == m_BoneCache.end() ? Ref<SceneObject>() : bone->second);
    }
    skin->SetBones(std::move(bones));
    skin->SetEnabled(true);
    // Left in place, the piece's own bones would answer searches that are meant for the figure's.
    if (const auto ownSkeleton = part.FindChild("root")) ownSkeleton->DestroyNow();
}

void CharacterCostume::Hold(const CostumePartSO& piece) {
    const std::string& animation = piece.specialAnimation;
    if (const auto joystick = Object().Get<PlayerMovementJoystick>()) joystick->SetAnimationSet(animation);
    // Keeps what follows the last underscore: "hold_toy_bear" would give "bear".
    if (const auto last = animation.rfind('_'); last != std::string::npos)
        shyAnimationKey = animation.substr(last + 1);
}

void CharacterCostume::RemovePart(CostumePartType slot) {
    // The slot is emptied before the object is destroyed, so BuiltPart no longer returns it from
    // here on.
    const auto part = std::exchange(m_RendererParts.at(static_cast<int>(slot)), nullptr);
    if (!part) return;
    part->DestroyNow();
    if (slot != Hands) return;
    if (const auto joystick = Object().Get<PlayerMovementJoystick>()) joystick->ResetAnimationSet();
}

Ref<SceneObject> CharacterCostume::GetParent(CostumePartType slot) const {
    // Neck pieces and clothes fall through to m_ParentRenderers. Where the right hand's point is
    // missing, the result for the hands is empty and ApplyCostume builds nothing there.
    if (slot == HeadAcc || slot == EyeAcc) return m_ParentPointHead;
    return slot == Hands ? m_ParentPointRightHand : m_ParentRenderers;
}

void CharacterCostume::ActivateHandParts(bool activate) {
    for (const auto& paw : {m_ParentPointRightHand, m_ParentPointLeftHand}) {
        if (!paw) continue;
        // Switches the drawing alone. The piece stays built, so HasHandParts does not change and
        // nothing has to be made again to show it.
        for (const auto& renderer : paw->GetAllInChildren<Renderer>(Inactive::Include))
            renderer->SetEnabled(activate);
    }
}

CostumePart CharacterCostume::PartAt(CostumePartType slot, int index) {
    const auto repository = CostumeRepository::I();
    // A negative index means an empty slot and gives an empty piece, as does a repository that
    // does not exist yet.
    return repository && index >= 0 ? repository->Get(slot, index) : CostumePart();
}

bool CharacterCostume::IsEquipped(const CostumePart& piece) const {
    return piece && GetCurrentIndex(piece->partType) == piece->index;
}

int CharacterCostume::GetCurrentIndex(CostumePartType slot) const {
    return IsCostumeSlot(slot) ? m_Info.listCostumePartData[static_cast<int>(slot)].index : -1;
}

CostumePart CharacterCostume::GetDefaultSkinSO(CostumePartType slot) const {
    const auto repository = CostumeRepository::I();
    if (!repository) return {};
    for (const CostumePart& piece : repository->GetPartsByType(slot)) {
        if (piece->isDefaultSkin) return piece;
    }
    return {};
}

bool CharacterCostume::HasRealClothing(CostumePartType slot, int index) const {
    const CostumePart piece = PartAt(slot, index);
    return piece && !piece->isDefaultSkin;
}

bool CharacterCostume::IsSetEquipped() const {
    return HasRealClothing(Set, GetCurrentIndex(Set));
}

bool CharacterCostume::IsAnyClothingMissing() const {
    // A slot that shows the default skin counts as bare, just like an empty one.
    const auto isBare = [this](CostumePartType slot) {
        return !HasRealClothing(slot, GetCurrentIndex(slot));
    };
    return !IsSetEquipped() && std::ranges::any_of(kClothingSlots, isBare);
}

std::string CharacterCostume::GetCurrentSpecialAnimation() {
    // Cleared first, so that a sound drawn by an earlier call does not outlive its animation.
    // SpecialAnimationSound belongs to the latest call, and each call may draw another one.
    specialAnimationSound.clear();
    for (const CostumePartType slot : {Set, Top, Bottom, Shoes, HeadAcc, EyeAcc, NeckAcc, Hands}) {
        const CostumePart piece = GetCurrentPart(slot);
        if (!piece || piece->specialAnimation.empty()) continue;
        if (!piece->specialAnimationSounds.empty())
            specialAnimationSound = Random::Game().Pick(piece->specialAnimationSounds);
        return piece->specialAnimation;
    }
    return {};
}

}  // namespace mibbo::characters
