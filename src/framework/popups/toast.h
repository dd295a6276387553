#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/text.h"

namespace mibbo::framework {

/// A line of text that unfolds, stays for a while and folds away.
class Toast final : public Component {
public:
    static void Describe(Fields<Toast>& fields);

    /// With a duration of 0 or less it stays until hidden.
    void Init(std::string msg, float duration);
    void Show();
    void Hide();
    void HideImmed();
    void SetText(std::string msg) { textLabel->text = std::move(msg); }

    Ref<Text> textLabel;
    bool isShowing = false;
    float countDown = 0;

private:
    void OnUpdate() override;

    Tween sequence;
};

}  // namespace mibbo::framework
