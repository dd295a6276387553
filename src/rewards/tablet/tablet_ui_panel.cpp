/*
 * Runs the tablet menu, whose buttons open other panels by key or leave for the camera. OnCreate
 * wires the buttons once, and OnStart places the background by device. Show and Hide each log
 * their event, but Hide does not go through the base class: it calls the callback and returns the
 * panel to the pool itself.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_rect.h"
#include "rewards/tablet/menu_actions.h"
#include "rooms/portals/leave_room.h"
#include "services/analytics/funnel_constants.h"
#include "shell/hud/ui_root_canvas.h"
#include "shell/title/app_initializer.h"

namespace mibbo::rewards {
namespace {

namespace Funnel = services::FunnelConstants;

constexpr Vec2 kBackgroundOnPhone{0, -320};
constexpr Vec2 kBackgroundOnTablet{0, -141};

}  // namespace

/// The child's menu: the prize shelf, the games, the video zone and, with face AR, the camera.
class TabletUIPanel final : public shell::UIPanel {
public:
    static void Describe(Fields<TabletUIPanel>& fields) {
        fields.Inherit<UIPanel>();
        fields("m_tabletBgRect", &TabletUIPanel::m_tabletBgRect).Required();
        fields("m_btnPrize", &TabletUIPanel::m_btnPrize).Required();
        fields("m_btnGame", &TabletUIPanel::m_btnGame).Required();
        fields("m_btnVideo", &TabletUIPanel::m_btnVideo).Required();
        fields("m_btnCamera", &TabletUIPanel::m_btnCamera).Required();
    }

    void Show(OnDone onComplete) override {
        UIPanel::Show(std::move(onComplete));
        LogFunnel(Funnel::USER_FLOW_Tablet_UI_OPEN);
    }

    /// Never with an ad.
    void Hide(OnDone onComplete) override {
        // Keeps a second call from running the callback, the return to the pool and the log again.
        if (IsPooled()) return;
        if (onComplete) onComplete();
        // The canvas may be gone already, in which case only the callback and the log remain.
        if (const auto root = shell::UIRootCanvas::Instance()) root->ReturnToPool(this);
        LogFunnel(Funnel::USER_FLOW_Tablet_UI_Close);
    }

private:
    void OnCreate() override {
        UIPanel::OnCreate();
        BindToPanel(*m_btnPrize, "PrizeUIPanel", Funnel::USER_FLOW_Tablet_UI_Invent);
        BindToPanel(*m_btnGame, "GameListUIPanel", Funnel::USER_FLOW_Tablet_UI_Game);
        BindToPanel(*m_btnVideo, "VideoZoneUIPanel", Funnel::USER_FLOW_Tablet_UI_Video);
        // Without face AR the camera button is neither switched on nor connected. This return ends
        // OnCreate, so wiring that every device needs belongs above it.
        if (!shell::AppInitializer::IsFaceArSupported()) return;
        m_btnCamera->Object().SetActive(true);
        m_btnCamera->onClick.Connect(this, OnClickCamera);
    }

    void OnStart() override {
        m_tabletBgRect->SetAnchoredPosition(IsPhone() ? kBackgroundOnPhone : kBackgroundOnTablet);
        Log::Info("isMobile: {}", IsPhone());
    }

    void BindToPanel(Button& button, const char* contentKey, const char* funnelEvent) {
        // The handler keeps the two pointers and not copies of the text, so both strings must
        // outlive the button, as literals and constants do.
        button.onClick.Connect(this, [contentKey, funnelEvent] {
            PlayButtonClick();
            OpenPanel(contentKey);
            LogFunnel(funnelEvent);
        });
    }

    static void OnClickCamera() {
        PlayButtonClick();
        rooms::LeaveForCamera();
    }

    Ref<UiRect> m_tabletBgRect;
    Ref<Button> m_btnPrize;
    Ref<Button> m_btnGame;
    Ref<Button> m_btnVideo;
    Ref<Button> m_btnCamera;
};

MIBBO_REGISTER(TabletUIPanel);

}  // namespace mibbo::rewards
