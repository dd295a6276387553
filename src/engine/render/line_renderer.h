#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mibbo {

/// An unlit ribbon through points. Its material's picture is stretched along it.
class LineRenderer final : public Renderer {
public:
    enum class Alignment {
        View,   ///< Faces the camera.
        Local,  ///< Faces along the object's Z axis.
    };

    static void Describe(Fields<LineRenderer>& fields);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Vec3> points;
    bool worldSpace = true;  ///< Otherwise the points move with the object.
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    int cornerVertices = 4;  ///< How many round off a corner.
    int capVertices = 6;     ///< How many round off an end; 0 cuts it square.
    Alignment alignment = Alignment::View;
    Masking masking = Masking::None;

private:
    std::vector<Vec3> WorldPoints() const;
};

MIBBO_ENUM(LineRenderer::Alignment, View, Local);

}  // namespace mibbo
