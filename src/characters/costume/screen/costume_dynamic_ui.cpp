/*
 * Decides what happens when a wardrobe button is clicked, and plays the poses and the closing
 * scene. A click first clears whatever clashes with the piece, then changes the costume, refreshes
 * the buttons of the affected slots and starts a pose. Poses and the completion share one routine
 * handle, acting: a new click stops the pose that is running, while a completion is not started
 * until that handle is idle. The costume itself lives in CharacterCostume, and until OnStart has
 * found it the screen counts as uninitialized.
 */
#include "characters/costume/screen/costume_dynamic_ui.h"

#include "characters/costume/costume_repository.h"
#include "characters/costume/screen/costume_button.h"
#include "characters/costume/screen/costume_sound_names.h"
#include "characters/costume/screen/costume_static_ui.h"
#include "engine/core/run_state.h"
#include "engine/ui/canvas.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_sound_names.h"

namespace mibbo::characters {
namespace {

using enum CostumePartType;
using framework::OrvSoundManager;

// Lines of the scene's voice table.
constexpr int kHappyVoice = 0;
constexpr int kShyVoice = 1;
constexpr int kFirstChangeVoice = 2;
constexpr int kLastChangeVoice = 6;

RunState<Ref<CostumeDynamicUI>> instance;

void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) object->SetActive(active);
    }
}

}  // namespace

MIBBO_REGISTER(CostumeDynamicUI);

void CostumeDynamicUI::Describe(Fields<CostumeDynamicUI>& fields) {
    using Self = CostumeDynamicUI;
    fields("CostumeIconAtlas", &Self::CostumeIconAtlas).Required();
    fields("m_ChangeFx", &Self::m_ChangeFx);
    fields("m_DefaultPoseAnimations", &Self::m_DefaultPoseAnimations);
    fields("m_GuideObj", &Self::m_GuideObj);
    fields("m_GuideObjWaitTime", &Self::m_GuideObjWaitTime);
    fields("m_CompletionExitDelay", &Self::m_CompletionExitDelay);
    fields("m_EnableDuringCompletion", &Self::m_EnableDuringCompletion);
    fields("m_DisableDuringCompletion", &Self::m_DisableDuringCompletion);
    fields("m_InputBlocker", &Self::m_InputBlocker);
    fields.Call("ScrollSound", &Self::ScrollSound);
}

Ref<CostumeDynamicUI> CostumeDynamicUI::Instance() {
    return *instance;
}

Signal<services::CommonConstant::GameName>& CostumeDynamicUI::OnResultUIShowed() {
    return services::GameEvents::OnResultUIShowed();
}

void CostumeDynamicUI::OnCreate() {
    if (Instance()) {
        Log::Warning("Multiple CostumeDynamicUI instances detected. Destroying duplicate.");
        return Object().Destroy();
    }
    *instance = this;
}

void CostumeDynamicUI::OnStart() {
    // Setting this is what makes IsInitialized true, which the buttons wait for. Without a wearer
    // the screen stays uninitialized and the guide timer never starts.
    m_CharacterCostume = CharacterCostume::Instance();
    if (!m_CharacterCostume) return;
    m_CharacterAnimator = m_CharacterCostume->m_Animator;
    HideGuide(true);
    StartRoutine(RefreshButtonsWhenDressed());
}

// The buttons may have looked before the pieces had loaded.
Routine CostumeDynamicUI::RefreshButtonsWhenDressed() {
    co_await Until{[this] { return m_CharacterCostume->IsDressed(); }};
    for (const auto& [piece, button] : m_ButtonMap) button->UpdateVisualState();
}

void CostumeDynamicUI::RegisterButton(Ref<CostumeButton> button, const CostumePart& piece) {
    if (piece) m_ButtonMap.try_emplace(piece.Get(), button);
}

void CostumeDynamicUI::UpdateButtonsForCategory(CostumePartType slot) const {
    for (const auto& [piece, button] : m_ButtonMap) {
        // The slot comes from the piece the button holds now; the map key remains the piece it was
        // registered with.
        if (button && button->GetCostumeSO()->partType == slot) button->UpdateVisualState();
    }
}

bool CostumeDynamicUI::IsDefaultCostume(CostumePartType slot) const {
    const auto repository = CostumeRepository::I();
    if (!repository) return false;
    for (const CostumePart& piece : repository->GetDefaultCostume()) {
        // Only the first default piece of the slot is compared; a second one for the same slot
        // would not count.
        if (piece->partType == slot) return IsEquipped(piece);
    }
    return false;
}

