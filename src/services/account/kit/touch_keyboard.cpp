#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace mibbo::services {
namespace {

// Between them, every printable ASCII character but the space, so that any such password can be entered.
constexpr std::string_view kPlain =
    "1234567890-_"
    "qwertyuiop+!?"
    "asdfghjkl@#&"
    "zxcvbnm.,*";
constexpr std::string_view kShifted = R"(~`^|\/()[]{})"
                                      "QWERTYUIOP=<>"
                                      "ASDFGHJKL$%'"
                                      "ZXCVBNM:;\"";
static_assert(kPlain.size() == kShifted.size());

}  // namespace

/// Keys for a screen without a keyboard. They enter the engine's input just as real ones do.
class TouchKeyboard final : public Component {
public:
    static void Describe(Fields<TouchKeyboard>& fields) {
        fields("characterKeys", &TouchKeyboard::characterKeys).Required();
        fields.Call("Type", &TouchKeyboard::Type);
        fields.Call("Press", &TouchKeyboard::Press);
        fields.Call("Shift", &TouchKeyboard::Shift);
    }

    void Check() const override {
        if (characterKeys->Children().size() != kPlain.size())
            throw DataError(fmt::format("a keyboard needs {} character keys", kPlain.size()));
    }

private:
    void OnCreate() override {
        std::size_t index = 0;
        for (SceneObject* key : characterKeys->Children())
            key->Get<Button>()->onClick.Connect(this, [this, place = index++] { Type({layer[place]}); });
        Show(kPlain);
    }

    void Type(const std::string& text) {
        Input::Submit(Input::TextEvent{text});
        Show(kPlain);
    }

    void Press(const std::string& key) {
        Input::Submit(Input::KeyEvent{key, true});
        Input::Submit(Input::KeyEvent{key, false});
    }

    void Shift() { Show(layer == kPlain ? kShifted : kPlain); }

    void Show(std::string_view characters) {
        layer = characters;
        std::size_t index = 0;
        for (SceneObject* key : characterKeys->Children())
            key->FindChild("label")->Get<Text>()->text = layer[index++];
    }

    /// Its children are the keys, in reading order.
    Ref<SceneObject> characterKeys;
    std::string_view layer = kPlain;
};

MIBBO_REGISTER(TouchKeyboard);

}  // namespace mibbo::services
