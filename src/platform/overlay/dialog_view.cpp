#include "engine/animation/ease.h"
#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/overlay_view.h"

namespace mibbo::platform {

/// Shows whichever dialog is current, and lives only while there is one.
class DeviceDialogView final : public Component {
public:
    static void Describe(Fields<DeviceDialogView>& fields) {
        fields("panel", &DeviceDialogView::panel).Required();
        fields("badges", &DeviceDialogView::badges).Required();
        fields("title", &DeviceDialogView::title).Required();
        fields("message", &DeviceDialogView::message).Required();
        fields("okLabel", &DeviceDialogView::okLabel).Required();
        fields("okIcon", &DeviceDialogView::okIcon).Required();
        fields("cancelButton", &DeviceDialogView::cancelButton).Required();
        fields("cancelLabel", &DeviceDialogView::cancelLabel).Required();
        fields("cancelIcon", &DeviceDialogView::cancelIcon).Required();
        fields("tallestTitle", &DeviceDialogView::tallestTitle);
        fields("tallestMessage", &DeviceDialogView::tallestMessage);
        fields("popSeconds", &DeviceDialogView::popSeconds);
        fields("popFromScale", &DeviceDialogView::popFromScale);
        fields.Call("Answer", &DeviceDialogView::Answer);
    }

private:
    void Answer(bool positive) {
        shownSeconds = 0;
        Dialogs::Answer(positive);
    }

    void OnLateUpdate() override {
        const Dialog* dialog = Dialogs::Current();
        if (!dialog) return Object().DestroyNow();
        Show(*dialog);
        shownSeconds += Time::UnscaledDelta();
        panel->SetLocalScale(
            Vec3(std::lerp(popFromScale, 1.f, Eased(Ease::OutBack, shownSeconds / popSeconds))));
    }

    void Show(const Dialog& dialog) {
        for (SceneObject* badge : badges->Children()) badge->SetActive(badge->Name() == dialog.badge);
        ShowUnlessEmpty(*title, dialog.title);
        ShowUnlessEmpty(*message, dialog.message);
        // Texts that come from a server may run long. A title takes a second line before it shrinks, so
        // that it does not end up smaller than the message; a longer message shrinks to fit, so that the
        // buttons never leave the screen.
        FitHeight(*title, tallestTitle);
        FitHeight(*message, tallestMessage);

        ShowUnlessEmpty(*okLabel, dialog.okLabel);
        okIcon->SetActive(dialog.okLabel.empty());
        cancelButton->SetActive(dialog.cancelLabel.has_value());
        ShowUnlessEmpty(*cancelLabel, dialog.cancelLabel.value_or(""));
        cancelIcon->SetActive(cancelLabel->text.empty());
    }

    static void FitHeight(Text& label, float tallest) {
        UiRect& box = label.GetRect();
        box.SetSize({box.Size().x, std::min(std::ceil(label.PreferredSize().y), tallest)});
    }

    static void ShowUnlessEmpty(Text& label, const std::string& text) {
        label.text = text;
        label.Object().SetActive(!text.empty());
    }

    Ref<SceneObject> panel;
    Ref<SceneObject> badges;
    Ref<Text> title;
    Ref<Text> message;
    Ref<Text> okLabel;
    Ref<SceneObject> okIcon;
    Ref<SceneObject> cancelButton;
    Ref<Text> cancelLabel;
    Ref<SceneObject> cancelIcon;
    float tallestTitle = 160;
    float tallestMessage = 400;
    float popSeconds = 0.25f;
    float popFromScale = 0.8f;

    float shownSeconds = 0;
};

MIBBO_REGISTER(DeviceDialogView);

namespace {

Ref<SceneObject> view;

const FrameHook kOpenView{Phase::Animation, [] {
                              if (Dialogs::Current()) EnsureOverlayView(view, "platform/DeviceDialog");
                          }};

}  // namespace

}  // namespace mibbo::platform
