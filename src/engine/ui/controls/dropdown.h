#pragma once

#include <string>
#include <vector>

#include "engine/ui/controls/control.h"
#include "engine/ui/text.h"

namespace mibbo {

/// One of several options. A click opens a copy of `list` named "Dropdown List", above all else; choosing or
/// touching elsewhere destroys it. `list` is inactive and holds one item, a `Toggle` with a `Text` in it.
/// In the copy that item stays, inactive, and the items "Item 0", "Item 1"... follow it.
class Dropdown final : public Control, public IPointerClick {
public:
    Dropdown() { pressedScale = 1; }
    static void Describe(Fields<Dropdown>& fields);

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    /// Clamped to the options; -1 chooses none. A change raises `onValueChanged`.
    void SetValue(int index);
    void SetValueQuietly(int index);

    bool IsOpen() const { return static_cast<bool>(openList); }
    void Open();
    void Close();

    void OnPointerClick(const PointerEvent& event) override;
    void Check() const override;

    Ref<Text> caption;
    Ref<UiRect> list;
    Event<int> onValueChanged;

protected:
    void OnEnable() override { SetValueQuietly(value); }
    void OnDisable() override;

private:
    void AddItems();
    void AddBlocker();
    void KeepListOnScreen(float listHeight);

    std::vector<std::string> options;
    int value = 0;
    Ref<SceneObject> openList;
    Ref<SceneObject> blocker;
};

}  // namespace mibbo
