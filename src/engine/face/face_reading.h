#pragma once

// What a face's landmarks say: where it is, how it is turned, and whether its eyes and mouth are open.

#include <optional>

#include "engine/face/face_finder.h"

namespace mibbo {

/// How a camera sees: its picture's size and its focal length in pixels.
struct CameraLens {
    IVec2 size{640, 480};
    float focalPixels = 554;  // A 60 degree view across 640 pixels, as front cameras have.

    /// The same view over a picture of `pictureSize`.
    static CameraLens Of(IVec2 pictureSize) {
        return {pictureSize, CameraLens{}.focalPixels * float(pictureSize.x) / float(CameraLens{}.size.x)};
    }
};

struct FaceReading {
    FaceLandmarks landmarks;
    /// Clockwise on the picture, from the line between the eyes; 0 without points.
    float rollDegrees = 0;
    /// Positive when the face turns to the picture's right; 0 without points.
    float yawDegrees = 0;
    /// In metres, in the camera's space: x to the picture's right, y up, z away from the camera.
    Vec3 position{0};
    /// Openness of each eye, height over width; the left eye is the one on the picture's left.
    float leftEyeRatio = 0, rightEyeRatio = 0;
    /// 0 open to 1 shut, against the running baseline; 0 without points.
    float blinkLeft = 0, blinkRight = 0;
    /// 0 closed to 1 wide open, from the inner lips; 0 without points.
    float jawOpen = 0;
};

/// The sizes of a face that the reading assumes: what turns pixels into metres.
struct FaceScale {
    /// Between the eyes' centres.
    float eyeSpacingMetres = 0.062f;
    /// Across the detector's box, when there are no points.
    float boxWidthMetres = 0.16f;
};

/// Eye height over width for the six points of an eye (36-41 or 42-47).
float EyeRatio(const FaceLandmarks& face, int firstPoint);
/// Inner lips' height over their width.
float MouthRatio(const FaceLandmarks& face);
/// The MouthRatio of a mouth opened wide, which reads as a jaw wholly open.
inline constexpr float kWideOpenMouthRatio = 0.5f;

/// Follows how open the eyes are, as faces and cameras differ: an eye that is shut against its own
/// running baseline counts as a blink.
class BlinkBaseline {
public:
    static constexpr float kOpen = 0.33f;
    static constexpr float kShut = 0.15f;
    /// 0 open to 1 shut; also moves the baseline.
    float Blink(float ratio);
    float Open() const { return open; }

private:
    float open = kOpen;
};

/// Everything but the blinks, which need a baseline.
FaceReading ReadFace(const FaceLandmarks& face, const CameraLens& lens, const FaceScale& scale = {});

}  // namespace mibbo
