#pragma once

// A face that is told where to be and what to do, in place of one read from the camera, so that the driver
// and tests play the camera's games without a camera or a child. Its landmarks are placed so that reading
// them gives the script back, and everything after the finder runs on them as on a real face.

#include <optional>

#include "engine/face/face_reading.h"

namespace mibbo {

struct ScriptedFace {
    /// False while the face has left the picture.
    bool present = true;
    /// In metres, in the camera's space, as FaceReading has it: an arm's length straight ahead.
    Vec3 position{0, 0, 0.45f};
    float rollDegrees = 0;
    float yawDegrees = 0;
    /// 0 open to 1 shut.
    float blinkLeft = 0, blinkRight = 0;
    /// 0 closed to 1 wide open.
    float jawOpen = 0;
};

/// The 68 points of a face of ordinary proportions that shows `face` through `lens`; `scale` sets its size.
FaceLandmarks PlaceFace(const ScriptedFace& face, const CameraLens& lens, const FaceScale& scale = {});

/// What the tracker reports for the script: the reading of its points, with its blinks as they are told, or
/// nothing while the face is away.
std::optional<FaceReading> ReadScriptedFace(const ScriptedFace& face, const CameraLens& lens,
                                            const FaceScale& scale = {});

namespace FaceTracking {

/// Main thread. While a script is set, every tracker answers each picture with it at once instead of reading
/// the picture, until it is cleared or the run ends.
void SetScript(std::optional<ScriptedFace> script);
const std::optional<ScriptedFace>& Script();

}  // namespace FaceTracking

}  // namespace mibbo
