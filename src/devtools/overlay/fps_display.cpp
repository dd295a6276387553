#include <fmt/format.h>

#include "engine/core/screen.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"

namespace mibbo::devtools {

/// The frame time and rate in the screen's top-left corner, on a dark box that fits the words. Its canvas
/// counts in screen pixels, so that the words keep a fiftieth of the screen's height.
class FPSDisplay final : public Component {
public:
    static void Describe(Fields<FPSDisplay>& fields) {
        fields("box", &FPSDisplay::box).Required();
        fields("label", &FPSDisplay::label).Required();
    }

    float deltaTime = 0;  ///< Seconds, smoothed.

private:
    static constexpr float kSmoothing = 0.1f;

    void OnUpdate() override {
        deltaTime += (Time::UnscaledDelta() - deltaTime) * kSmoothing;

        const int width = Screen::Width();
        const int fontSize = Screen::Height() * 2 / 100;
        const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime);
        box->SetSize({static_cast<int>(text.size()) * fontSize / 2, fontSize});
        label->GetRect().SetSize({width, fontSize});
        label->size = static_cast<float>(fontSize);
        label->text = text;
    }

    Ref<UiRect> box;
    Ref<Text> label;
};

MIBBO_REGISTER(FPSDisplay);

}  // namespace mibbo::devtools
