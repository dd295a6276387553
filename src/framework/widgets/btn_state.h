#pragma once

#include "engine/ui/image.h"
#include "framework/widgets/custom_btn_event.h"

namespace mibbo::framework {

/// Dims and locks a button, such as undo, while it has nothing to do.
class BtnState final : public Component {
public:
    static void Describe(Fields<BtnState>& fields);

    void SetState(bool usable);
    /// Absent until a button that adds its own has started.
    Ref<Button> GetBtn() const { return customBtn_Event->Object().Get<Button>(); }

    Ref<Image> img;
    Ref<CustomBtn_Event> customBtn_Event;
};

}  // namespace mibbo::framework
