/*
 * Listens for face changes while enabled, and hands the hair attachment of a newly added face to
 * the hairstyle selector.
 */
#include "ar/hairtryon/face_binding_manager.h"

#include "engine/scene/scenes.h"

namespace mibbo::ar::hairtryon {

MIBBO_REGISTER(FaceBindingManager);

void FaceBindingManager::Describe(Fields<FaceBindingManager>& fields) {
    fields("hairstyleSelector", &FaceBindingManager::hairstyleSelector);
}

void FaceBindingManager::OnEnable() {
    faceManager = Scenes::Find<ArFaceManager>();
    if (faceManager)
        connection = faceManager->facesChanged.Connect(this, &FaceBindingManager::OnFacesChanged);
}

void FaceBindingManager::OnDisable() {
    if (faceManager) faceManager->facesChanged.Disconnect(connection);
    faceManager = nullptr;
}

void FaceBindingManager::OnFacesChanged(const FacesChanged& changes) {
    if (changes.added.empty()) return;
    // Only the first added face counts. If it carries no attachment, the selector keeps the one it
    // had.
    const Ref<HairAttachment> attachment = changes.added.front()->Object().Get<HairAttachment>();
    if (hairstyleSelector && attachment) {
        // Set before the update, which copies this reference into each button.
        hairstyleSelector->hairAttachment = attachment;
        hairstyleSelector->UpdateAllButtonReferences();
    }
}

}  // namespace mibbo::ar::hairtryon
