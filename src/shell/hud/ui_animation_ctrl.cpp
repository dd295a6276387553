/*
 * While a room is loaded, an endless routine waits a minute, restarts the bounce of one animator
 * and moves on to the next. Each room load starts the round again from the first, and a scene's
 * unloading ends it.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "shell/common/common_utilities.h"

namespace mibbo::shell {

/// Reminds the child of the HUD: in a room, one of its buttons bounces every minute, each in turn.
class UIAnimationCtrl final : public Component {
public:
    static void Describe(Fields<UIAnimationCtrl>& fields) {
        fields("m_Animators", &UIAnimationCtrl::m_Animators);
    }

private:
    static constexpr float kWaitSeconds = 60;

    void OnCreate() override {
        Scenes::Loaded().Connect(this, &UIAnimationCtrl::OnSceneLoaded);
        Scenes::Unloaded().Connect(this, [this](const std::string&) { Rest(); });
    }

    void OnSceneLoaded(const std::string& sceneName) {
        if (!CommonUtilities::IsRoomScene(sceneName) || m_Animators.empty()) return;
        // Without this, a routine left from an earlier room would go on beside the new one.
        Rest();
        bouncing = StartRoutine(BounceInTurn());
    }

    Routine BounceInTurn() {
        for (std::size_t turn = 0;; ++turn) {
            co_await Seconds{kWaitSeconds};
            // With three animators, turns 0, 1, 2, 3 pick 0, 1, 2, 0. OnSceneLoaded turns an empty
            // list away, which the remainder could not take.
            m_Animators[turn % m_Animators.size()]->PlayFromStart("bounce");
        }
    }

    void Rest() {
        if (!bouncing.IsRunning()) return;
        bouncing.Stop();
        for (const Ref<Animator>& animator : m_Animators) animator->Rebind();
    }

    std::vector<Ref<Animator>> m_Animators;
    RoutineHandle bouncing;
};

MIBBO_REGISTER(UIAnimationCtrl);

}  // namespace mibbo::shell