bool CostumeDynamicUI::IsUnassignedOrDefault(CostumePartType slot) const {
    return m_CharacterCostume->GetCurrentIndex(slot) < 0 || m_CharacterCostume->IsDefaultSkin(slot) ||
           IsDefaultCostume(slot);
}

void CostumeDynamicUI::OnCostumeButtonClicked(const CostumePart& piece) {
    if (!piece || !m_CharacterCostume) return;
    // Whatever was chosen now would be lost when the stored costume arrives.
    if (!m_CharacterCostume->IsDressed()) return UpdateButtonsForCategory(piece->partType);

    // Fixed before anything is taken off, because MakeRoomFor and SetCostume change what
    // IsEquipped answers.
    const bool equip = !IsEquipped(piece);
    std::set<CostumePartType> affected;
    if (equip) affected = MakeRoomFor(*piece);
    m_CharacterCostume->SetCostume(piece, equip);
    affected.insert(piece->partType);
    if (equip) {
        // Newest last, and each piece once, however often it goes on and off.
        std::erase(m_PutOn, piece);
        m_PutOn.push_back(piece);
    }

    if (m_ChangeFx) m_ChangeFx->Play();
    for (const CostumePartType slot : affected) UpdateButtonsForCategory(slot);
    // Only one pose runs at a time, so quick clicks cut each other short and the last one wins.
    StopPose();
    acting = StartRoutine(Pose(piece, equip));
}

Asset<Picture> CostumeDynamicUI::NewestPiecePicture() const {
    for (auto piece = m_PutOn.rbegin(); piece != m_PutOn.rend(); ++piece) {
        // m_PutOn also keeps pieces that were taken off or displaced since. After a hat and then a
        // top, with the top taken off again, the hat's picture is returned. A worn piece without a
        // button is passed over in the same way.
        if (!IsEquipped(*piece)) continue;
        if (const auto button = m_ButtonMap.find(piece->Get()); button != m_ButtonMap.end() && button->second)
            return button->second->PieceImage();
    }
    return {};
}

std::set<CostumePartType> CostumeDynamicUI::MakeRoomFor(const CostumePartSO& piece) {
    const CostumePartType slot = piece.partType;
    // Both answers are taken before the loop below, which may take the set off and so change them.
    const bool setWorn = m_CharacterCostume->IsSetEquipped();
    const bool hoodWorn = setWorn && m_CharacterCostume->GetCurrentPart(Set)->hoodCostume;

    std::set<CostumePartType> cleared;
    // Some cases, traced: a hooded set clears HeadAcc, NeckAcc, Top, Bottom and Shoes. Shoes
    // picked while a set is worn clear only Set. A hat clears Set only if the worn set has a hood;
    // otherwise the two stay on together.
    if (slot == Set) cleared = {NeckAcc, Top, Bottom, Shoes};
    if (setWorn && (IsClothingSlot(slot) || slot == NeckAcc)) cleared.insert(Set);
    if (piece.hoodCostume) cleared.insert(HeadAcc);
    if (hoodWorn && slot == HeadAcc) cleared.insert(Set);
    for (const CostumePartType taken : cleared) UnequipPartToDefault(taken);

    // Added after the loop, so these slots are reported for a refresh of their buttons but nothing
    // is taken off them.
    if (setWorn && slot == NeckAcc) cleared.insert({Top, Bottom, Shoes});
    return cleared;
}

void CostumeDynamicUI::UnequipPartToDefault(CostumePartType slot) {
    // MakeRoomFor names slots by rule, whether or not they hold anything, so an empty one is
    // passed over here.
    if (const CostumePart worn = m_CharacterCostume->GetCurrentPart(slot))
        m_CharacterCostume->SetCostume(worn, false);
}

Routine CostumeDynamicUI::Pose(CostumePart piece, bool isEquipping) {
    constexpr float kPoseSeconds = 1.5f;

    const auto sounds = OrvSoundManager::Instance();
    std::string clip = piece->specialAnimation;
    // The piece's own clip is played only when it is put on and the animator has that state.
    // Otherwise a random voice line, 2 to 6, goes with a default pose. A piece with a clip but no
    // sounds poses silently.
    if (!isEquipping || !ShouldPlayClip(clip)) {
        sounds->PlayCurrentSceneLocSound(Random::Game().Range(kFirstChangeVoice, kLastChangeVoice + 1));
        clip = DrawDefaultPose();
    } else if (!piece->specialAnimationSounds.empty()) {
        sounds->PlayCurrentSceneSound(Random::Game().Pick(piece->specialAnimationSounds));
    }
    if (ShouldPlayClip(clip)) m_CharacterAnimator->PlayFromStart(clip);
    // Nothing follows the wait; it keeps acting running, so that the completion cannot start
    // during the pose's first 1.5 seconds.
    co_await Seconds{kPoseSeconds};
}

