#pragma once

#include <map>
#include <set>

#include "characters/costume/character_costume.h"
#include "engine/particles/particle_system.h"
#include "framework/resources/sprite_atlas.h"
#include "services/core/game_name.h"

namespace mibbo {
class UiGroup;
}

namespace mibbo::characters {

class CostumeButton;

/// The wardrobe and Mibbo's acting in front of it. Changes show at once; CostumeStaticUI stores them.
class CostumeDynamicUI final : public Component {
public:
    static constexpr char COMPLETION_HAPPY_ANIM[] = "ch_baby_closet_complete_happy_ani";
    static constexpr char COMPLETION_SHY_ANIM[] = "ch_baby_closet_complete_shy_ani";

    static void Describe(Fields<CostumeDynamicUI>& fields);
    static Ref<CostumeDynamicUI> Instance();
    /// Raised once for each completion.
    static Signal<services::CommonConstant::GameName>& OnResultUIShowed();

    bool IsInitialized() const { return static_cast<bool>(m_CharacterCostume); }
    bool IsEquipped(const CostumePart& piece) const {
        return m_CharacterCostume && m_CharacterCostume->IsEquipped(piece);
    }
    bool IsDefaultCostume(CostumePartType slot) const;
    bool IsUnassignedOrDefault(CostumePartType slot) const;

    /// A piece keeps its first button.
    void RegisterButton(Ref<CostumeButton> button, const CostumePart& piece);
    void UpdateButtonsForCategory(CostumePartType slot) const;
    /// Takes the piece off, or puts it on in place of whatever it does not go with.
    void OnCostumeButtonClicked(const CostumePart& piece);
    /// Of the piece put on last that he still wears; none while he wears only what he came in.
    Asset<Picture> NewestPiecePicture() const;
    void HideGuide(bool restart);
    void ScrollSound();

    /// Does nothing while a pose or the completion is playing.
    void PlayCompletionSequenceAndExit();
    bool IsPlayingAnimation() const { return acting.IsRunning(); }
    void StopPose() const { acting.Stop(); }

    Asset<framework::SpriteAtlas> CostumeIconAtlas;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine RefreshButtonsWhenDressed();

    /// Answers with the slots that it may have changed.
    std::set<CostumePartType> MakeRoomFor(const CostumePartSO& piece);
    void UnequipPartToDefault(CostumePartType slot);

    Routine Pose(CostumePart piece, bool isEquipping);
    bool ShouldPlayClip(std::string_view name) const {
        return m_CharacterAnimator && m_CharacterAnimator->HasState(name);
    }
    std::string DrawDefaultPose() const;
    Routine CompleteAndExit();
    /// Plays the voice or sound that goes with it.
    std::string AnnounceCompletionClip();

    Ref<CharacterCostume> m_CharacterCostume;
    Ref<Animator> m_CharacterAnimator;
    Ref<ParticleSystem> m_ChangeFx;
    std::vector<std::string> m_DefaultPoseAnimations;
    Ref<SceneObject> m_GuideObj;
    float m_GuideObjWaitTime = 5;
    float m_CompletionExitDelay = 5;
    std::vector<Ref<SceneObject>> m_EnableDuringCompletion;
    std::vector<Ref<SceneObject>> m_DisableDuringCompletion;
    Ref<UiGroup> m_InputBlocker;

    std::map<const CostumePartSO*, Ref<CostumeButton>> m_ButtonMap;
    /// Oldest first.
    std::vector<CostumePart> m_PutOn;
    RoutineHandle guideTimer;
    RoutineHandle acting;
};

}  // namespace mibbo::characters
