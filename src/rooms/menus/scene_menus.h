#pragma once

#include "engine/ui/controls/button.h"

namespace mibbo::rooms {

/// A canvas whose home button stops the music and leads to the living room.
class LockCanvas final : public Component {
public:
    static void Describe(Fields<LockCanvas>& fields);

    Ref<Button> homeBtn;

private:
    void OnStart() override;
};

/// For the buttons of a menu of test scenes.
class MenuFunctions final : public Component {
public:
    static void Describe(Fields<MenuFunctions>& fields);

    // These four switch at once, with no mask.
    void GoToLivingRoom() { Switch("TempLivingRoomScene"); }
    void GoToUpstairsRoom() { Switch("UpstairsRoomScene"); }
    void GoToBathRoom() { Switch("BathRoomScene"); }
    void GoToKitchen() { Switch("KitchenScene"); }

    void GoToMainMenu() { MoveScene("MainMenu"); }
    void MoveScene(const std::string& sceneName);

private:
    static void Switch(const std::string& sceneKey);
};

}  // namespace mibbo::rooms
