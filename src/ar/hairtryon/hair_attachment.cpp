/*
 * Replaces the hair on a face and carries colour and visibility over from one style to the next.
 * Each change of style ends in Show, which destroys the old instance, makes the new one and starts
 * a routine that looks for its renderer a frame later. Until then colour calls only update the
 * stored value. Picker and attachment work both ways: a style step asks the picker to push its
 * colour, and the picker writes that colour into the attachments.
 */
#include "ar/hairtryon/hair_attachment.h"

#include <algorithm>

#include "ar/hairtryon/colour_picker_control.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(HairAttachment);

void HairAttachment::Describe(Fields<HairAttachment>& fields) {
    fields("hairstyleTemplates", &HairAttachment::hairstyleTemplates);
    fields("currentIndex", &HairAttachment::currentIndex);
    fields("currentHairColour", &HairAttachment::currentHairColour);
    fields("isHairVisible", &HairAttachment::isHairVisible);
    fields.Call("NextStyle", &HairAttachment::NextStyle);
    fields.Call("PreviousStyle", &HairAttachment::PreviousStyle);
    fields.Call("ToggleHair", &HairAttachment::ToggleHair);
}

void HairAttachment::OnStart() {
    // With no picker in the scene, currentHairColour keeps the value it already has.
    GetCurrentColourFromPicker();
    AttachHair(currentIndex);
}

void HairAttachment::AttachHair(int index) {
    // Also covers an empty list. A refused index leaves both the hair and currentIndex as they
    // were.
    if (index < 0 || index >= static_cast<int>(hairstyleTemplates.size())) return;
    if (!hairstyleTemplates[index]) return;
    Show(*hairstyleTemplates[index]);
    currentIndex = index;
}

void HairAttachment::SwitchHair(const Asset<Template>& hairTemplate) {
    if (!hairTemplate) return;
    Show(*hairTemplate);
    // A template listed twice gives its first position. One that is not listed leaves the index
    // alone, so NextStyle goes on from the last listed style.
    const auto found = std::ranges::find(hairstyleTemplates, hairTemplate);
    if (found != hairstyleTemplates.end())
        currentIndex = static_cast<int>(found - hairstyleTemplates.begin());
}

void HairAttachment::Show(const Template& hairTemplate) {
    if (currentHair) currentHair->Destroy();
    // Cleared at once, so that a colour call before the routine finishes does not go to the
    // destroyed hair's renderer.
    currentHairRenderer = nullptr;
    SceneObject& hair = hairTemplate.Instantiate(&Object());
    // Hair is made facing the way a figure faces; turned about, it faces the camera as the face does.
    hair.SetLocalPose(Vec3{0}, FromEuler({0, 180, 0}), Vec3{1});
    // A style chosen while the hair is hidden stays hidden until ShowHair.
    hair.SetActive(isHairVisible);
    currentHair = &hair;
    StartRoutine(SetUpRenderer());
}

// The new hair shows its own colour for its first frame, then the kept one. Hair made while hidden finds no
// renderer, and keeps its own colour until it is made again.
Routine HairAttachment::SetUpRenderer() {
    co_await NextFrame{};
    // After two quick switches both routines read currentHair here, so both settle on the newest
    // hair and not on the one already destroyed.
    if (!currentHair) co_return;
    currentHairRenderer = currentHair->IsActive() ? currentHair->GetInChildren<MeshRenderer>() : nullptr;
    ApplyStoredHairColour();
}

void HairAttachment::NextStyle() {
    const int count = static_cast<int>(hairstyleTemplates.size());
    if (count == 0) return;
    AttachHair((currentIndex + 1) % count);
    // The new hair has no renderer yet, so this stores the picker's colour and SetUpRenderer
    // applies it a frame later.
    RefreshPicker();
}

// The picker, while it is open, colours every hair anew.
void HairAttachment::RefreshPicker() {
    if (const Ref<ColourPickerControl> picker = Scenes::Find<ColourPickerControl>())
        picker->UpdateOutputImage(false);
}

void HairAttachment::PreviousStyle() {
    const int count = static_cast<int>(hairstyleTemplates.size());
    if (count == 0) return;
    // Adding count first keeps the left side from going negative, since % would keep the sign.
    // From index 0 of four styles, (4 + 0 - 1) % 4 = 3, the last one.
    AttachHair((count + currentIndex - 1) % count);
    RefreshPicker();
}

void HairAttachment::HideHair() {
    // Set even when there is no hair yet, because Show reads the flag for the next one it makes.
    isHairVisible = false;
    if (currentHair) currentHair->SetActive(false);
}

void HairAttachment::ShowHair() {
    isHairVisible = true;
    if (currentHair) currentHair->SetActive(true);
}

void HairAttachment::ToggleHair() {
    if (isHairVisible) {
        HideHair();
    } else {
        ShowHair();
    }
}

bool HairAttachment::IsHairVisible() const {
    return isHairVisible && currentHair && currentHair->IsActive();
}

void HairAttachment::HideAllHair() {
    Log::Info("Hiding hair");
    for (const Ref<HairAttachment>& hair : Scenes::FindAll<HairAttachment>()) hair->HideHair();
}

void HairAttachment::ShowAllHair() {
    Log::Info("Showing hair");
    for (const Ref<HairAttachment>& hair : Scenes::FindAll<HairAttachment>()) hair->ShowHair();
}

void HairAttachment::GetCurrentColourFromPicker() {
    if (const Ref<ColourPickerControl> picker = Scenes::Find<ColourPickerControl>())
        currentHairColour = picker->CurrentColour();
}

void HairAttachment::ApplyCurrentHairColour() {
    GetCurrentColourFromPicker();
    ApplyStoredHairColour();
}

void HairAttachment::ApplyStoredHairColour() {
    if (currentHairRenderer) currentHairRenderer->material.color = currentHairColour;
}

void HairAttachment::UpdateHairColour(float hue, float saturation, float value) {
    UpdateHairColour(HsvToColor({hue, saturation, value}));
}

void HairAttachment::UpdateHairColour(Color colour) {
    currentHairColour = colour;
    ApplyStoredHairColour();
}

void HairAttachment::SetHairColour(Color colour) {
    if (currentHairRenderer) currentHairRenderer->material.color = colour;
}

}  // namespace mibbo::ar::hairtryon
