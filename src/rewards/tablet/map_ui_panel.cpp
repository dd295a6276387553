/*
 * Draws the house map and sends the child to the room that is tapped. Whenever the panel spawns,
 * it picks the title picture for the language and turns the current scene into a room index, then
 * hands the portrait to the button at that index and null to the others. A tap is handled by the
 * button itself, which logs the room, plays the click and starts the transition. Both classes rely
 * on one numbering of rooms, so the event table and the panel's button list must stay in the same
 * order.
 */
#include <array>

#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "framework/language/language_manager.h"
#include "rewards/tablet/menu_actions.h"
#include "services/analytics/funnel_constants.h"
#include "shell/common/common_utilities.h"
#include "shell/hud/ui_panel.h"

namespace mibbo::rewards {
namespace {

namespace CommonUtilities = shell::CommonUtilities;
namespace Funnel = services::FunnelConstants;

/// By room index. The hallway, which comes next, is not on the map.
constexpr std::array kRoomEvents{Funnel::USER_FLOW_Tablet_MAP_LIVINGROOM,
                                 Funnel::USER_FLOW_Tablet_MAP_Kitchen, Funnel::USER_FLOW_Tablet_MAP_Bathroom,
                                 Funnel::USER_FLOW_Tablet_MAP_Babyroom, Funnel::USER_FLOW_Tablet_MAP_Yard};
constexpr int kRoomCount = kRoomEvents.size();
constexpr int kLivingRoom = 0;
constexpr int kSpanish = 1;
constexpr int kPortuguese = 4;
constexpr Vec2 kBackgroundOnPhone{0, -190};

}  // namespace

/// One room of the map. The Image of its button is the room's badge.
class MapUIButton final : public Component {
public:
    static void Describe(Fields<MapUIButton>& fields) {
        fields("m_btn", &MapUIButton::m_btn).Required();
        fields("m_imgFrame", &MapUIButton::m_imgFrame).Required();
        fields("m_sceneName", &MapUIButton::m_sceneName).Required();
    }

    /// With a portrait this is the room that the child is in, which cannot be chosen.
    void SetTovoImage(const Asset<Picture>& sprite) {
        // Null makes the room selectable again and brings back its own badge, which OnCreate must
        // have saved by then.
        m_btn->interactable = !sprite;
        m_imgFrame->Object().SetActive(static_cast<bool>(sprite));
        Badge().picture = sprite ? sprite : m_buttonSprite;
    }

private:
    void OnCreate() override {
        // Saved before a portrait can replace it, as the badge Image is the only other holder of
        // this picture here.
        m_buttonSprite = Badge().picture;
        m_btn->onClick.Connect(this, &MapUIButton::OnClick);
    }

    Image& Badge() const { return *m_btn->Object().Get<Image>(); }

    void OnClick() {
        // While touch is blocked, a tap leaves no sound, no event and no transition.
        if (!CommonUtilities::canTouch) return;
        const int room = CommonUtilities::GetSpaceIndex(m_sceneName);
        // A scene whose index is 5 or more has no event in the table, so it is entered without
        // being logged.
        if (room < kRoomCount) LogFunnel(kRoomEvents.at(room));
        PlayButtonClick();
        GoToScene(m_sceneName);
    }

    Ref<Button> m_btn;
    Ref<Image> m_imgFrame;
    std::string m_sceneName;
    Asset<Picture> m_buttonSprite;
};

/// The house in cross-section, with a button for each room.
class MapUIPanel final : public shell::UIPanel {
public:
    static void Describe(Fields<MapUIPanel>& fields) {
        fields.Inherit<UIPanel>();
        fields("m_titleImg", &MapUIPanel::m_titleImg).Required();
        fields("m_titleSprites", &MapUIPanel::m_titleSprites).Required();
        fields("m_buttons", &MapUIPanel::m_buttons).Required();
        fields("m_tovoSprite", &MapUIPanel::m_tovoSprite).Required();
        fields("m_bgRect", &MapUIPanel::m_bgRect).Required();
    }

    bool HidesOnRoomLoad() const override { return true; }

    void OnSpawn() override {
        UIPanel::OnSpawn();
        const int language =
            CommonUtilities::GetLanguageIndex(framework::VelmoraLanguageManager::CurrentCode());
        // Portuguese, index 4, takes the Spanish picture at 1, while Korean stays at 3. `at`
        // throws for a language that has no picture.
        m_titleImg->picture = m_titleSprites.at(language == kPortuguese ? kSpanish : language);

        const int room = CommonUtilities::GetSpaceIndex(Scenes::CurrentName());
        // In the hallway the index is 5, which is not below 5, so the living room is marked and
        // cannot be chosen from there.
        const int marked = room < kRoomCount ? room : kLivingRoom;
        for (int i = 0; i < std::ssize(m_buttons); ++i)
            m_buttons[i]->SetTovoImage(i == marked ? m_tovoSprite : nullptr);
    }

    void Show(OnDone onComplete) override {
        UIPanel::Show(std::move(onComplete));
        LogFunnel(Funnel::USER_FLOW_Tablet_MAP_OPEN);
    }

    void Hide(OnDone onComplete) override {
        // A panel already back in the pool is left alone, so a repeated call logs no second close;
        // `onComplete` is not called then either.
        if (IsPooled()) return;
        UIPanel::Hide(std::move(onComplete));
        LogFunnel(Funnel::USER_FLOW_Tablet_MAP_Close);
    }

private:
    void OnCreate() override {
        UIPanel::OnCreate();
        m_bgRect->SetAnchoredPosition(IsPhone() ? kBackgroundOnPhone : Vec2{0});
    }

    Ref<Image> m_titleImg;
    /// English, Spanish (which serves Portuguese too), Japanese, Korean.
    std::vector<Asset<Picture>> m_titleSprites;
    /// By room index.
    std::vector<Ref<MapUIButton>> m_buttons;
    Asset<Picture> m_tovoSprite;
    Ref<UiRect> m_bgRect;
};

MIBBO_REGISTER(MapUIButton);
MIBBO_REGISTER(MapUIPanel);

}  // namespace mibbo::rewards
