/*
 * Looks through the touches in each update and replays one shared particle system where a touch
 * has begun. A new burst therefore cuts off the one before it.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/canvas.h"

namespace mibbo::shell {

/// A burst of particles under each new touch. The particles' object keeps its scale, which turns their units
/// into the canvas's.
class UITouchFXPlayer final : public Component {
public:
    static void Describe(Fields<UITouchFXPlayer>& fields) {
        fields("m_TargetCanvas", &UITouchFXPlayer::m_TargetCanvas);
        fields("m_TouchFx", &UITouchFXPlayer::m_TouchFx);
        fields("m_SpawnCooldown", &UITouchFXPlayer::m_SpawnCooldown);
    }

private:
    void OnCreate() override {
        if (!m_TargetCanvas) m_TargetCanvas = Object().GetInParents<Canvas>();
    }

    void OnUpdate() override {
        // The mouse is among the touches.
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began) TryPlayAt(touch.position);
        }
    }

    void TryPlayAt(Vec2 screenPosition) {
        // Unscaled time keeps the cooldown independent of a slowed or paused game. With 0.02, a
        // touch 0.01 seconds after a burst gets none.
        if (Time::UnscaledNow() - m_LastSpawnTime < m_SpawnCooldown || !m_TargetCanvas || !m_TouchFx) return;
        const std::optional<Vec3> point = m_TargetCanvas->GetRect().ScreenToWorld(screenPosition);
        // A touch without a point on the canvas does not start the cooldown.
        if (!point) return;
        SceneObject& burst = m_TouchFx->Object();
        burst.SetPosition(*point);
        burst.SetLocalRotation(kNoRotation);
        burst.SetActive(true);
        m_TouchFx->StopAndClear();
        m_TouchFx->Play();
        m_LastSpawnTime = Time::UnscaledNow();
    }

    Ref<Canvas> m_TargetCanvas;
    Ref<ParticleSystem> m_TouchFx;
    float m_SpawnCooldown = 0.02f;
    // Below zero, so that a touch at time 0 still plays: 0 - (-1) is 1, more than the default
    // cooldown.
    double m_LastSpawnTime = -1;
};

MIBBO_REGISTER(UITouchFXPlayer);

}  // namespace mibbo::shell
