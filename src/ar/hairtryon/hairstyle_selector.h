#pragma once

// The row of hairstyles: one button for each, which puts that hair on the face that the selector acts on.
// It has no face until the first one is tracked.

#include <vector>

#include "ar/hairtryon/hairstyle_option.h"

namespace mibbo::ar::hairtryon {

class HairstyleSelector final : public Component {
public:
    static void Describe(Fields<HairstyleSelector>& fields);

    void AssignHairAttachment(const Ref<HairAttachment>& attachment);
    void UpdateAllButtonReferences();
    /// Ignored outside the list.
    void SwitchToStyle(int index);

    Asset<Template> buttonTemplate;
    Ref<SceneObject> contentParent;
    Ref<HairAttachment> hairAttachment;
    /// One for each hairstyle, in the same order.
    std::vector<Asset<Picture>> hairstyleIcons;
    std::vector<Asset<Template>> hairstyleTemplates;
    std::vector<Ref<HairstyleOption>> createdOptions;

    void Check() const override;

private:
    void OnStart() override;

    Asset<Picture> IconAt(std::size_t index) const;
};

}  // namespace mibbo::ar::hairtryon
