#pragma once

// Points the hairstyle list at the hair of each face that the face manager adds, so that the buttons act on
// the face in front of the camera, the one found again after a loss included.

#include "ar/hairtryon/hairstyle_selector.h"
#include "engine/ar/ar_face_manager.h"

namespace mibbo::ar::hairtryon {

class FaceBindingManager final : public Component {
public:
    static void Describe(Fields<FaceBindingManager>& fields);

    Ref<HairstyleSelector> hairstyleSelector;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFacesChanged(const FacesChanged& changes);

    Ref<ArFaceManager> faceManager;
    ConnectionId connection = 0;
};

}  // namespace mibbo::ar::hairtryon
