#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace mibbo::services {

/// Asks Korean families, once, whether they want marketing notices; then starts the reminders for everyone,
/// whatever the answer, and removes itself. A second one destroys its own object.
class PushAgreeDialog final : public Component {
public:
    static constexpr char PushAgreeKey[] = "isPushAgree";

    /// Absent unless one lives.
    static Ref<PushAgreeDialog> Instance();

    // These are static because they outlast the component. `completion` runs once the answer is known.

    /// Ends when the question is shown or skipped, not when it is answered.
    static Routine CorCheckPushNotificationPermission(std::function<void()> completion = {});
    static void ShowPushAgreeDialog(std::function<void()> completion = {});
    static void ClickAgreeDialogBtn(bool isAgree);
    static void InitOnePush(bool isEnabled);

private:
    void OnCreate() override;
};

}  // namespace mibbo::services
