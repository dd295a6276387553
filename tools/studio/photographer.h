#pragma once

#include <span>

#include "engine/render/camera.h"

namespace mibbo::studio {

/// A camera of its own in the current scene, which draws only when asked. The sun goes round with
/// it, so that every side is lit as a front is.
class Photographer final {
public:
    Photographer(IVec2 size, Color background);
    ~Photographer();
    Photographer(const Photographer&) = delete;
    Photographer& operator=(const Photographer&) = delete;

    /// Stands as near as shows all of `points`, in the middle. A yaw of 0 looks along +Z, and more
    /// goes round to the left; the pitch looks down. `margin` is the share left free on each side.
    void Frame(std::span<const Vec3> points, float yawDegrees, float pitchDegrees, float margin);
    void StandAt(Vec3 position, Vec3 lookAt, float fieldOfView);

    /// Supersampled.
    Bitmap Shoot() const;

private:
    IVec2 size;
    Ref<Camera> camera;
};

}  // namespace mibbo::studio
