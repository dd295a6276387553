#pragma once

#include "engine/ui/controls/button.h"

namespace mibbo::characters {

/// The dressing room's two ways out: saving, and going home.
class CostumeStaticUI final : public Component {
public:
    static void Describe(Fields<CostumeStaticUI>& fields);
    static Ref<CostumeStaticUI> Instance();
    static void ReturnToBabyRoom();

    /// If the costume cannot be stored, the screen stays as it was before.
    void OnSaveBtnClick();
    /// Asks first when that would lose changes.
    void OnHomeBtnClick();
    bool TryStartCompletionSequence();
    void RestoreSaveButton();
    void ResetSaveState() { RestoreSaveButton(); }
    void ShowNotificationPanel();

    bool IsCostumeChanged = false;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Button> m_HomeBtn;
    Ref<Button> m_SaveBtn;
    Ref<SceneObject> m_NotificationPanel;
    bool m_IsSaving = false;
};

}  // namespace mibbo::characters
