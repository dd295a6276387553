// A point of view. It looks along its object's +Z, whatever the object's scale.
//
// Screen points are in pixels from the bottom left (of the target, if there is one), viewport points
// run from 0 to 1 across the camera's own area, and the z of either is the distance in front of the
// camera. None of the arithmetic needs OpenGL.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/palette.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace mibbo {

class Camera final : public Component {
public:
    enum class Clear {
        Color,  ///< Starts from `background`.
        Depth,  ///< Draws over what cameras of lower depth drew.
    };

    static void Describe(Fields<Camera>& fields);

    /// The first enabled camera whose object is tagged "MainCamera"; absent when there is none.
    static Ref<Camera> Main();
    /// The enabled ones, by rising depth.
    static std::vector<Camera*> All();

    /// The part of the screen or target that it draws in.
    Rect PixelRect() const;
    float Aspect() const;
    View CurrentView() const;
    std::optional<Color> ClearColor() const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 point) const;
    Vec2 ViewportToScreen(Vec2 point) const;
    /// Rays start on the near plane.
    Ray ViewportToRay(Vec2 point) const;
    Ray ScreenToRay(Vec2 point) const;

    /// The texture that it draws into instead of the screen; null when there is none.
    const std::shared_ptr<Texture>& Target() const;
    /// `texture` is of the format `Target`, or null.
    void SetTarget(std::shared_ptr<Texture> texture);

    void OnEnable() override;
    void OnDisable() override;

    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half of the height that it sees.
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;  ///< Cameras draw by rising depth.
    LayerMask cullingMask;
    Clear clear = Clear::Color;
    Color background = Palette::kCream;
    Rect viewport{0, 0, 1, 1};

    /// Half of the width and height that it sees, that far away.
    Vec2 HalfExtentAt(float distance) const;

private:
    Vec2 targetSize{0};  ///< In pixels. When set, the camera makes a target of its own.
    mutable std::shared_ptr<Texture> target;
};

MIBBO_ENUM(Camera::Clear, Color, Depth);

}  // namespace mibbo
