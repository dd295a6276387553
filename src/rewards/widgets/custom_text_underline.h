#pragma once

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace mibbo::rewards {

/// Underlines the Text of its object, by filling the Text of the child "underline" with underscores.
class CustomTextUnderline final : public Component {
public:
    void CreateUnderLine(Text& underline) const;
    void Check() const override;

private:
    void OnStart() override { CreateUnderLine(*LinkText()); }
    Ref<Text> LinkText() const;
};

}  // namespace mibbo::rewards
