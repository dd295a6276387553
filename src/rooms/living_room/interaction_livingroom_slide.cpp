/*
 * Lets Mibbo ride in person, so this ride swaps his animator controller instead of his object.
 * `GetOn` puts the preset controller in and `GetOff` must take it out again.
 */
#include "characters/movement/player_movement.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "rooms/living_room/livingroom_ride.h"
#include "shell/widgets/anim_preset.h"

namespace mibbo::rooms {

/// The slide. Mibbo himself climbs it and slides down, under the first of his animator's presets.
class InteractionLivingroomSlide final : public LivingroomRide {
public:
    static void Describe(Fields<InteractionLivingroomSlide>& fields) { fields.Inherit<LivingroomRide>(); }

private:
    void OnStart() override {
        // The base version finds `m_Player`, which the lookup of the presets below depends on.
        LivingroomRide::OnStart();
        m_BoxCollider = Object().Get<BoxCollider>();
        m_WalkObstacle = Object().Get<WalkObstacle>();
        if (m_Player) m_OtherAnim = m_Player->anim->Object().Get<shell::AnimPreset>();
    }

    // The collider stays off from before Mibbo is placed until `GetOff`.
    void Prepare() override { m_BoxCollider->SetEnabled(false); }

    SceneObject& GetOn() override {
        m_OtherAnim->SetAnimatorController(0);
        m_OtherAnim->SetTrigger("touch_slide");
        // The camera rests on the slide itself while Mibbo moves over it.
        return Object();
    }

    void GetOff() override {
        m_OtherAnim->ResetAnimatorController();
        m_BoxCollider->SetEnabled(true);
        m_WalkObstacle->SetEnabled(true);
    }

    Ref<BoxCollider> m_BoxCollider;
    Ref<WalkObstacle> m_WalkObstacle;
    Ref<shell::AnimPreset> m_OtherAnim;
};
MIBBO_REGISTER(InteractionLivingroomSlide);

}  // namespace mibbo::rooms
