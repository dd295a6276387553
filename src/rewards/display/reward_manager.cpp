/*
 * Brings collected prizes into view when a room loads and presents a newly won one with camera,
 * animation and particles. OnSceneLoaded starts one routine that locks touch, shows the owned
 * prizes, plays the pending prize held in RewardDataInfo, offers the login gift and then unlocks.
 * The keys of prizes already shown decide whether a presentation brings the object in or merely
 * bursts particles at it. The manager outlives scenes, so its routines stop on each room load and
 * each unload, and prize objects are looked up by name when needed.
 */
#include "rewards/display/reward_manager.h"

#include "characters/speech/speech_bubble_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/text/string_utils.h"
#include "rewards/display/prize_room.h"
#include "rewards/display/reward_camera.h"
#include "rewards/display/reward_particles.h"
#include "rewards/display/reward_repository.h"
#include "rewards/login/login_reward_timer.h"
#include "rewards/login/login_reward_ui.h"
#include "rooms/cameras/camera_boundary_follow.h"
#include "rooms/cameras/tiny_room_follow_cam.h"
#include "rooms/cameras/viewport_boundary_limiter.h"
#include "rooms/hints/touch_lead_manager.h"
#include "shell/collection/data_manager.h"
#include "shell/games/game_data_key.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::rewards {
namespace {

using characters::SpeechBubbleManager;
using shell::DataManager;
using shell::CommonUtilities::canTouch;
using shell::GameDataKey::RewardDataInfo;

constexpr float c_CameraMoveTime = 0.5f;
constexpr float c_ObjectMoveTime = 0.5f;
constexpr float c_DisplayTime = 1.5f;
constexpr float kDropHeight = 5;
constexpr float kBurstShareOfClip = 0.3f;
constexpr std::string_view COSTUME_TYPE = "costume";
constexpr std::string_view kTouchHold = "Reward";

RunState<Ref<RewardManager>> instance;

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Ref<SceneObject> FindRewardObject(std::string_view nameKey) {
    const auto repository = Scenes::Find<RewardRepository>();
    return repository ? repository->GetRewardObject(nameKey) : nullptr;
}

/// The prize that is about to be presented must not show before, and costumes hang in the wardrobe.
bool ShouldSkipRewardItem(const shell::UserGambleCollectionData& item) {
    return (RewardDataInfo && RewardDataInfo->id == item.id) || Holds(item.nameKey, COSTUME_TYPE);
}

/// While it lives, the room's camera follows nobody.
class CameraControlsPause {
public:
    CameraControlsPause() {
        Pause<rooms::ViewportBoundaryLimiter>();
        Pause<rooms::CameraBoundaryFollow>();
        Pause<rooms::TinyRoomFollowCam>();
    }
    CameraControlsPause(const CameraControlsPause&) = delete;
    // Runs at whichever co_return ends CoAnimationSequence, so an early exit also gives the camera
    // back. A control that went with its scene is skipped.
    ~CameraControlsPause() {
        for (const Ref<Component>& control : paused) {
            if (control) control->SetEnabled(true);
        }
    }

private:
    template <class Control>
    void Pause() {
        const Ref<Control> control = Scenes::Find<Control>();
        if (!control) return;
        control->SetEnabled(false);
        paused.emplace_back(control.Get());
    }

    std::vector<Ref<Component>> paused;
};

/// Shows the login panel until it is gone, for whatever reason. Gives the gift, if one was claimed.
Task<std::optional<shell::SurpriseEggDataInfo>> OfferLoginReward() {
    // The promise turns the panel's callback into something this task can wait for; a failed load
    // arrives as a null panel.
    const Promise<Ref<LoginRewardUI>> arrival;
    shell::UIRootCanvas::Instance()->GetPanelAsync<LoginRewardUI>(
        "LoginRewardUIPanel", [arrival](Ref<LoginRewardUI> panel) { arrival.Succeed(panel); });
    const Ref<LoginRewardUI> panel = co_await arrival.GetFuture();
    if (!panel) {
        Log::Error("[RewardManager] LoginRewardUI load failed");
        co_return std::nullopt;
    }

    // A panel can be closed without a claim, so the wait is for the panel to go, and the claim is
    // read afterwards. Waiting for the claim itself would never end in that case.
    const Promise<shell::SurpriseEggDataInfo> claim;
    panel->OnRewardClaimed.Connect(
        [claim](const shell::SurpriseEggDataInfo& prize) { claim.Succeed(prize); });
    const Until closed{[panel] { return !panel; }};
    co_await closed;
    if (!claim.GetFuture().Succeeded()) co_return std::nullopt;
    co_return claim.GetFuture().Value();
}

}  // namespace

