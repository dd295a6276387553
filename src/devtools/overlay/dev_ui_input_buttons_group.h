#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace mibbo {
class Button;
class TextField;
}  // namespace mibbo

namespace mibbo::devtools {

/// A reusable row of the developer overlay: a previous and a next key, and a field to type in, each telling
/// whoever set its callback. A key whose name holds "prev" is the previous one.
class DevUIInputButtonsGroup final : public Component {
public:
    static void Describe(Fields<DevUIInputButtonsGroup>& fields);

    void SetButton(Button& button);
    void OnClick_Button(bool prev);

    std::function<void()> callbackPrev;
    std::function<void()> callbackNext;
    std::function<void(const std::string&)> callbackInput;

private:
    void OnCreate() override;

    std::string m_title;
    bool m_useInput = false;
    Ref<Button> m_prevButton;
    Ref<Button> m_nextButton;
    Ref<TextField> m_input;
};

}  // namespace mibbo::devtools
