/*
 * Declares a control that turns a click into an event others connect to.
 */
#pragma once

#include "engine/ui/controls/control.h"

namespace mibbo {

class Button : public Control, public IPointerClick {
public:
    static void Describe(Fields<Button>& fields);

    void OnPointerClick(const PointerEvent& event) override;

    Event<> onClick;
};

}  // namespace mibbo
