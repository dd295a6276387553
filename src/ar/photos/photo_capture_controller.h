#pragma once

// The try-on's shutter: the photo screens step aside, the frame is taken as the screen shows it, whole and
// opaque, kept in the photo cache, and opened in the preview.

#include <memory>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace mibbo::ar::photos {

class PhotoPreviewManager;

class PhotoCaptureController final : public Component {
public:
    static void Describe(Fields<PhotoCaptureController>& fields);

    void OnTakePhotoButtonPressed();
    Routine CapturePhotoRoutine();

    Ref<PhotoPreviewManager> previewManager;
};

}  // namespace mibbo::ar::photos
