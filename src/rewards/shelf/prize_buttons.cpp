/*
 * Connects the shelf's buttons to the panel that holds them. A prize's button uses its object's
 * name as the key, both to ask whether the prize is collected and to ask the panel for its
 * preview. A category's button passes its place among its siblings as the number of the colour and
 * tab. Both find the panel when they are pressed.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "rewards/shelf/prize_ui_panel.h"
#include "rewards/tablet/menu_actions.h"
#include "shell/collection/data_manager.h"

namespace mibbo::rewards {

/// The place on the shelf of the prize that its object is named after.
class PrizeUIItem final : public Component {
public:
    static void Describe(Fields<PrizeUIItem>& fields) {
        fields("m_button", &PrizeUIItem::m_button).Required();
        fields("m_image", &PrizeUIItem::m_image).Required();
        fields("collectedPicture", &PrizeUIItem::collectedPicture).Required();
        fields("lockedPicture", &PrizeUIItem::lockedPicture).Required();
    }

private:
    void OnCreate() override { m_button->onClick.Connect(this, &PrizeUIItem::OnClick); }
    // Looked up again at each showing, so a prize won while the shelf was closed appears when it
    // opens.
    void OnEnable() override { UpdateItemState(); }

    void UpdateItemState() {
        const bool collected = shell::DataManager::Instance()->IsExistCollection(Object().Name());
        m_image->picture = collected ? collectedPicture : lockedPicture;
        // An uncollected prize cannot be pressed, so OnClick has no check of its own.
        m_button->interactable = collected;
    }

    void OnClick() {
        PlayButtonClick();
        PrizeUIPanel::Instance()->ShowPreview(Object().Name());
    }

    Ref<Button> m_button;
    Ref<Image> m_image;
    Asset<Picture> collectedPicture;
    Asset<Picture> lockedPicture;
};

/// Jumps the shelf to a category: the one whose number is this button's place among its siblings.
class PrizeUIQuickButton final : public Component {
public:
    static void Describe(Fields<PrizeUIQuickButton>& fields) {
        fields("m_targetContentRect", &PrizeUIQuickButton::m_targetContentRect).Required();
        fields("m_button", &PrizeUIQuickButton::m_button).Required();
    }

private:
    void OnCreate() override { m_button->onClick.Connect(this, &PrizeUIQuickButton::OnClick); }

    void OnClick() {
        PlayButtonClick();
        // The third sibling asks for category 2, so the buttons must stand in the order of the
        // panel's colours, with no other object before or among them.
        PrizeUIPanel::Instance()->ScrollToLeft(m_targetContentRect, Object().SiblingIndex(),
                                               PrizeUIPanel::EdgePadding());
    }

    Ref<UiRect> m_targetContentRect;
    Ref<Button> m_button;
};

MIBBO_REGISTER(PrizeUIItem);
MIBBO_REGISTER(PrizeUIQuickButton);

}  // namespace mibbo::rewards
