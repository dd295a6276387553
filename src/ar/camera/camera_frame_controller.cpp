/*
 * Switches one image of a list on and the others off, walking the whole list so that the earlier
 * frame needs no record.
 */
#include "ar/camera/camera_frame_controller.h"

namespace mibbo::ar::camera {

MIBBO_REGISTER(CameraFrameController);

void CameraFrameController::Describe(Fields<CameraFrameController>& fields) {
    fields("m_frameImages", &CameraFrameController::m_frameImages);
}

void CameraFrameController::SetFrame(int index) {
    for (int i = 0; i < int(m_frameImages.size()); ++i) {
        // An empty entry is skipped but keeps its index.
        if (m_frameImages[i]) m_frameImages[i]->SetActive(i == index);
    }
}

}  // namespace mibbo::ar::camera
