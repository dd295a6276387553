#pragma once

#include "engine/physics/collider.h"

namespace mibbo::framework {
class BasePopup;
}

namespace mibbo::rooms {

/// A trigger area that loads a scene, without the mask, when Mibbo walks in: after a delay, or after asking.
/// If the load fails he is free again, and so is the portal.
class InteractablePortal final : public Component, public ITriggerListener {
public:
    static void Describe(Fields<InteractablePortal>& fields);

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void StartInteraction();
    static bool IsInteractKeyPressed();
    void DisablePlayerMovement() const { HoldPlayer(true); }
    void EnablePlayerMovement() const { HoldPlayer(false); }

    std::string destinationSceneKey;
    bool autoInteractOnEnter = false;
    float interactionDelay = 0.5f;
    std::string playerTag = "Player";
    std::string portalTitle = "New Area";
    std::string interactionMessage = "Do you want to go to the new area?";

private:
    bool Admits(const Collider& other) const { return !isProcessing && other.Object().Tag() == playerTag; }
    void ShowPrompt();
    void ClosePrompt();
    void OnLoadFailed(const std::string& error);
    void HoldPlayer(bool held) const;

    bool isProcessing = false;
    Ref<SceneObject> playerTransform;
    Ref<framework::BasePopup> currentPopup;
};

}  // namespace mibbo::rooms
