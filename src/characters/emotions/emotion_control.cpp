/*
 * Opens and closes the mood tab and turns a press on one of its emotions into a performance. Each
 * emotion handler logs and then calls Act, which plays the emotion on the player's model, lets one
 * family member answer and closes the tab. The open flag lives outside the object, so static
 * callers can read it without finding the button. Opening stops the speech bubble's checks and
 * closeTab restarts them, so a new way of closing must go through closeTab.
 */
#include "characters/emotions/emotion_control.h"

#include "characters/character_names.h"
#include "characters/emotions/emotion_actor.h"
#include "characters/family/family_emotion_control.h"
#include "characters/movement/player_movement_joystick.h"
#include "characters/speech/speech_bubble_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/play_events.h"
#include "shell/hud/fixed_ui_panel.h"

namespace mibbo::characters {
namespace {

constexpr std::string_view kFaceName = "btn_mood_phone01";

RunState<bool> tabIsOpen;

void LogClick(const std::string& ui) {
    services::FirebaseAnalyticsManager::Instance()->LogEvent("ui_click",
                                                             {{"component", "EmotionButton"}, {"ui", ui}});
}

void LogFunnel(const std::string& event) {
    services::FirebaseAnalyticsManager::Instance()->LogEvent(event);
}

/// Of several family members, the one who answers.
Ref<FamilyEmotionControl> FindListener(const SceneObject& player) {
    // The first member that accepts wins, in the order in which FindAll lists them; the others
    // stay still.
    for (const auto& member : Scenes::FindAll<FamilyEmotionControl>()) {
        if (member->CanPlayEmotion(player)) return member;
    }
    return nullptr;
}

}  // namespace

MIBBO_REGISTER(EmotionControl);

void EmotionControl::Describe(Fields<EmotionControl>& fields) {
    fields("btnSFX", &EmotionControl::btnSFX).Required();
    fields.Call("EmotionButtonDidClick", &EmotionControl::EmotionButtonDidClick);
    fields.Call("angryButtonDidClick", &EmotionControl::angryButtonDidClick);
    fields.Call("danceButtonDidClick", &EmotionControl::danceButtonDidClick);
    fields.Call("happyButtonDidClick", &EmotionControl::happyButtonDidClick);
    fields.Call("smileButtonDidClick", &EmotionControl::smileButtonDidClick);
    fields.Call("tearButtonDidClick", &EmotionControl::tearButtonDidClick);
    fields.Call("CheckNeedCloseTab", &EmotionControl::CheckNeedCloseTab);
}

bool EmotionControl::isOpen() {
    return *tabIsOpen;
}

void EmotionControl::CloseTab() {
    const Ref<SceneObject> button = Scenes::Find(kButtonName);
    if (const auto control = button ? button->Get<EmotionControl>() : nullptr) control->closeTab();
}

void EmotionControl::HideUI() {
    if (const auto face = Scenes::Find(kFaceName)) face->SetActive(false);
}

void EmotionControl::ShowUI() {
    // HideUI has switched this object off, so the search has to include inactive ones.
    if (const auto face = Scenes::Find(kFaceName, Inactive::Include)) face->SetActive(true);
}

void EmotionControl::OnCreate() {
    // Both signals go through CheckNeedCloseTab, so with the tab closed they leave the bubble's
    // checks alone.
    Scenes::Unloaded().Connect(this, [this](const std::string&) { CheckNeedCloseTab(); });
    shell::FixedUIPanel::ButtonAccepted().Connect(this, &EmotionControl::CheckNeedCloseTab);
}

void EmotionControl::EmotionButtonDidClick() {
    LogClick("openUI");
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_Open);
    // The handle is kept so that closeTabForJoystickMove can cut this sound off.
    audioSource = framework::OrvSoundManager::Instance()->PlaySound(btnSFX);
    // The same button serves both ways: a press on an open tab ends here.
    if (isOpen()) return closeTab();

    if (const auto bubbles = SpeechBubbleManager::Instance()) {
        bubbles->HideSpeechBubble();
        bubbles->StopCheckSpeechBubble();
    }
    PlayTabAnimation("ani_btn_mood_open");
    *tabIsOpen = true;
}

void EmotionControl::angryButtonDidClick() {
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_ANGRY);
    Act("angry", "angry");
}

void EmotionControl::danceButtonDidClick() {
    LogClick("dance");
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_Dance);
    Act("dance", "dance");
}

void EmotionControl::happyButtonDidClick() {
    LogClick("happy");
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_Heart);
    Act("heart", "heart");
}

void EmotionControl::smileButtonDidClick() {
    LogClick("smile");
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_Happy);
    // One draw serves both arguments. With two draws the family could answer a "smile" with a
    // "hi".
    const std::string_view key = Random::Game().Range(0, 2) == 0 ? "smile" : "hi";
    Act(key, key);
}

void EmotionControl::tearButtonDidClick() {
    LogClick("tear");
    LogFunnel(services::FunnelConstants::USER_FLOW_Emotion_UI_SAD);
    // The player's "crying" contains "cry", which GetEmotionIndex maps to 0, the same id as "sad".
    Act("crying", "sad");
}

void EmotionControl::Act(std::string_view playerKey, std::string_view familyKey) {
    // A prop may show a stand-in of the same name, so the model is looked for inside the player.
    const Ref<SceneObject> player = Scenes::Find(kPlayerName);
    const Ref<SceneObject> model = player ? player->FindChild(kPlayerModelName) : nullptr;
    const auto movement = player ? player->Get<PlayerMovementJoystick>() : nullptr;
    // A hidden model, or one held by a prop, does not act, but the tab still closes below. A
    // player without a movement component counts as not held.
    if (model && model->IsActive() && !(movement && movement->IsHeldByProp())) {
        // The emotion parts are sought from the player's root, while the animator is the model's
        // own. The event and the family's answer do not depend on whether a set was found.
        EmotionActor::Of(*player, model->Get<Animator>()).Play(playerKey);
        shell::PlayEvents::EmotionShown().Emit(playerKey);
        if (const auto family = FindListener(*model)) family->PlayEmotion(*model, familyKey, model, movement);
    }
    closeTab();
}

void EmotionControl::closeTab() {
    if (const auto bubbles = SpeechBubbleManager::Instance()) bubbles->RestartCheckSpeechBubble();
    // The closing clip starts from the open tab, so a closed one would flash.
    if (std::exchange(*tabIsOpen, false)) PlayTabAnimation("ani_btn_mood_close");
}

void EmotionControl::CheckNeedCloseTab() {
    if (isOpen()) closeTab();
}

void EmotionControl::closeTabForJoystickMove() {
    // Silences the sound of the last button press, which could otherwise run on into the walk.
    audioSource.Stop();
    closeTab();
}

void EmotionControl::PlayTabAnimation(std::string_view state) const {
    const Ref<SceneObject> tab = Object().FindDescendant("ani_btn_mood_pos");
    // An inactive tab gets no clip; the callers change the open flag regardless.
    if (tab && tab->IsActive()) tab->Get<Animator>()->Play(state);
}

}  // namespace mibbo::characters
