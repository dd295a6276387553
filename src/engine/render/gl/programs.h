// The engine's five shaders. Whatever can be worked out for each vertex is, because a software
// rasteriser pays dearly for each pixel; all of them put out premultiplied colour.
#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/name.h"

namespace mibbo::gl {

enum Attribute : unsigned { kPosition, kNormal, kColor, kFinish, kUv };

/// All that a draw call's shaders read, laid out as their one array of vectors.
struct Uniforms {
    Mat4 toClip{1};
    Mat4 toWorld{1};
    glm::mat3x4 normalToWorld{1};
    Vec4 eye{0};       ///< The camera's position and 1, or the way to it and 0.
    Vec4 toSun{0};     ///< And the strength of the rim light.
    Vec4 sunColor{1};  ///< And the strength of highlights.
    Vec4 shadeColor{1};
    Vec4 color{1};
    Vec4 emission{0};     ///< And the least glow.
    Vec4 surface{0};      ///< Added gloss, coverage (0 adds light), alpha cut-off, uv repeats.
    Vec4 uvTransform{0};  ///< Scale, then offset.
    Vec4 region{0};       ///< The picture's bottom left in its texture, then its extent.
};

class Program final {
public:
    enum class Kind { Clay, TexturedClay, Flat, TexturedFlat, Mask };
    static constexpr std::size_t kKindCount = 5;

    explicit Program(Kind kind);
    void Use(const Uniforms& uniforms) const;

private:
    Name program{Name::Kind::Program};
    int uniformsLocation = -1;
};

}  // namespace mibbo::gl
