// A particle effect as authored: what its emitters give off, and how that moves and looks.
// content/docs/particles.md explains each value. Baked, it is JSON with full keys and hex colours.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace mibbo {

class Picture;

/// Each particle draws its own value from between the two.
struct FloatRange {
    float min = 0;
    float max = 0;
};

enum class EmitterShape {
    Sphere,
    Circle,  ///< Upright, across X and Y.
    Disc,    ///< Lying, across X and Z.
    Box,
};

enum class ParticleFacing {
    Camera,
    Motion,  ///< Toward the camera, with the picture's bottom leading the way.
    Up,      ///< Flat on the floor.
};

struct Emitter {
    /// Leaves `pictures` empty. Throws DataError for a value that makes no sense.
    static Emitter FromJson(const Json& node);

    std::vector<Asset<Picture>> pictures;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    float stretchSeconds = 0;

    float delaySeconds = 0;
    int burstCount = 0;
    float burstIntervalSeconds = 0;  ///< 0: once in each run of the effect.
    float perSecond = 0;
    float perUnitMoved = 0;
    FloatRange lifeSeconds{1, 1};

    Vec3 offset{0};
    EmitterShape shape = EmitterShape::Sphere;
    FloatRange radius;
    Vec3 boxSize{0};
    bool even = false;  ///< A burst is spaced evenly round a circle or disc.

    FloatRange speed;
    std::optional<Vec3> direction;  ///< Nothing: outward from the shape's middle.
    float spreadDegrees = 0;
    float gravity = 0;
    float dragPerSecond = 0;
    float swirlDegreesPerSecond = 0;
    float swayDistance = 0;
    float swaysPerSecond = 1;

    FloatRange size{0.3f, 0.3f};
    FloatRange turnDegrees;
    FloatRange spinDegreesPerSecond;
    float rockDegrees = 0;
    FloatRange tumblesPerSecond;
    std::vector<Color> colors{kWhite};

    // Keys spread evenly over a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<float> alphaOverLife{1};
    std::vector<Color> tintOverLife{kWhite};
};

class Effect final : public AssetData {
public:
    static constexpr std::string_view kKind = "effect";
    static std::shared_ptr<Effect> Decode(const AssetFile& file);

    /// Leaves the emitters' `pictures` empty. Throws DataError for a value that makes no sense.
    static std::shared_ptr<Effect> FromJson(const Json& node);

    float LongestLifeSeconds() const;

    float durationSeconds = 1;
    bool loops = false;
    bool worldSpace = false;  ///< Particles stay behind when the object moves.
    std::vector<Emitter> emitters;
};

}  // namespace mibbo
