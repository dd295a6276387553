#pragma once

// Brings the session's camera pictures into the frame: each frame takes the newest one, shows it as a texture
// that a view draws behind everything, and hands it to the session's face tracker. It also says how the
// picture is seen, which whatever is laid over it must match: the lens, and whether it shows as a mirror.

#include <memory>
#include <vector>

#include "engine/ar/ar_session.h"
#include "engine/core/enum_names.h"
#include "engine/render/texture.h"

namespace mibbo {

enum class CameraFacing {
    User,   // The front camera, shown as a mirror.
    World,  // The back camera, shown as it sees.
};
MIBBO_ENUM(CameraFacing, User, World);

/// A size that pictures can be taken at.
struct CameraConfiguration {
    IVec2 size{640, 480};
    bool operator==(const CameraConfiguration&) const = default;
};

class ArCameraManager final : public Component {
public:
    static void Describe(Fields<ArCameraManager>& fields);

    /// The sizes offered, smallest first: the source's own shape at a few sizes, of which the first is the
    /// least that the tracker still finds a face at arm's length in.
    std::vector<CameraConfiguration> GetConfigurations() const;
    /// Takes effect with the next picture. A size that is not offered is refused, with a fault.
    void SetConfiguration(const CameraConfiguration& configuration);
    const CameraConfiguration& CurrentConfiguration() const { return configuration; }

    /// A desktop has one camera, which faces the user: a request for the other one is kept but not met.
    CameraFacing CurrentFacingDirection() const { return CameraFacing::User; }
    bool IsMirrored() const { return CurrentFacingDirection() == CameraFacing::User; }

    /// The newest picture, top row first and unmirrored; null before the first.
    const std::shared_ptr<Texture>& Picture() const { return picture; }
    /// How the pictures are seen.
    CameraLens Lens() const { return CameraLens::Of(configuration.size); }
    /// Raised once for each new picture, after the texture holds it.
    Signal<> frameReceived;

    /// The session to take pictures from; the first in the scene when not set.
    Ref<ArSession> session;
    CameraFacing requestedFacingDirection = CameraFacing::User;

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    CameraConfiguration configuration;
    std::shared_ptr<Texture> picture;
    std::uint64_t lastSerial = 0;
    CameraSource* lastCamera = nullptr;
};

}  // namespace mibbo
