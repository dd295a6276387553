/*
 * Draws the frame afresh with smooth edges, then reads that drawing back.
 */
#include "engine/render/frame_capture.h"

#include "engine/render/graphics.h"

namespace mibbo::FrameCapture {

Bitmap Take() {
    Graphics::DrawFrameToRead(Edges::Smooth);
    return Graphics::ReadFrame();
}

}  // namespace mibbo::FrameCapture
