#pragma once

// A prop of the yard. A touch fires `m_OnClickEvent`, which the scene binds to one of the two reactions.
//
// Both always end with the touch lock open and the speech bubble released. While Mibbo acts he stands at the
// world's origin, so his clips say where in the yard he is.

#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/sound.h"
#include "engine/scene/event.h"
#include "rooms/acting/end_position.h"
#include "rooms/touch/touchable.h"

namespace mibbo {
class MeshRenderer;
class ParticleSystem;
}  // namespace mibbo

namespace mibbo::characters {
class PlayerMovement;
}

namespace mibbo::rooms {

class CameraBoundaryFollow;

class YardInteraction final : public Component, public ITouchable {
public:
    static void Describe(Fields<YardInteraction>& fields);

    void OnTouch(Vec3 point) override;

    /// The prop moves by itself, for as long as its effect lasts. One run at a time.
    void PlayParticle();
    /// Fetches Mibbo to play with the prop, under the touch lock.
    void PlayAnimWithCharacter();
    void EndInteraction();

    Ref<Animator> m_Anim;
    Asset<Sound> m_TouchSound;
    float m_SoundDelayTime = 0;
    Event<> m_OnClickEvent;

    Ref<ParticleSystem> m_Particle;
    bool m_NeedTouchBan = false;

    Ref<characters::PlayerMovement> m_Player;
    Asset<AnimatorController> m_PlayerAC;
    std::string m_PlayerAnimName = "touch";  ///< His state is "ch_baby_garden_" and this.
    EndPosition m_EndPosition;               ///< Where he is brought, and usually left.
    bool m_UseOtherEndPosition = false;
    EndPosition m_OtherEndPosition;

    /// The camera follows this target meanwhile, and Mibbo's group rides on it.
    bool m_UseOtherFollowTarget = false;
    Ref<SceneObject> m_OtherFollowTarget;
    Ref<SceneObject> m_CharacterGRP;
    bool m_UseZoomOut = false;
    float m_ZoomRange = 1;

    bool m_NeedHideObject = false;
    Ref<MeshRenderer> m_HideMesh;
    /// The prop's trigger is set once more when Mibbo has finished.
    bool m_UseEndMotion = false;
    float m_EndMotionDelay = 0;
    bool m_UseOtherInteraction = false;
    Ref<Animator> m_OtherInteractionAnim;

private:
    void OnStart() override;

    Routine RunParticle();
    Routine RunGardenAnimation();
    void TakeCharacter() const;
    void ReleaseCharacter() const;
    void PlayTouchSound() const;
    void ShowMesh(bool shown) const;

    Ref<CameraBoundaryFollow> boundaryFollow;
    Asset<AnimatorController> m_OriginAC;
    bool m_IsPlayingAnim = false;
};

}  // namespace mibbo::rooms