std::string CostumeDynamicUI::DrawDefaultPose() const {
    std::vector<std::string> poses = m_DefaultPoseAnimations;
    // Without an animator this drops every pose, so the function returns before it reads the
    // animator's state.
    std::erase_if(poses, [this](const std::string& pose) { return !ShouldPlayClip(pose); });
    if (poses.empty()) return {};
    const std::string current = m_CharacterAnimator->CurrentState().name;
    // Avoids showing the same pose twice running: with A and B known and A playing, B is drawn. If
    // A is the only one, it is played again.
    std::erase(poses, current);
    return poses.empty() ? current : Random::Game().Pick(poses);
}

void CostumeDynamicUI::HideGuide(bool restart) {
    if (!m_GuideObj) return;
    m_GuideObj->SetActive(false);
    // The old timer is stopped first, so each call starts the full wait again and two timers never
    // run side by side. With restart false the guide stays hidden until a later call restarts it.
    guideTimer.Stop();
    if (restart) guideTimer = StartAfter(m_GuideObjWaitTime, [this] { m_GuideObj->SetActive(true); });
}

void CostumeDynamicUI::ScrollSound() {
    OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::scroll);
}

void CostumeDynamicUI::PlayCompletionSequenceAndExit() {
    if (!IsPlayingAnimation()) acting = StartRoutine(CompleteAndExit());
}

Routine CostumeDynamicUI::CompleteAndExit() {
    constexpr float kDrumRollSeconds = 1;

    // Raised before the first wait, so that touches are already blocked during the drum roll and
    // no click can stop this routine through StopPose.
    if (m_InputBlocker) {
        m_InputBlocker->alpha = 1;
        m_InputBlocker->blocksTouches = true;
        m_InputBlocker->interactable = true;
    }
    OrvSoundManager::Instance()->PlayCurrentSceneSound(CostumeSoundNames::Ending());
    co_await Seconds{kDrumRollSeconds};

    SetAllActive(m_EnableDuringCompletion, true);
    SetAllActive(m_DisableDuringCompletion, false);
    if (m_ChangeFx) m_ChangeFx->Play();
    if (m_CharacterAnimator) {
        // The voice or sound is started in this call, so it begins along with the clip; without an
        // animator neither is played.
        const std::string clip = AnnounceCompletionClip();
        m_CharacterAnimator->PlayFromStart(clip);
    }
    OnResultUIShowed().Emit(services::CommonConstant::GameName::Dressup);

    // A negative delay counts as zero. The handle stays busy through this wait, so a second
    // request to complete is ignored.
    co_await Seconds{std::max(m_CompletionExitDelay, 0.f)};
    services::AdsManager::Instance()->HomeBtnAds(CostumeStaticUI::ReturnToBabyRoom);
}

std::string CostumeDynamicUI::AnnounceCompletionClip() {
    if (!m_CharacterCostume) {
        Log::Warning("[CompletionAnim] m_CharacterCostume is null");
        return COMPLETION_HAPPY_ANIM;
    }
    CharacterCostume& costume = *m_CharacterCostume;
    const auto sounds = OrvSoundManager::Instance();

    // Missing clothes come first: a wearer who lacks some gets the shy clip even if a worn piece
    // has a special animation.
    const bool missing = costume.IsAnyClothingMissing();
    Log::Info("[CompletionAnim] IsAnyClothingMissing: {}", missing);
    if (missing) {
        std::string clip = COMPLETION_SHY_ANIM;
        // A hand piece has its own shy clip: the key "x" gives
        // "ch_baby_closet_complete_shy_ani_x".
        if (costume.HasHandParts()) clip += '_' + costume.HandPartsCompletionShyAnimKey();
        Log::Info("[CompletionAnim] Playing shy animation: {}", clip);
        sounds->PlayCurrentSceneLocSound(kShyVoice);
        return clip;
    }

    std::string special = costume.GetCurrentSpecialAnimation();
    if (special.empty()) {
        sounds->PlayCurrentSceneLocSound(kHappyVoice);
        Log::Info("[CompletionAnim] Playing happy animation: {}", COMPLETION_HAPPY_ANIM);
        return COMPLETION_HAPPY_ANIM;
    }
    Log::Info("[CompletionAnim] Playing special animation: {}", special);
    // A special animation without a sound plays silently; the happy voice belongs only to the
    // happy clip.
    if (!costume.SpecialAnimationSound().empty())
        sounds->PlayCurrentSceneSound(costume.SpecialAnimationSound());
    return special;
}

}  // namespace mibbo::characters
