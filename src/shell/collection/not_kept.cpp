/*
 * Shows a long toast whose text is looked up under the term storage_not_kept.
 */
#include "shell/collection/not_kept.h"

#include "engine/text/terms.h"
#include "platform/overlay/toasts.h"

namespace mibbo::shell {

void SayNotKept() {
    platform::Toasts::Show(Terms::Translate("storage_not_kept"), platform::ToastLength::Long);
}

}  // namespace mibbo::shell
