/*
 * Turns a visit to a trigger area into a scene load. Entering either starts a delayed load or
 * opens a prompt, and the prompt's "Go" button or a key pressed inside the area leads to the same
 * `StartInteraction`. That method raises `isProcessing`, which makes the trigger handlers ignore
 * everything until a failed load lowers it and frees the player.
 */
#include "rooms/portals/interactable_portal.h"

#include "characters/movement/player_movement.h"
#include "engine/input/input.h"
#include "engine/navigation/walk_agent.h"
#include "framework/popups/popup_manager.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::rooms {

void InteractablePortal::Describe(Fields<InteractablePortal>& fields) {
    fields("destinationSceneKey", &InteractablePortal::destinationSceneKey);
    fields("autoInteractOnEnter", &InteractablePortal::autoInteractOnEnter);
    fields("interactionDelay", &InteractablePortal::interactionDelay);
    fields("playerTag", &InteractablePortal::playerTag);
    fields("portalTitle", &InteractablePortal::portalTitle);
    fields("interactionMessage", &InteractablePortal::interactionMessage);
    fields.Call("StartInteraction", &InteractablePortal::StartInteraction);
}
MIBBO_REGISTER(InteractablePortal);

void InteractablePortal::OnTriggerEnter(Collider& other) {
    if (!Admits(other)) return;
    playerTransform = other.Object();
    if (autoInteractOnEnter) {
        StartAfter(interactionDelay, [this] { StartInteraction(); });
    } else {
        ShowPrompt();
    }
}

void InteractablePortal::OnTriggerStay(Collider& other) {
    if (!Admits(other) || autoInteractOnEnter || !IsInteractKeyPressed()) return;
    playerTransform = other.Object();
    StartInteraction();
}

void InteractablePortal::OnTriggerExit(Collider& other) {
    // Once a load is under way `Admits` is false, so walking out no longer stops anything.
    if (!Admits(other)) return;
    ClosePrompt();
    // Calls off the delayed start: with the default delay of 0.5, a visit of 0.3 seconds loads
    // nothing.
    StopAllRoutines();
}

bool InteractablePortal::IsInteractKeyPressed() {
    return Input::KeyPressed("e") || Input::KeyPressed("space");
}

void InteractablePortal::ShowPrompt() {
    // Walking in again while the prompt is open does not stack a second one.
    if (currentPopup) return;
    // The callbacks can run after the portal is gone, so they test a `Ref` where a bare `this`
    // could dangle.
    const Ref<InteractablePortal> self = this;
    currentPopup = framework::PopupManager::Instance()->ShowConfirmPopup(
        portalTitle, interactionMessage, "Go", "Cancel",
        [self] {
            if (self) self->StartInteraction();
        },
        [self] {
            if (self) self->currentPopup = nullptr;
        });
}

void InteractablePortal::ClosePrompt() {
    // The field is emptied before `Close` runs, so anything that closing sets off already finds no
    // prompt here.
    if (const auto popup = std::exchange(currentPopup, nullptr)) popup->Close();
}

void InteractablePortal::StartInteraction() {
    // Tested before `isProcessing` is raised: afterwards, an unset key would leave the portal busy
    // with no load to release it.
    if (destinationSceneKey.empty()) return Log::Error("목적지 씬 키가 설정되지 않았습니다!");
    if (isProcessing) return;
    isProcessing = true;
    DisablePlayerMovement();
    // Pop-ups outlast scenes, so one that was left open would cover the next.
    ClosePrompt();

    const Ref<InteractablePortal> self = this;
    shell::ContentResourceManager::Instance()->LoadScene(destinationSceneKey, {},
                                                         [self](const std::string& error) {
                                                             if (self) self->OnLoadFailed(error);
                                                         });
}

void InteractablePortal::OnLoadFailed(const std::string& error) {
    Log::Error("씬 로드 실패: {}", error);
    isProcessing = false;
    EnablePlayerMovement();
}

void InteractablePortal::HoldPlayer(bool held) const {
    // `StartInteraction` can be called from content before anyone has walked in. Then there is
    // nobody to hold, and the load goes on all the same.
    if (!playerTransform) return;
    if (const auto agent = playerTransform->Get<WalkAgent>()) agent->isStopped = held;
    if (const auto movement = playerTransform->Get<characters::PlayerMovement>())
        movement->SetIsInteracting(held);
}

}  // namespace mibbo::rooms
