/*
 * Holds a hairstyle template and the attachment it should go on, and passes the one to the other
 * when selected. Setup may be called again to point the button at another face's attachment.
 */
#include "ar/hairtryon/hairstyle_option.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(HairstyleOption);

void HairstyleOption::Describe(Fields<HairstyleOption>& fields) {
    fields("thumbnailImage", &HairstyleOption::thumbnailImage).Required();
    fields.Call("OnSelect", &HairstyleOption::OnSelect);
}

void HairstyleOption::Setup(const Asset<Picture>& icon, const Asset<Template>& hairTemplate,
                            const Ref<HairAttachment>& attachment) {
    thumbnailImage->picture = icon;
    hairstyleTemplate = hairTemplate;
    hairAttachment = attachment;
}

void HairstyleOption::OnSelect() {
    // Until an attachment is set, a press does nothing.
    if (hairAttachment && hairstyleTemplate) hairAttachment->SwitchHair(hairstyleTemplate);
}

}  // namespace mibbo::ar::hairtryon