RunState<bool> RewardManager::s_HasCheckedLoginReward;

MIBBO_REGISTER(RewardManager);

Ref<RewardManager> RewardManager::Instance() {
    return *instance;
}

void RewardManager::OnCreate() {
    // A second manager removes itself before it connects any signal, so each scene event is
    // handled once.
    if (*instance) return Object().Destroy();
    *instance = this;
    Object().KeepAcrossScenes();
    Scenes::Loaded().Connect(this, &RewardManager::OnSceneLoaded);
    Scenes::Unloaded().Connect(this, &RewardManager::OnSceneUnloaded);
}

void RewardManager::OnSceneLoaded(const std::string& sceneName) {
    if (!shell::CommonUtilities::IsRoomScene(sceneName)) return;
    m_CurrentSceneName = sceneName;
    // GrantForTest and ForgetShownPrizes also call this without a scene change, so a sequence from
    // an earlier call may still be running and must not overlap the new one.
    StopAllRoutines();
    StartRoutine(CoDelayedRefreshSceneReferences());
    if (const auto overlay = Scenes::Find<IRewardTestUI>()) {
        overlay->UpdateAllCollectionUI();
        overlay->UpdateSpaceCollectionUI();
    }
}

void RewardManager::OnSceneUnloaded(const std::string& /*sceneName*/) {
    StopAllRoutines();
    // A stopped CoPlayRewardAnimation never reaches its last line, so the flag has to be cleared
    // here.
    m_IsPlayingRewardAnimation = false;
}

Routine RewardManager::CoDelayedRefreshSceneReferences() {
    canTouch.Hold(kTouchHold);
    if (const auto bubble = SpeechBubbleManager::Instance()) bubble->StopCheckSpeechBubble();
    co_await EndOfFrame();
    co_await Seconds(0.1);

    // This must come before the pending prize is played: it leaves that prize hidden, and
    // CoPlayRewardAnimation then brings it in and clears RewardDataInfo.
    SetRewardObjects();
    // As routines of their own, so that a fault in either cannot leave the room locked.
    co_await StartRoutine(CheckAndProcessPendingReward());
    co_await StartRoutine(CoCheckLoginReward());

    if (const auto bubble = SpeechBubbleManager::Instance()) bubble->RestartCheckSpeechBubble();
    canTouch.Release(kTouchHold);
    canTouch = true;
    if (const auto hints = Scenes::Find<rooms::TouchLeadManager>()) hints->StartTouchLead();
}

void RewardManager::SetRewardObjects() {
    if (!Scenes::Find<RewardRepository>()) Log::Warning("[RewardManager] RewardRepository not found");
    std::set<std::string>& activated = GetCurrentSceneActivatedKeys();
    for (const auto& item : DataManager::Instance()->GetListCollection()) {
        // The pending prize and costumes are passed over, unless their key was already shown here;
        // then they are switched on again like the rest.
        if (item.nameKey.empty() || (ShouldSkipRewardItem(item) && !activated.contains(item.nameKey)))
            continue;
        if (const Ref<SceneObject> rewardObject = FindRewardObject(item.nameKey)) {
            rewardObject->SetActive(true);
            activated.insert(item.nameKey);
        } else {
            Log::Warning("[RewardManager] Reward object not found: {}", item.nameKey);
        }
    }
}

Routine RewardManager::CheckAndProcessPendingReward() {
    // The baby room presents a costume itself.
    if (RewardDataInfo && RewardDataInfo->type != COSTUME_TYPE)
        co_await CoPlayRewardAnimation(*RewardDataInfo);
}

