/*
 * Builds a button for each hairstyle template once, at start, and keeps the options it made. When
 * the attachment changes, the kept options are set up again rather than rebuilt.
 */
#include "ar/hairtryon/hairstyle_selector.h"

#include <stdexcept>

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(HairstyleSelector);

void HairstyleSelector::Describe(Fields<HairstyleSelector>& fields) {
    fields("buttonTemplate", &HairstyleSelector::buttonTemplate).Required();
    fields("contentParent", &HairstyleSelector::contentParent).Required();
    fields("hairstyleIcons", &HairstyleSelector::hairstyleIcons);
    fields("hairstyleTemplates", &HairstyleSelector::hairstyleTemplates);
}

void HairstyleSelector::Check() const {
    // Compares lengths only: five icons for four templates throw, but a wrong order passes
    // unnoticed.
    if (hairstyleIcons.size() != hairstyleTemplates.size())
        throw std::invalid_argument("each hairstyle needs its icon, in the same order");
}

void HairstyleSelector::OnStart() {
    for (std::size_t i = 0; i < hairstyleTemplates.size(); ++i) {
        SceneObject& button = buttonTemplate->Instantiate(contentParent.Get());
        if (const Ref<HairstyleOption> option = button.Get<HairstyleOption>()) {
            // The attachment may still be null here; UpdateAllButtonReferences hands it over
            // later.
            option->Setup(IconAt(i), hairstyleTemplates[i], hairAttachment);
            createdOptions.push_back(option);
        }
    }
}

Asset<Picture> HairstyleSelector::IconAt(std::size_t index) const {
    return index < hairstyleIcons.size() ? hairstyleIcons[index] : Asset<Picture>();
}

void HairstyleSelector::AssignHairAttachment(const Ref<HairAttachment>& attachment) {
    hairAttachment = attachment;
    UpdateAllButtonReferences();
}

void HairstyleSelector::UpdateAllButtonReferences() {
    // Before OnStart there are no options and the loop does nothing. An attachment assigned that
    // early is still used, because OnStart passes it to each button it makes.
    for (std::size_t i = 0; i < createdOptions.size() && i < hairstyleTemplates.size(); ++i) {
        if (createdOptions[i]) createdOptions[i]->Setup(IconAt(i), hairstyleTemplates[i], hairAttachment);
    }
}

void HairstyleSelector::SwitchToStyle(int index) {
    // The negative test has to come before the index is used on the vector.
    if (!hairAttachment || index < 0 || index >= static_cast<int>(hairstyleTemplates.size())) return;
    hairAttachment->SwitchHair(hairstyleTemplates[index]);
}

}  // namespace mibbo::ar::hairtryon
