/*
 * Stages the horse's ride by swapping objects rather than by moving Mibbo's own figure. The base
 * class calls `Prepare`, `GetOn` and `GetOff` in that order, and `ShowRide` makes the swap in both
 * directions.
 */
#include "characters/movement/player_movement.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "rooms/acting/hand_parts.h"
#include "rooms/living_room/livingroom_ride.h"

namespace mibbo::rooms {

/// The rocking horse. For the ride, it and Mibbo give way to a second horse with a stand-in on its back.
class InteractionLivingroomHorse final : public LivingroomRide {
public:
    static void Describe(Fields<InteractionLivingroomHorse>& fields) {
        fields.Inherit<LivingroomRide>();
        fields("m_HorseCharacterObject", &InteractionLivingroomHorse::m_HorseCharacterObject).Required();
        fields("m_HorseAnimator", &InteractionLivingroomHorse::m_HorseAnimator).Required();
        fields("m_HorseMeshRenderers", &InteractionLivingroomHorse::m_HorseMeshRenderers);
    }

private:
    void Prepare() override { ShowHandParts(m_Player->Object(), false); }

    SceneObject& GetOn() override {
        ShowRide(true);
        m_HorseAnimator->SetTrigger("touch");
        // The camera follows the object returned here, since Mibbo's own is inactive during the
        // ride.
        return m_HorseAnimator->Object();
    }

    void GetOff() override {
        ShowRide(false);
        ShowHandParts(m_Player->Object(), true);
    }

    void ShowRide(bool riding) const {
        m_Player->Object().SetActive(!riding);
        m_HorseCharacterObject->SetActive(riding);
        // Only the first horse's renderers are switched off. Its object stays active, because this
        // component sits on it and is still running the ride.
        for (const auto& renderer : m_HorseMeshRenderers) renderer->SetEnabled(!riding);
    }

    Ref<SceneObject> m_HorseCharacterObject;
    Ref<Animator> m_HorseAnimator;
    std::vector<Ref<MeshRenderer>> m_HorseMeshRenderers;
};
MIBBO_REGISTER(InteractionLivingroomHorse);

}  // namespace mibbo::rooms
