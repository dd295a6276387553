/*
 * Decides whether the marketing question has to be shown, stores the answer and passes it on to
 * PushNotificationManager. A call goes from the permission request to ShowPushAgreeDialog, and
 * from there to InitOnePush, either directly or through a button of the popup. InitOnePush removes
 * the component, so the steps are static and need no living one.
 */
#include "services/push/push_agree_dialog.h"

#include "engine/storage/stored_settings.h"
#include "engine/text/terms.h"
#include "platform/device/locale.h"
#include "services/native/velmora_native_popup_controller.h"
#include "services/push/push_notification_manager.h"

namespace mibbo::services {
namespace {

Ref<PushAgreeDialog> instance;

// The question is one of Korean law, and keeps its wording whatever language the app is set to.
std::string InKorean(std::string_view term) {
    return Terms::Translate(term, "ko");
}

}  // namespace

Ref<PushAgreeDialog> PushAgreeDialog::Instance() {
    return instance;
}

void PushAgreeDialog::OnCreate() {
    ClaimOnlyInstance(*this, instance);
}

Routine PushAgreeDialog::CorCheckPushNotificationPermission(std::function<void()> completion) {
    co_await Util::PushNotificationManager::Instance()->CorCheckPushNotificationPermission();
    ShowPushAgreeDialog(std::move(completion));
}

void PushAgreeDialog::ShowPushAgreeDialog(std::function<void()> completion) {
    // Without a stored answer the default of 1 counts as a yes, while a stored 0 keeps the notices
    // off. Here `completion` runs before InitOnePush; after a click it runs last.
    if (platform::Locale::Language() != "ko" || StoredSettings::HasKey(PushAgreeKey)) {
        if (completion) completion();
        InitOnePush(StoredSettings::GetInt(PushAgreeKey, 1) == 1);
        return;
    }
    // The buttons can fire after this function has returned, so the inner lambda holds copies. The
    // outer one may capture by reference, as it is called only here.
    const auto answer = [&](bool isAgree) {
        return [isAgree, completion] {
            ClickAgreeDialogBtn(isAgree);
            if (completion) completion();
        };
    };
    VelmoraNativePopupController::ShowPopupCustom(InKorean("marketing_title"), InKorean("marketing_question"),
                                                  InKorean("marketing_agree"), InKorean("marketing_decline"),
                                                  answer(true), answer(false));
}

void PushAgreeDialog::ClickAgreeDialogBtn(bool isAgree) {
    // The answer begins with the particle that belongs to the app's name, so it goes on the same line.
    const std::string receipt = fmt::format(
        "{} {}{}\n{}", DateTime::Now().Format("yyyy.MM.dd"), Terms::Translate("App_Name"),
        InKorean(isAgree ? "marketing_agreed" : "marketing_declined"), InKorean("marketing_how_to_change"));
    VelmoraNativePopupController::ShowToast(receipt, true);
    StoredSettings::SetInt(PushAgreeKey, isAgree ? 1 : 0);
    StoredSettings::Save();
    InitOnePush(isAgree);
}

void PushAgreeDialog::InitOnePush(bool isEnabled) {
    Util::PushNotificationManager::Instance()->InitRemotePushNotification(isEnabled);
    Util::PushNotificationManager::Instance()->SettingBaseLocalNotification();
    // `instance` is cleared before the object is destroyed, so Instance() no longer gives the
    // dying component and a later call skips this step.
    if (instance) std::exchange(instance, nullptr)->Object().Destroy();
}

MIBBO_REGISTER(PushAgreeDialog);

}  // namespace mibbo::services
