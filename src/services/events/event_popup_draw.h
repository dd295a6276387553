#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/json.h"
#include "engine/core/routine.h"
#include "engine/core/signal.h"
#include "engine/scene/scene_object.h"

namespace mibbo::services {

/// Title, message, the labels of OK and close (absent for the usual words), and what each does.
using AlertAction =
    std::function<void(std::string, std::string, std::optional<std::string>, std::optional<std::string>,
                       std::function<void()>, std::function<void()>)>;

/// Shows an event's "dialog": an alert, or a downloaded picture with invisible areas for OK and close. Make
/// it shared: the pop-up keeps it alive. One that cannot be shown reports nothing.
class EventPopupDraw final : public std::enable_shared_from_this<EventPopupDraw> {
public:
    explicit EventPopupDraw(Json dialog) : joEventPopupDialogType(std::move(dialog)) {}

    /// Throws DataError for a dialog without a type.
    void DrawPopup(const AlertAction& action);
    void OnOKBtn() { Press(true); }
    void OnCloseBtn() { Press(false); }

    /// Passes true for OK.
    Signal<bool> onClickPopup;

private:
    void DrawAlert(const AlertAction& action);
    static Routine DrawImage(std::shared_ptr<EventPopupDraw> self);
    void AddTapArea(SceneObject& picture, std::string name, Rect fromTopLeft, bool isOK);
    void Press(bool isOK);

    Json joEventPopupDialogType;
    Ref<SceneObject> eventPopupObj;
};

}  // namespace mibbo::services
