#pragma once

// One button of the hairstyle list: its picture, and the hair it puts on.

#include "ar/hairtryon/hair_attachment.h"
#include "engine/ui/image.h"

namespace mibbo::ar::hairtryon {

class HairstyleOption final : public Component {
public:
    static void Describe(Fields<HairstyleOption>& fields);

    void Setup(const Asset<Picture>& icon, const Asset<Template>& hairTemplate,
               const Ref<HairAttachment>& attachment);
    void OnSelect();

    Ref<Image> thumbnailImage;
    Asset<Template> hairstyleTemplate;
    Ref<HairAttachment> hairAttachment;
};

}  // namespace mibbo::ar::hairtryon
