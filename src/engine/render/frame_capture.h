#pragma once

// A picture of what the screen shows, for a photo of it. Take it at the end of a frame (after `co_await
// EndOfFrame()`), once the frame's scene is final: it draws that frame there and then, as the window draws
// between frames and the driver only when asked, so it costs one more drawing of the frame. Main thread only.

#include "engine/render/bitmap.h"

namespace mibbo::FrameCapture {

/// The whole screen, opaque, top row first, at the screen's size in pixels. Throws GraphicsError when
/// nothing can be drawn.
Bitmap Take();

}  // namespace mibbo::FrameCapture
