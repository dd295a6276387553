/*
 * Measures one underscore, then repeats it until the line is about as wide as the text.
 */
#include "rewards/widgets/custom_text_underline.h"

#include <cmath>

namespace mibbo::rewards {

MIBBO_REGISTER(CustomTextUnderline);

Ref<Text> CustomTextUnderline::LinkText() const {
    const Ref<SceneObject> child = Object().FindChild("underline");
    return child ? child->Get<Text>() : nullptr;
}

void CustomTextUnderline::Check() const {
    if (!Object().Find<Text>() || !LinkText())
        throw DataError("CustomTextUnderline needs a Text, and a child \"underline\" with another");
}

void CustomTextUnderline::CreateUnderLine(Text& underline) const {
    underline.text = "_";
    const float strokeWidth = underline.PreferredSize().x;
    if (strokeWidth <= 0) return;
    // Rounds to the nearest whole stroke: a text 200 wide over strokes of 12 gives 16.67, so 17
    // underscores. An empty text keeps the single one.
    const long count = std::lrint(Object().Get<Text>()->PreferredSize().x / strokeWidth);
    if (count > 1) underline.text.assign(count, '_');
}

}  // namespace mibbo::rewards
