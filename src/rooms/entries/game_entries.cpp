/*
 * Taps on props become scene changes here, or a mere sound where no game is linked. `EnterGame`
 * leaves for either a scene or a hosted game, while `RaycastGameEnter` handles hosted games alone.
 * `GameEntryProp` borrows the latter's `JumpScene`, so the game key is kept in one place.
 * `KitchenGameManager` takes no touch callback and polls the input on each update. The return
 * position is stored before leaving, while the room is still there.
 */
#include "rooms/entries/game_entries.h"

#include "characters/wheel/emotion_controller.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/portals/leave_room.h"
#include "rooms/portals/player_return_position.h"
#include "rooms/props/prop_log.h"
#include "shell/common/common_utilities.h"
#include "shell/games/game_data_key.h"

namespace mibbo::rooms {

namespace CommonUtilities = shell::CommonUtilities;

void EnterGame::Describe(Fields<EnterGame>& fields) {
    fields("m_GameSceneName", &EnterGame::m_GameSceneName);
    fields("m_UseGamePlayer", &EnterGame::m_UseGamePlayer);
    fields("m_GameKey", &EnterGame::m_GameKey);
}
MIBBO_REGISTER(EnterGame);

bool EnterGame::IsTouchable() {
    return CommonUtilities::CheckTouchable() && !IsLeaving();
}

// The test is repeated here, so a caller that has not asked `IsTouchable` first is still held to
// it.
void EnterGame::OnTouch(Vec3) {
    if (!IsTouchable()) return;
    PlayerReturnPosition::StoreFor(Object());
    LogObjectTouch(Object());
    ITouchableExtensions::PlayItemButtonSound();
    // A game that this build lacks leaves the child in the room, where a held bubble would never come back.
    if (!(m_UseGamePlayer ? LeaveForGame(m_GameKey) : LeaveFor(m_GameSceneName)))
        return DismissSpeechBubble();
    HoldSpeechBubble();
    // Set only once the departure is accepted, so a refused one leaves the last key as it was. A
    // hosted game has already had its key through `LeaveForGame`.
    if (!m_UseGamePlayer && !m_GameKey.empty()) shell::GameDataKey::DataKey = m_GameKey;
}

void RaycastGameEnter::Describe(Fields<RaycastGameEnter>& fields) {
    fields("dataKey", &RaycastGameEnter::dataKey);
    fields.Call("JumpScene", &RaycastGameEnter::JumpScene);
}
MIBBO_REGISTER(RaycastGameEnter);

void RaycastGameEnter::OnTouch(Vec3) {
    if (!IsTouchable() || !CommonUtilities::CheckTouchable()) return;
    PlayerReturnPosition::StoreFor(Object());
    LogObjectTouch(Object());
    if (Object().Name() == "pr_chopboard_Grp") ITouchableExtensions::PlayItemButtonSound();
    JumpScene();
}

// Also reached from `GameEntryProp` and by name, past the tests in `OnTouch`. It therefore checks
// for a departure itself, but not for the touch lock.
void RaycastGameEnter::JumpScene() {
    if (IsLeaving()) return;
    ITouchableExtensions::PlayItemButtonSound();
    LeaveForGame(dataKey);
}

void GameEntryProp::Describe(Fields<GameEntryProp>& fields) {
    fields("m_RaycastGameEnter", &GameEntryProp::m_RaycastGameEnter);
    fields.Call("OnInteract", &GameEntryProp::OnInteract);
}
MIBBO_REGISTER(GameEntryProp);

void GameEntryProp::OnTouch(Vec3 point) {
    if (!CommonUtilities::IsPointerOverUI()) OnPropTouched(point);
}

void GameEntryProp::OnPropTouched(Vec3) {
    using characters::EmotionController;
    // This comes before the tests below, so an open panel or a running emotion silences a prop
    // without a game but does not stop one that has it.
    if (m_RaycastGameEnter) return m_RaycastGameEnter->JumpScene();
    if (EmotionController::IsUIOpen() || EmotionController::IsEmotionActive() || *overlayIsOpen) return;

    // Reordering the siblings in the scene changes which sound each prop plays.
    const int index = Object().SiblingIndex();
    Log::Info("[GameEntryProp] Touched prop {}", index);
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlayCurrentSceneSound(index);
}

MIBBO_REGISTER(KitchenGameManager);

void KitchenGameManager::OnUpdate() {
    // Only the first finger counts, and only as it lands, so a finger held down does not fire
    // again.
    const bool tapped = Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began;
    if (tapped && !CommonUtilities::IsPointerOverUI()) OnClickObjWithTag(KitchenGameTAG);
}

// Reads touch 0 itself, so call it only while a finger is down. All hits along the ray are looked
// at, so an untagged object in front does not hide a tagged one.
void KitchenGameManager::OnClickObjWithTag(std::string_view tag) const {
    for (const RayHit& hit : Physics::RaycastAll(Camera::Main()->ScreenToRay(Input::GetTouch(0).position))) {
        Log::Info("Hit Info: {}", hit.Object().Name());
        if (hit.Object().Tag() == tag) LeaveFor("3DCooking");
    }
}

}  // namespace mibbo::rooms
