#pragma once

#include <optional>

#include "engine/render/drawable.h"

namespace mibbo {

/// A soft oval shadow on the level ground under an object. It shrinks and pales as that rises.
class BlobShadow final : public Drawable {
public:
    static void Describe(Fields<BlobShadow>& fields);

    void Submit(DrawList& list) override;

    Vec2 radius{0.6f};  ///< Along the object's X and Z, and scaled with it.
    Color color{0.36f, 0.17f, 0.38f, 0.44f};
    /// The ground's height in the world. Without it, the ground is level with the object.
    std::optional<float> ground;
    /// What casts it, if not the object itself: a bone that hops, say.
    Ref<SceneObject> caster;
    float fadeHeight = 3;  ///< How far above the ground it has half gone.
    float lift = 0.04f;    ///< Keeps it on top of rugs.
};

}  // namespace mibbo
