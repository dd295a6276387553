/*
 * Suggests an activity in a speech bubble once the character has been idle long enough. A routine
 * checks about once a second and counts the idle checks; at the limit, Suggest takes the next
 * activity that can be entered and shows it. The place in the routines is kept in the HUD's
 * UIRootCanvas, where a tap on the bubble moves it on. Closing runs as a separate routine, and no
 * new idea comes until it has finished.
 */
#include "characters/speech/speech_bubble_manager.h"

#include "characters/character_names.h"
#include "characters/emotions/emotion_control.h"
#include "characters/movement/player_movement_joystick.h"
#include "characters/speech/speech_bubble.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "rooms/portals/leave_room.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::characters {
namespace {

Ref<SpeechBubbleManager> instance;

/// An idea that would lead nowhere is no idea: this build lacks some of the games.
bool CanEnter(const SpeechBubbleActivity& activity) {
    return activity.Type == SpeechBubbleActivityType::Normal ? rooms::CanLeaveFor(activity.GameSceneName)
                                                             : rooms::CanLeaveForGame(activity.GameSceneName);
}

}  // namespace

MIBBO_REGISTER(SpeechBubbleManager);

void SpeechBubbleManager::Describe(Fields<SpeechBubbleManager>& fields) {
    fields("routines", &SpeechBubbleManager::routines).Required();
    fields("idleCount", &SpeechBubbleManager::idleCount);
    fields("_timerIsHolding", &SpeechBubbleManager::_timerIsHolding);
}

Ref<SpeechBubbleManager> SpeechBubbleManager::Instance() {
    return instance;
}

Ref<SceneObject> SpeechBubbleManager::FindHiddenByName(std::string_view name) {
    // Includes inactive objects, because the bubble is switched off whenever it is closed.
    return Scenes::Find(name, Inactive::Include);
}

void SpeechBubbleManager::OnCreate() {
    instance = this;
    _player = Object().Get<PlayerMovementJoystick>();
}

void SpeechBubbleManager::OnStart() {
    if (const auto transitions = shell::TransitionManager::Instance())
        transitions->LoadFailed.Connect(this, [this](const std::string&) { OnLeavingFailed(); });
    StartCheckSpeechBubbleStatus();
}

void SpeechBubbleManager::OnLeavingFailed() {
    // A bubble that led nowhere makes way for the next idea.
    HideSpeechBubble();
    // A prop that leads out of the room holds the timer for good.
    RestartCheckSpeechBubble();
}

int SpeechBubbleManager::GetTodayIndex() const {
    return Random::Game().Range(0, static_cast<int>(routines->gameTable.size()));
}

Ref<SpeechBubble> SpeechBubbleManager::GetSpeechBubble() const {
    const Ref<SceneObject> object = FindHiddenByName(kBubbleName);
    return object ? object->Get<SpeechBubble>() : nullptr;
}

void SpeechBubbleManager::StartCheckSpeechBubbleStatus() {
    // Stops the earlier routine first, or two would count at once and reach the limit too soon.
    m_CorCheckSpeechBubbleStatus.Stop();
    m_CorCheckSpeechBubbleStatus = StartRoutine(CheckStatus());
}

// Holds back new suggestions but leaves a bubble that is already showing open. The count starts
// again from 0 after the hold.
void SpeechBubbleManager::StopCheckSpeechBubble() {
    idleCount = 0;
    _timerIsHolding = true;
}

// Does nothing without a visible bubble. Since isShowing stays true while the bubble closes, the
// check on the closing routine is what keeps repeated calls from starting a second one.
void SpeechBubbleManager::HideSpeechBubble() {
    const Ref<SpeechBubble> bubble = GetSpeechBubble();
    // A routine of the bubble's own, since a prop may switch the character off while it closes.
    if (bubble && bubble->isShowing && !closing.IsRunning()) closing = bubble->StartRoutine(Close(bubble));
}

Routine SpeechBubbleManager::CheckStatus() {
    // Looked up once: if the scene has no bubble, the routine ends here and nothing is suggested
    // until it is started again.
    const Ref<SpeechBubble> bubble = GetSpeechBubble();
    while (bubble) {
        if (bubble->isShowing || _timerIsHolding) {
            co_await NextFrame{};
        } else if (!_player->IsPlayerIdle() || _player->IsHeldByProp() || EmotionControl::isOpen()) {
            // Any activity of the player's clears the count, so only an unbroken run of idle
            // checks leads to a suggestion.
            idleCount = 0;
        } else if (++idleCount >= SPEECH_BUBBLE_IDLE_MAX) {
            idleCount = 0;
            Suggest(*bubble);
        }
        co_await Seconds{1};
    }
}

// Finds the next activity that can be entered, beginning at the stored position. In a routine of
// three with position 1, it tries 1, 2 and 0. If 1 cannot be entered, 2 is stored and returned; a
// tap then makes it 3, which wraps to 0 next time. Without a tap the same activity is suggested
// again.
const SpeechBubbleActivity* SpeechBubbleManager::DueActivity() const {
    const auto hud = shell::UIRootCanvas::Instance();
    const auto& table = routines->gameTable;
    // Each routine gets one try, so the search ends with null when none of them holds an activity
    // that can be entered.
    for (std::size_t routinesTried = 0; routinesTried < table.size(); ++routinesTried) {
        const std::vector<int>& routine = table.at(hud->speechBubbleRoutineIndex);
        if (hud->speechBubbleGameIndex >= std::ssize(routine)) hud->speechBubbleGameIndex = 0;
        for (std::size_t step = 0; step < routine.size(); ++step) {
            const auto position =
                (static_cast<std::size_t>(hud->speechBubbleGameIndex) + step) % routine.size();
            const SpeechBubbleActivity& activity = routines->activities[routine[position]];
            if (!CanEnter(activity)) continue;
            // Moving the position along means that a tap moves on past this one.
            hud->speechBubbleGameIndex = static_cast<int>(position);
            return &activity;
        }
        // Reached only when the whole routine was barred. Of three routines, 2 is followed by 0,
        // and the next one starts from its first activity.
        hud->speechBubbleRoutineIndex = static_cast<int>((hud->speechBubbleRoutineIndex + 1) % table.size());
        hud->speechBubbleGameIndex = 0;
    }
    return nullptr;
}

void SpeechBubbleManager::Suggest(SpeechBubble& bubble) const {
    const SpeechBubbleActivity* activity = DueActivity();
    // Nothing can be entered, so the bubble stays hidden. The caller has already cleared the idle
    // count, so the next try comes after another full wait.
    if (!activity) return;
    // Must come before the lines below, since the animation name and the spoken line are read from
    // the activity stored here.
    bubble.UpdateImages(*activity);
    _player->anim->Play(bubble.GetAnimationName());
    // Only the x of the character's screen position is used: the bubble keeps its own height.
    bubble.ShowAt(_player->mainCamera->WorldToScreen(Object().Position()).x);
    bubble.PlayEffectSound();
}

Routine SpeechBubbleManager::Close(Ref<SpeechBubble> bubble) {
    // A teleport or a prop may have taken the acting over since the bubble appeared.
    if (_player->anim->CurrentState().IsName(bubble->GetAnimationName()) && !_player->IsTeleporting())
        _player->anim->Play(kLocomotionState);
    bubble->PlayCloseAnimation();
    // Leaves time for the closing animation before the object is switched off. Meanwhile isShowing
    // is still true, which keeps CheckStatus from suggesting anything.
    co_await Seconds{1};
    bubble->Object().SetActive(false);
    bubble->isShowing = false;
}

}  // namespace mibbo::characters