Routine RewardManager::CoPlayRewardAnimation(Prize rewardInfo) {
    m_IsPlayingRewardAnimation = true;
    const Ref<SceneObject> rewardObject = FindRewardObject(rewardInfo.nameKey);
    if (rewardObject) co_await Seconds(1);
    if (rewardObject) {
        const bool isAlreadyActivated = GetCurrentSceneActivatedKeys().contains(rewardInfo.nameKey);
        co_await CoAnimationSequence(rewardObject, rewardInfo, isAlreadyActivated);
    } else {
        Log::Warning("[RewardManager] Reward object not found: {}", rewardInfo.nameKey);
    }
    // Cleared even when no object was found, so the next room does not try the same prize again.
    RewardDataInfo.reset();
    m_IsPlayingRewardAnimation = false;
}

Routine RewardManager::CoAnimationSequence(Ref<SceneObject> rewardObject, Prize rewardInfo,
                                           bool isAlreadyActivated) {
    if (!Camera::Main()) co_return Log::Error("[RewardManager] Main camera not found");
    const CameraControlsPause pause;
    const Ref<SceneObject> camera = Camera::Main()->Object();
    // The home pose is read before the tweens start, as it is both the starting point of the
    // bathroom's approach and the place to return to.
    const Vec3 homePosition = camera->Position();
    const Quat homeRotation = camera->Rotation();

    if (glm::length(rewardInfo.cameraRotationOffset) >= 1e-5f)
        Tweens::Rotate(camera, rewardInfo.cameraRotationOffset, c_CameraMoveTime);
    Tweens::Move(camera,
                 RewardCameraPosition(m_CurrentSceneName, rewardInfo, rewardObject->Position(), homePosition),
                 c_CameraMoveTime);
    co_await Seconds(c_CameraMoveTime);
    if (!rewardObject || !camera) co_return;

    if (isAlreadyActivated) {
        PlayParticle(*rewardObject, rewardInfo);
    } else {
        co_await BringIn(rewardObject, rewardInfo);
    }
    GetCurrentSceneActivatedKeys().insert(rewardInfo.nameKey);
    // A drop is still running here, since BringIn does not wait for it: of the 1.5 seconds, 0.5
    // goes to the fall and about 1 is left to look at the prize.
    co_await Seconds(c_DisplayTime);
    if (!camera) co_return;

    Tweens::Rotate(camera, homeRotation, c_CameraMoveTime);
    Tweens::Move(camera, homePosition, c_CameraMoveTime);
    co_await Seconds(c_CameraMoveTime);
}

/// Waits for a prize's own clip, but not for a drop.
Routine RewardManager::BringIn(Ref<SceneObject> rewardObject, Prize rewardInfo) {
    const Ref<Animator> animator = rewardObject->GetInChildren<Animator>();
    rewardObject->SetActive(true);
    if (animator && rewardInfo.hasRewardClip) {
        animator->Play("reward");
        // The clip's length is read a frame later, once the animator has entered the reward state.
        // A clip of 2 seconds bursts at 0.6 and is waited out for the other 1.4.
        co_await NextFrame();
        const float length = animator->CurrentState().lengthSeconds;
        co_await Seconds(length * kBurstShareOfClip);
        PlayParticle(*rewardObject, rewardInfo);
        co_await Seconds(length * (1 - kBurstShareOfClip));
        co_return;
    }

    // The animator is off during the fall so that it cannot write the same position as the tween.
    if (animator) animator->SetEnabled(false);
    const Vec3 place = rewardObject->LocalPosition();
    rewardObject->SetLocalPosition(place + kUp * kDropHeight);
    Tweens::MoveLocal(rewardObject, place, c_ObjectMoveTime)
        .SetEase(Ease::OutBounce)
        .OnComplete([self = Ref<RewardManager>(this), rewardObject, rewardInfo, animator] {
            if (animator) animator->SetEnabled(true);
            if (self) self->PlayParticle(*rewardObject, rewardInfo);
        });
}

void RewardManager::PlayParticle(const SceneObject& rewardObject, const Prize& rewardInfo) const {
    // Prizes without particles of their own use the controller on the manager's object, which is
    // given the room's index and the position. One that claims its own but has no ParticlePlayer
    // shows no burst.
    if (!rewardInfo.hasParticle) {
        Object().Get<RewardParticleCtrl>()->PlayParticle(
            shell::CommonUtilities::GetSpaceIndex(rewardInfo.nameKey), rewardInfo.isAttachedToWall,
            rewardObject.Position());
    } else if (const auto own = rewardObject.GetInChildren<ParticlePlayer>()) {
        own->PlayRewardParticle();
    }
}

