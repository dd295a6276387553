#pragma once

#include "rooms/acting/character_motion.h"
#include "rooms/interactions/interaction_object.h"

namespace mibbo::characters {
class PlayerMovement;
}
namespace mibbo::shell {
class AnimPreset;
}

namespace mibbo::rooms {

/// One parameter of a prop's animator, which each touch moves on by a step.
struct AnimParam {
    enum class AnimParamType { Trigger, Bool, Float, Int };

    static void Describe(Fields<AnimParam>& fields);

    /// A number counts from 1 to its maximum. True when it has just reached that.
    bool Advance();

    AnimParamType animParamType = AnimParamType::Trigger;
    Ref<Animator> animator;  ///< The prop's own, unless set.
    std::string animParamName = "touch";
    bool parameterValueBool = false;
    float parameterValueFloat = 0;
    float parameterValueFloatMax = 0;
    int parameterValueInt = 0;
    int parameterValueIntMax = 0;
};

MIBBO_ENUM(AnimParam::AnimParamType, Trigger, Bool, Float, Int);

/// A prop that plays one motion at a time, alone or with Mibbo himself beside it.
class InteractionAnim final : public InteractionObject {
public:
    static void Describe(Fields<InteractionAnim>& fields);

    void OnTouch(Vec3 point) override;

    AnimParam m_AnimParam;
    bool m_WithCharacter = false;
    /// Mibbo's own presets, which of them he acts in, and the trigger for it.
    Ref<shell::AnimPreset> m_OtherAnim;
    int m_AnimatorControllerIndex = 0;
    std::string m_OtherAnimName = "touch";
    EndPosition m_EndPosition;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine CorDoInteraction() override;
    void EndInteraction() override;
    Routine FetchCharacter();
    void PlayWithOtherAnim() const;
    void ReleaseCharacter();

    /// Set only for a prop that he joins.
    Ref<characters::PlayerMovement> m_PlayerMovement;
};

}  // namespace mibbo::rooms
