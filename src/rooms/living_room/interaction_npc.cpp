#include "engine/animation/animator.h"
#include "engine/navigation/walk_agent.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/acting/character_motion.h"
#include "rooms/touch/touchable.h"
#include "shell/common/common_utilities.h"

namespace mibbo::rooms {

/// A figure that, when touched, walks by way of the children of `m_WayPoints`. The room stays open meanwhile.
class InteractionNPC final : public Component, public ITouchable {
public:
    static void Describe(Fields<InteractionNPC>& fields) {
        fields("m_Anim", &InteractionNPC::m_Anim);
        fields("m_WayPoints", &InteractionNPC::m_WayPoints).Required();
    }

    void OnTouch(Vec3) override {
        if (!shell::CommonUtilities::CheckTouchable() || !m_Anim || m_IsWalking) return;
        StartRoutine(CorDoInteraction());
    }

private:
    /// It turns for the next waypoint before it reaches one, which rounds its corners.
    static constexpr float kPassingDistance = 1;
    static constexpr float kArrivalDistance = 0.9f;

    void OnCreate() override { m_Agent = Object().Get<WalkAgent>(); }

    Routine CorDoInteraction() {
        m_IsWalking = true;
        HoldSpeechBubble();
        m_Anim->SetTrigger("Walk");

        const auto wayPoints = m_WayPoints->Children();
        for (const auto& wayPoint : wayPoints) {
            m_Agent->SetDestination(wayPoint->Position());
            const float nearEnough = wayPoint == wayPoints.back() ? kArrivalDistance : kPassingDistance;
            while (m_Agent->RemainingDistance() >= nearEnough) co_await NextFrame();
        }

        m_Anim->SetTrigger("EndWalk");
        m_IsWalking = false;
        // Mibbo may have begun a ride meanwhile, whose hold on the bubble is not this walk's to release.
        if (!MotionClaim::IsTaken()) ResumeSpeechBubble();
    }

    Ref<Animator> m_Anim;
    Ref<WalkAgent> m_Agent;
    Ref<SceneObject> m_WayPoints;
    bool m_IsWalking = false;
};
MIBBO_REGISTER(InteractionNPC);

}  // namespace mibbo::rooms
