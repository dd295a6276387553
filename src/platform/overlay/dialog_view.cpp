#include "engine/animation/ease.h"
#include "engine/core/frame.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_groups.h"
#include "engine/ui/text.h"
#include "platform/overlay/dialogs.h"
#include "platform/overlay/overlay_view.h"

namespace mibbo::platform {

constexpr float kMostLabelLines = 2;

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
        fields("buttons", &DeviceDialogView::buttons).Required();
        fields("tallestTitle", &DeviceDialogView::tallestTitle);
        fields("tallestMessage", &DeviceDialogView::tallestMessage);
        fields("popSeconds", &DeviceDialogView::popSeconds);
        fields("popFromScale", &DeviceDialogView::popFromScale);
        fields.Call("Answer", &DeviceDialogView::Answer);
    }

private:
    void OnCreate() override { templateCell = buttons->cellSize; }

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
        ArrangeButtons();
    }

    // A server's labels may run long too. Side by side the buttons widen, both alike, to hold the longer
    // label on one line at full size; where the row has no room for that, they stand one above the other,
    // each the row's width, the positive one on top, and a label that still needs it takes a second, even
    // line, its button growing by that line. Only a label longer than that shrinks.
    void ArrangeButtons() {
        std::vector<Ref<Text>> labels;
        for (const Ref<Text>& label : {okLabel, cancelLabel})
            if (label->Object().IsActive()) labels.push_back(label);
        std::vector<std::string> shown;
        for (const Ref<Text>& label : labels) shown.push_back(label->text);
        const int count = cancelButton->IsActiveSelf() ? 2 : 1;
        if (shown == arrangedFor && count == arrangedCount) return;
        arrangedFor = std::move(shown);
        arrangedCount = count;

        const Vec2 labelMargin = -okLabel->GetRect().SizeDelta();
        float longest = 0;
        for (const Ref<Text>& label : labels)
            longest = std::max(longest, std::ceil(label->PreferredSize().x));
        const float across = buttons->GetRect().Size().x - buttons->padding.Total().x;
        const float width = std::max(templateCell.x, longest + labelMargin.x);
        const bool sideBySide = count * width + (count - 1) * buttons->spacing.x <= across;
        buttons->columns = sideBySide ? count : 1;
        buttons->cellSize = {sideBySide ? width : across, templateCell.y};
        SceneObject& okButton = *okLabel->Object().Parent();
        sideBySide ? okButton.SetAsLastSibling() : okButton.SetAsFirstSibling();
        for (const Ref<Text>& label : labels) {
            label->balance = !sideBySide;
            if (sideBySide) continue;
            const TextBlock set = label->SetAt(across - labelMargin.x);
            if (set.lines.empty()) continue;
            const auto lines = static_cast<float>(set.lines.size());
            const float grown = (std::min(lines, kMostLabelLines) - 1) * set.size.y / lines;
            buttons->cellSize.y = std::max(buttons->cellSize.y, templateCell.y + grown);
        }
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
    Ref<GridLayout> buttons;
    float tallestTitle = 160;
    float tallestMessage = 400;
    float popSeconds = 0.25f;
    float popFromScale = 0.8f;

    float shownSeconds = 0;
    Vec2 templateCell{0};
    std::vector<std::string> arrangedFor;
    int arrangedCount = 0;
};

MIBBO_REGISTER(DeviceDialogView);

namespace {

Ref<SceneObject> view;

const FrameHook kOpenView{Phase::Animation, [] {
                              if (Dialogs::Current()) EnsureOverlayView(view, "platform/DeviceDialog");
                          }};

}  // namespace

}  // namespace mibbo::platform
