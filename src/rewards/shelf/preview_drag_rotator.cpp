/*
 * Follows the finger from event to event and turns the target about the upright axis by the
 * sideways part of each move.
 */
#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace mibbo::rewards {

/// Turns a preview's model as a finger is drawn across this object.
class PreviewDragRotator final : public Component, public IPointerDown, public IDrag {
public:
    static void Describe(Fields<PreviewDragRotator>& fields) {
        fields("m_Target", &PreviewDragRotator::m_Target);
        fields("m_RotationSpeed", &PreviewDragRotator::m_RotationSpeed);
    }

    // Without this, a new drag would begin with a jump from where the last one ended.
    void OnPointerDown(const PointerEvent& event) override { m_PrevDragPos = event.position; }

    void OnDrag(const PointerEvent& event) override {
        if (!m_Target) return;
        // Stores the new position while giving back the old one, so a move from 100 to 130 counts
        // as 30 once.
        const float pixels = event.position.x - std::exchange(m_PrevDragPos, event.position).x;
        const float degrees = -pixels * m_RotationSpeed * Time::UnscaledDelta();
        m_Target->SetRotation(FromEuler({0, degrees, 0}) * m_Target->Rotation());
    }

private:
    Ref<SceneObject> m_Target;
    float m_RotationSpeed = 50;
    Vec2 m_PrevDragPos{0};
};

MIBBO_REGISTER(PreviewDragRotator);

}  // namespace mibbo::rewards