Routine RewardManager::CoCheckLoginReward() {
    // The exchange returns the old value and sets the flag at once, so the offer is tried once,
    // even when the timer is missing or nothing is due.
    if (std::exchange(*s_HasCheckedLoginReward, true)) co_return;
    const Ref<SceneObject> timerObject = Scenes::Find("LoginRewardTimer");
    const Ref<LoginRewardTimer> timer = timerObject ? timerObject->Get<LoginRewardTimer>() : nullptr;
    if (!timer) co_return Log::Warning("[RewardManager] LoginRewardTimer not found");
    timer->SetEnabled(true);
    // The frame gives the timer just enabled a chance to start before it is asked.
    co_await NextFrame();
    if (!timer->IsAvailable()) co_return Log::Info("[RewardManager] No login reward is due today");

    const std::optional<Prize> gift = co_await OfferLoginReward();
    if (!gift) {
        Log::Info("[RewardManager] The login panel closed without a reward");
    } else if (gift->type == COSTUME_TYPE) {
        Log::Info("[RewardManager] Costume reward: moving to the baby room");
        shell::TransitionManager::Instance()->LoadLevel(shell::CommonConstant::BabyRoomScene);
    } else {
        Log::Info("[RewardManager] Presenting the login reward: {}", gift->nameKey);
        co_await CoPlayRewardAnimation(*gift);
    }
}

/// What the keys of this room's prizes hold, such as "kitchen".
std::string RewardManager::RoomToken() const {
    const std::string name = framework::StringUtils::ToLower(m_CurrentSceneName);
    // Kitchen_Space_Scene would give kitchen. Without the suffix, find returns npos and substr
    // keeps the whole name.
    return name.substr(0, name.find("_space_scene"));
}

void RewardManager::GrantForTest(const std::string& token, void (IRewardTestUI::*showComplete)(bool)) {
    if (!canTouch) return;
    const Ref<DataManager> store = DataManager::Instance();
    const auto matches = [&](const auto& prize) { return Holds(prize.nameKey, token); };
    // Owning as many matching prizes as there are means that this set is complete. The first test
    // keeps an empty collection from counting as complete when nothing matches, as 0 would equal
    // 0.
    if (store->GetCountCollection() > 0 && std::ranges::count_if(store->GetListCollection(), matches) ==
                                               std::ranges::count_if(store->GetListSurpriseEgg(), matches)) {
        if (const auto overlay = Scenes::Find<IRewardTestUI>()) (*overlay.*showComplete)(true);
        return;
    }

    DataManager::Prizes pool = store->GetAvailableRewardPool();
    std::erase_if(pool, std::not_fn(matches));
    if (pool.empty()) return;
    // The prize has to be pending before the room loads, as the load handler reads it; it also
    // keeps SetRewardObjects from showing the freshly stored prize too early.
    RewardDataInfo = Random::Game().Pick(pool);
    store->CollectGambleItem(RewardDataInfo->id, RewardDataInfo->nameKey);

    const std::string room = RoomSceneOf(RewardDataInfo->nameKey);
    // No load event comes when the room is already open, so its handler is called by hand.
    if (room == Scenes::CurrentName()) return OnSceneLoaded(room);
    shell::TransitionManager::Instance()->LoadLevel(room);
}

void RewardManager::TestClearReward() {
    DataManager::Instance()->DebugResetLocalData();
    ForgetShownPrizes();
}

void RewardManager::TestClearSpaceReward() {
    DataManager::Instance()->ResetCollectionByNameKey(RoomToken());
    ForgetShownPrizes();
}

void RewardManager::ForgetShownPrizes() {
    // The objects are hidden while their keys are still known. The keys are cleared next, and the
    // handler then shows again whatever the store still holds, so the store must be reset before
    // this.
    for (const std::string& nameKey : GetCurrentSceneActivatedKeys()) {
        if (const Ref<SceneObject> rewardObject = FindRewardObject(nameKey)) rewardObject->SetActive(false);
    }
    m_SceneActivatedRewardKeys.clear();
    RewardDataInfo.reset();
    OnSceneLoaded(Scenes::CurrentName());
}

}  // namespace mibbo::rewards
