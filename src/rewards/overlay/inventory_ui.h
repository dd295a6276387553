#pragma once

#include "engine/ui/image.h"
#include "rewards/overlay/overlay_ui_base.h"

namespace mibbo::rewards {

/// The cell of the prize that its object is named after. Its second child is the picture that lights up, and
/// its third the button.
class InventoryItemUI final : public Component {
public:
    void ActiveItemUI(bool isActive) { ActiveImage().SetEnabled(isActive); }
    void Check() const override;

private:
    void OnCreate() override;
    void OnClick();
    Image& ActiveImage() const { return *Object().Child(1).Get<Image>(); }
};

/// The cells of one category.
struct ScrollUI {
    static void Describe(Fields<ScrollUI>& fields);

    std::vector<Ref<InventoryItemUI>> itemUIs;
};

/// The prizes by category, a tab for each, with a preview of a collected one. It does not slide.
class InventoryUI final : public OverlayUIBase {
public:
    static void Describe(Fields<InventoryUI>& fields);
    /// The first of "livingroom", "kitchen", "babyroom", "bathroom" and "costume" in the key; else empty.
    static std::string_view GetCategoryToken(std::string_view nameKey);

    void ToggleMove() override {}
    void OnTapButtonClick(int index);
    /// Lights the cells of collected prizes, and puts out none.
    void UpdateInventoryUI();
    void ResetItemUI();

    /// Only the latest request shows, and none once the preview or the inventory has closed.
    void ShowPreviewUI(std::string nameKey);
    void HidePreviewUI();

private:
    void OnStart() override;
    void OnEnable() override { UpdateInventoryUI(); }
    void OnDisable() override { HidePreviewUI(); }
    void SetInventoryUI();
    void SetButtons();
    Routine LoadPreview(std::string nameKey);

    Ref<SceneObject> scrollUIContainer;
    std::vector<Ref<Button>> tapButtons;
    /// In the order of the category tokens.
    std::vector<ScrollUI> scrollUIs;
    Ref<SceneObject> previewUIPanel;
    Ref<SceneObject> previewItemParent;
    RoutineHandle previewRoutine;
};

}  // namespace mibbo::rewards
