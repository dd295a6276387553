#pragma once

// The hair on a tracked face: one hairstyle at a time, made from its template as a child of the face, in
// the colour that the child chose, shown or hidden. Each hairstyle has one mesh that takes the colour, and
// each instance is coloured alone.

#include <vector>

#include "engine/core/color_hsv.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace mibbo::ar::hairtryon {

class HairAttachment final : public Component {
public:
    static void Describe(Fields<HairAttachment>& fields);

    /// Ignored outside the list.
    void AttachHair(int index);
    /// Shows any template; the index follows only when it is one of the list.
    void SwitchHair(const Asset<Template>& hairTemplate);
    void NextStyle();
    void PreviousStyle();

    void HideHair();
    void ShowHair();
    void ToggleHair();
    bool IsHairVisible() const;
    /// Every active attachment in the scene.
    static void HideAllHair();
    static void ShowAllHair();

    void GetCurrentColourFromPicker();
    void ApplyCurrentHairColour();
    void ApplyStoredHairColour();
    void UpdateHairColour(float hue, float saturation, float value);
    void UpdateHairColour(Color colour);
    /// Colours the hair shown now without keeping the colour for the next one.
    void SetHairColour(Color colour);
    Ref<MeshRenderer> GetCurrentHairRenderer() const { return currentHairRenderer; }

    std::vector<Asset<Template>> hairstyleTemplates;
    Ref<SceneObject> currentHair;
    int currentIndex = 0;
    Ref<MeshRenderer> currentHairRenderer;
    Color currentHairColour = kWhite;
    bool isHairVisible = true;

private:
    void OnStart() override;

    void Show(const Template& hairTemplate);
    void RefreshPicker();
    Routine SetUpRenderer();
};

}  // namespace mibbo::ar::hairtryon
