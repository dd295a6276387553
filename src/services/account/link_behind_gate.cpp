/*
 * Chains three steps, each begun by the answer to the one before: the parental gate, the attempt
 * to open the link, then either the caller's `opened` or a dialog.
 */
#include "services/account/link_behind_gate.h"

#include "engine/text/terms.h"
#include "platform/device/links.h"
#include "platform/overlay/dialogs.h"
#include "services/account/membership_manager.h"

namespace mibbo::services {

void OpenLinkBehindGate(std::string url, std::function<void()> opened) {
    MembershipManager::ShowKidsLock(
        [url = std::move(url), opened = std::move(opened)](const BooleanResultData& gate) {
            // Without a pass the request ends in silence: no dialog, and `opened` does not run.
            if (!gate.Result()) return;
            platform::Links::OpenAndConfirm(url).Then([opened](const Future<bool>& taken) {
                // A refused link is no fault of the computer's, and has been logged.
                if (taken.Failed()) return;
                // False means that the attempt itself went through but nothing took the link, the
                // one outcome that brings up the dialog.
                if (taken.Value()) {
                    if (opened) opened();
                    return;
                }
                platform::Dialogs::Show({.title = Terms::Translate("link_not_shown_title"),
                                         .message = Terms::Translate("link_not_shown"),
                                         .okLabel = Terms::Translate("alert_button_ok")});
            });
        });
}

}  // namespace mibbo::services
