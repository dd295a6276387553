/*
 * Connects the tablet's buttons to scenes, hosted games, the video panel and the inventory. This
 * happens once, at start: a button that is present gets an action with a click sound before it,
 * and two test flags decide whether further groups are connected. The panel then hides itself
 * until it is opened. The place buttons go another way, through the two methods that Describe
 * offers by name.
 */
#include "rewards/egg/egg_game_data.h"
#include "rewards/overlay/inventory_ui.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "rewards/tablet/menu_actions.h"
#include "shell/common/common_constant.h"
#include "shell/games/game_data_key.h"

namespace mibbo::rewards {
namespace {

namespace CommonConstant = shell::CommonConstant;

constexpr float kHidePlacesSeconds = 0.5f;

void GoToEggGame(bool fromTimerEgg) {
    // Written on both ways in, so that a true left by an earlier visit does not carry over, and
    // before the jump, so that it already holds when the game loads.
    shell::GameDataKey::FromTimerEgg = fromTimerEgg;
    GoToHostedGame(EggGameData::kKey);
}

}  // namespace

/// The overlay's tablet: the way to the inventory and, for developers, straight into games and rooms.
class TabletUI final : public OverlayUIBase {
public:
    static void Describe(Fields<TabletUI>& fields) {
        fields.Inherit<OverlayUIBase>();
        fields("inventoryButton", &TabletUI::inventoryButton);
        fields("ARCameraButton", &TabletUI::ARCameraButton);
        fields("gameButton", &TabletUI::gameButton);
        fields("videoButton", &TabletUI::videoButton);
        fields("coloringButton", &TabletUI::coloringButton);
        fields("tracingButton", &TabletUI::tracingButton);
        fields("supriseEgg_missionButton", &TabletUI::supriseEgg_missionButton);
        fields("supriseEgg_timerButton", &TabletUI::supriseEgg_timerButton);
        fields("OrganizingButton", &TabletUI::OrganizingButton);
        fields("WashingDishButton", &TabletUI::WashingDishButton);
        // The two containers are used without a check and so must be set. A button may be absent,
        // since Bind passes over it.
        fields("placeButtonsContainer", &TabletUI::placeButtonsContainer).Required();
        fields("ingameButtonsContainer", &TabletUI::ingameButtonsContainer).Required();
        fields("ingameButtonsCloseButton", &TabletUI::ingameButtonsCloseButton);
        fields("teethButton", &TabletUI::teethButton);
        fields("carWashButton", &TabletUI::carWashButton);
        fields("costumeButton", &TabletUI::costumeButton);
        fields("isTestChina", &TabletUI::isTestChina);
        fields("isWashTest", &TabletUI::isWashTest);
        fields.Call("ActivePlaceButtons", &TabletUI::ActivePlaceButtons);
        fields.Call("GoToPlace", &TabletUI::GoToPlace);
    }

    void ActivePlaceButtons(bool isActive) { placeButtonsContainer->SetActive(isActive); }

    void GoToPlace(std::string place) {
        GoToScene(std::move(place));
        // Going to a scene can close the overlay and leave this object inactive, so the timer
        // starts only if it is still active. The delay keeps the place buttons up for half a
        // second after the press.
        if (Object().IsActive()) StartAfter(kHidePlacesSeconds, [this] { ActivePlaceButtons(false); });
    }

private:
    void OnStart() override {
        OverlayUIBase::OnStart();
        Bind(inventoryButton, [] { OverlayUIContainer::Instance()->inventoryUI->Object().SetActive(true); });
        Bind(videoButton, [] { OpenPanel("VideoZoneUIPanel"); });
        Bind(gameButton, [this] { ingameButtonsContainer->SetActive(true); });
        Bind(ingameButtonsCloseButton, [this] { ingameButtonsContainer->SetActive(false); });
        BindToScene(ARCameraButton, CommonConstant::ARCameraScene);
        BindToScene(OrganizingButton, CommonConstant::ORGameTemp);
        BindToScene(WashingDishButton, CommonConstant::WashDishGameScene);
        // Both flags are read only here, at start, so turning one on later connects nothing.
        if (isTestChina) {
            Bind(coloringButton, [] { GoToHostedGame("PaintingGameData"); });
            Bind(tracingButton, [] { GoToHostedGame("LetteringShapeData"); });
            Bind(supriseEgg_missionButton, [] { GoToEggGame(false); });
            Bind(supriseEgg_timerButton, [] { GoToEggGame(true); });
            BindToScene(costumeButton, CommonConstant::CostumeScene);
        }
        if (isWashTest) {
            BindToScene(teethButton, CommonConstant::BrushGameScene);
            BindToScene(carWashButton, "Garden_Ingame_ToycarWash_Scene");
        }
        // Hidden only after its buttons are connected, so the panel is ready the first time it
        // opens.
        Object().SetActive(false);
    }

    void Bind(const Ref<Button>& button, std::function<void()> action) {
        if (!button) return;
        // The action is moved into the handler, which owns it from then on. The sound comes first
        // because the action may leave the scene.
        button->onClick.Connect(this, [action = std::move(action)] {
            PlayButtonClick();
            action();
        });
    }

    void BindToScene(const Ref<Button>& button, const char* scene) {
        // Only the pointer is kept, so the name must outlive the button. Literals and constants
        // do; the text of a temporary string would not.
        Bind(button, [scene] { GoToScene(scene); });
    }

    Ref<Button> inventoryButton;
    Ref<Button> ARCameraButton;
    Ref<Button> gameButton;
    Ref<Button> videoButton;
    Ref<Button> coloringButton;
    Ref<Button> tracingButton;
    Ref<Button> supriseEgg_missionButton;
    Ref<Button> supriseEgg_timerButton;
    Ref<Button> OrganizingButton;
    Ref<Button> WashingDishButton;
    Ref<SceneObject> placeButtonsContainer;
    Ref<SceneObject> ingameButtonsContainer;
    Ref<Button> ingameButtonsCloseButton;
    Ref<Button> teethButton;
    Ref<Button> carWashButton;
    Ref<Button> costumeButton;
    bool isTestChina = false;
    bool isWashTest = false;
};

MIBBO_REGISTER(TabletUI);

}  // namespace mibbo::rewards
