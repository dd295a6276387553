/*
 * Ties an egg's look, its guide and its voice to EggTimer, and turns an accepted tap into a scene
 * change. The timer's signal refreshes the look between OnEnable and OnDisable, while OnUpdate
 * watches the player's distance. A tap goes through IsTouchable, which may answer aloud, before
 * OnTouch notes the egg game in GameDataKey and loads the scene.
 */
#include "rewards/egg/touchable_egg.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "rewards/egg/egg_game_data.h"
#include "rewards/egg/egg_timer.h"
#include "rewards/widgets/finger_pointer.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/games/game_data_key.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {
namespace {

constexpr int kCallLine = 0;
constexpr int kNotYetLine = 1;
constexpr Color kDimmed{0.25f, 0.25f, 0.25f, 0.25f};

}  // namespace

void TouchableEgg::Describe(Fields<TouchableEgg>& fields) {
    fields("eggType", &TouchableEgg::eggType);
    fields("m_Guide", &TouchableEgg::m_Guide).Required();
    fields("m_TimeBubble", &TouchableEgg::m_TimeBubble).Required();
    fields("targetRenderer", &TouchableEgg::targetRenderer);
}
MIBBO_REGISTER(TouchableEgg);

void TouchableEgg::OnStart() {
    m_player = Scenes::FindWithTag("Player");
    if (!targetRenderer) targetRenderer = Object().GetInChildren<Renderer>();
    // Read before the first dimming below, or the dimmed colour would become the base.
    baseTextureColor = targetRenderer->material.tint;
    UpdateTextureColorByTimer();
}

void TouchableEgg::OnEnable() {
    if (const auto timer = EggTimer::Instance())
        timer->OnAvailabilityChanged.Connect(this, [this](bool) { UpdateTextureColorByTimer(); });
}

void TouchableEgg::OnDisable() {
    if (const auto timer = EggTimer::Instance()) timer->OnAvailabilityChanged.Disconnect(this);
}

void TouchableEgg::UpdateTextureColorByTimer() {
    const Ref<EggTimer> timer = EggTimer::Instance();
    if (eggType != EggType::Timer || !timer) return;
    // Dimming starts from the stored base and not from the current tint, so repeated updates do
    // not darken further: a channel of 0.8 gives 0.2 each time.
    targetRenderer->material.tint = timer->IsAvailable() ? baseTextureColor : baseTextureColor * kDimmed;
    Object().Get<Animator>()->SetBool("active", timer->IsAvailable());
    m_TimeBubble->SetActive(!timer->IsAvailable());
}

void TouchableEgg::OnUpdate() {
    const Ref<EggTimer> timer = EggTimer::Instance();
    if (!m_player || !timer) return;
    if (!timer->IsAvailable()) {
        // Forgetting the player while the egg is spent lets it call again if Mibbo is still beside
        // it when it comes back.
        isPlayerInRange = false;
        return m_Guide->Object().SetActive(false);
    }

    const bool near = glm::distance(Object().Position(), m_player->Position()) <= TouchableDistance;
    if (near) m_Guide->Object().SetActive(true);
    // The call waits for a free room, rather than speak over a gift or the curtain.
    if (near && !shell::CommonUtilities::canTouch) return;
    // The exchange yields the previous state, so the call is made on the step into range and not
    // on each frame spent there. The return above leaves the flag as it was, which keeps a
    // held-back call pending.
    if (!std::exchange(isPlayerInRange, near) && near) Say(kCallLine);
}

bool TouchableEgg::IsTouchable() {
    if (eggType != EggType::Timer) return false;
    if (EggTimer::Instance()->IsAvailable()) return shell::CommonUtilities::canTouch;
    // The dispatcher also asks for a finger on a panel that covers the egg.
    if (!shell::CommonUtilities::IsPointerOverUI()) {
        Say(kNotYetLine);
        Object().Get<Animator>()->SetTrigger("touch");
    }
    return false;
}

void TouchableEgg::OnTouch(Vec3 /*point*/) {
    // CheckTouchable goes first, so a touch it refuses does not set off the spoken answer in
    // IsTouchable.
    if (!shell::CommonUtilities::CheckTouchable() || !IsTouchable()) return;
    Object().Get<Animator>()->SetTrigger("touch");
    // Both values are in place before the load begins, so the next scene cannot start without
    // them.
    shell::GameDataKey::DataKey = EggGameData::kKey;
    shell::GameDataKey::FromTimerEgg = true;
    shell::TransitionManager::Instance()->LoadLevel(shell::CommonConstant::GamePlayerScene);
}

void TouchableEgg::Say(int line) {
    // A line asked for while another is playing is dropped, not queued, so quick taps do not pile
    // up voices.
    if (!proximityAudioSource.IsPlaying())
        proximityAudioSource = framework::OrvSoundManager::Instance()->PlayCurrentSceneLocSound(line);
}

}  // namespace mibbo::rewards
