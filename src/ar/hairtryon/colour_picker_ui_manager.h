#pragma once

// Opens the colour picker in place of the try-on's own buttons, and brings them back.

#include "engine/scene/component.h"

namespace mibbo::ar::hairtryon {

class ColourPickerUIManager final : public Component {
public:
    static void Describe(Fields<ColourPickerUIManager>& fields);

    void OpenColourPicker();
    void CloseColourPicker();

    Ref<SceneObject> colourButtonIcon;
    Ref<SceneObject> shuffleButtonIcon;
    Ref<SceneObject> favouriteIcon;
    Ref<SceneObject> colourPickerPanel;
    Ref<SceneObject> primaryPanel;

private:
    void Switch(bool pickerOpen);
};

}  // namespace mibbo::ar::hairtryon
