/*
 * Swaps two sets of scene objects: the picker panel on one side, the icons and the primary panel
 * on the other. Opening and closing both go through Switch, whose single flag gives the two sides
 * opposite states, so they cannot drift apart.
 */
#include "ar/hairtryon/colour_picker_ui_manager.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(ColourPickerUIManager);

void ColourPickerUIManager::Describe(Fields<ColourPickerUIManager>& fields) {
    fields("colourButtonIcon", &ColourPickerUIManager::colourButtonIcon);
    fields("shuffleButtonIcon", &ColourPickerUIManager::shuffleButtonIcon);
    fields("favouriteIcon", &ColourPickerUIManager::favouriteIcon);
    fields("colourPickerPanel", &ColourPickerUIManager::colourPickerPanel);
    fields("primaryPanel", &ColourPickerUIManager::primaryPanel);
    fields.Call("OpenColourPicker", &ColourPickerUIManager::OpenColourPicker);
    fields.Call("CloseColourPicker", &ColourPickerUIManager::CloseColourPicker);
}

void ColourPickerUIManager::OpenColourPicker() {
    Switch(true);
}

void ColourPickerUIManager::CloseColourPicker() {
    Switch(false);
}

void ColourPickerUIManager::Switch(bool pickerOpen) {
    for (const Ref<SceneObject>& shown : {colourButtonIcon, primaryPanel, shuffleButtonIcon, favouriteIcon}) {
        // Describe marks none of these as required, so an unset one is skipped and the rest still
        // switch.
        if (shown) shown->SetActive(!pickerOpen);
    }
    if (colourPickerPanel) colourPickerPanel->SetActive(pickerOpen);
}

}  // namespace mibbo::ar::hairtryon
