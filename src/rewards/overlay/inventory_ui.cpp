/*
 * Sorts prizes into category views by a word in their name key, lights the cells of those
 * collected, and previews a lit one on a tap. Cells find their prize by the name of their scene
 * object. Lighting is brought up to date when the inventory is enabled; the preview loads in a
 * routine that HidePreviewUI stops.
 */
#include "rewards/overlay/inventory_ui.h"

#include <algorithm>
#include <array>

#include "framework/text/string_utils.h"
#include "rewards/overlay/overlay_ui_container.h"
#include "rewards/shelf/prize_loading.h"
#include "rewards/tablet/menu_actions.h"
#include "shell/collection/data_manager.h"

namespace mibbo::rewards {
namespace {

using framework::StringUtils::ToLower;

constexpr std::array<std::string_view, 5> kCategories{"livingroom", "kitchen", "babyroom", "bathroom",
                                                      "costume"};

/// Past the last category for a key that has none.
std::size_t CategoryOf(std::string_view nameKey) {
    const std::string key = ToLower(nameKey);
    const auto isInKey = [&](std::string_view token) { return key.find(token) != std::string::npos; };
    // The list's order decides, not the place in the key: "Costume_Kitchen" gives 1, for kitchen.
    // With no token found the result is 5, the list's size.
    return std::ranges::find_if(kCategories, isInKey) - kCategories.begin();
}

}  // namespace

// ActiveImage and OnCreate use these children without testing them, so the layout is checked here.
void InventoryItemUI::Check() const {
    if (Object().ChildCount() < 3 || !Object().Child(1).Find<Image>() || !Object().Child(2).Find<Button>())
        throw DataError("an inventory cell needs an Image on its second child and a Button on its third");
}

void InventoryItemUI::OnCreate() {
    Object().Child(2).Get<Button>()->onClick.Connect(this, &InventoryItemUI::OnClick);
}

void InventoryItemUI::OnClick() {
    if (!ActiveImage().IsEnabled()) return;
    PlayButtonClick();
    OverlayUIContainer::Instance()->inventoryUI->ShowPreviewUI(Object().Name());
}

void ScrollUI::Describe(Fields<ScrollUI>& fields) {
    fields("itemUIs", &ScrollUI::itemUIs);
}

void InventoryUI::Describe(Fields<InventoryUI>& fields) {
    fields.Inherit<OverlayUIBase>();
    fields("scrollUIContainer", &InventoryUI::scrollUIContainer).Required();
    fields("tapButtons", &InventoryUI::tapButtons);
    fields("scrollUIs", &InventoryUI::scrollUIs);
    fields("previewUIPanel", &InventoryUI::previewUIPanel).Required();
    fields("previewItemParent", &InventoryUI::previewItemParent).Required();
    fields.Call("HidePreviewUI", &InventoryUI::HidePreviewUI);
}

MIBBO_REGISTER(InventoryItemUI);
MIBBO_REGISTER(InventoryUI);

std::string_view InventoryUI::GetCategoryToken(std::string_view nameKey) {
    const std::size_t category = CategoryOf(nameKey);
    return category < kCategories.size() ? kCategories[category] : "";
}

void InventoryUI::OnStart() {
    OverlayUIBase::OnStart();
    SetInventoryUI();
}

void InventoryUI::SetInventoryUI() {
    SetButtons();
    Object().SetActive(false);
    // The base start has just put the panel one height down. This one does not slide, so it is
    // moved back to 0 for good; its OnDisable does not call the base one, which would lower it
    // again.
    GetRect().SetAnchoredPosition(Vec2{0});
    OnTapButtonClick(0);
}

void InventoryUI::SetButtons() {
    // A tab opens the view with the same place among its siblings, so tabs and views must stand in
    // the same order.
    for (const Ref<Button>& tab : tapButtons)
        tab->onClick.Connect(this, [this, tab] { OnTapButtonClick(tab->Object().SiblingIndex()); });
    if (closeButton) closeButton->onClick.Connect(this, &InventoryUI::OnCloseButtonClick);
}

void InventoryUI::OnTapButtonClick(int index) {
    for (SceneObject* view : scrollUIContainer->Children()) view->SetActive(view->SiblingIndex() == index);
}

void InventoryUI::UpdateInventoryUI() {
    for (const auto& prize : shell::DataManager::Instance()->GetListCollection()) {
        const std::size_t category = CategoryOf(prize.nameKey);
        // The smaller size covers both cases: a category without a view, and a key without a
        // category, whose 5 is never below the bound.
        if (category >= std::min(scrollUIs.size(), kCategories.size())) continue;
        for (const Ref<InventoryItemUI>& cell : scrollUIs[category].itemUIs) {
            if (ToLower(cell->Object().Name()) == ToLower(prize.nameKey)) cell->ActiveItemUI(true);
        }
    }
}

void InventoryUI::ResetItemUI() {
    for (const ScrollUI& category : scrollUIs) {
        for (const Ref<InventoryItemUI>& cell : category.itemUIs) cell->ActiveItemUI(false);
    }
}

void InventoryUI::ShowPreviewUI(std::string nameKey) {
    HidePreviewUI();
    previewItemParent->SetLocalRotation(kNoRotation);
    previewRoutine = StartRoutine(LoadPreview(std::move(nameKey)));
}

void InventoryUI::HidePreviewUI() {
    // Stopping comes first, so a load still under way cannot open the panel again after it has
    // been closed.
    previewRoutine.Stop();
    previewUIPanel->SetActive(false);
    previewItemParent->DestroyChildren();
}

// The key is taken by value because the routine outlives the call that started it. If no prize
// comes, the panel stays shut.
Routine InventoryUI::LoadPreview(std::string nameKey) {
    const Ref<SceneObject> prize = co_await PlacePrize(nameKey, previewItemParent);
    if (prize) previewUIPanel->SetActive(true);
}

}  // namespace mibbo::rewards
