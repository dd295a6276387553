#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/scene/fields.h"

namespace mibbo {

/// How one object looks. It is a plain value: every renderer has its own, and to swap materials is
/// to assign one. Sprites and lines are unlit, and use only colours, picture, queue, blend and
/// depth test.
struct Material {
    static void Describe(Fields<Material>& fields);

    /// `color`, `tint` and `alpha` multiplied, so that a fade and a dye do not disturb each other.
    Color Shown() const;

    /// By name: "_Color" and "_BaseColor" are `color`, "_TextureColor" is `tint`, "_GlowColor" and
    /// "_EmissionColor" are `emission`. Other names are only kept, for a component to act on.
    std::optional<Color> FindColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    std::optional<float> FindFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// "_TilingSet" is `uvScale` and "_Offset" is `uvOffset`, from their first two components. Other names
    /// are only kept.
    std::optional<Vec4> FindVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    /// "_Texture" and "_MainTex" are `picture`, the one picture a material has; any other name throws
    /// std::invalid_argument.
    void SetPicture(std::string_view name, Asset<Picture> value);

    Color color;
    Color tint;
    float alpha = 1;
    Color emission = kBlack;  ///< Added after lighting.
    float glow = 0;           ///< At 1 the plain colour shows, whatever the light.
    float gloss = 0;          ///< Added to the mesh's own.

    Asset<Picture> picture;  ///< On a mesh it replaces the mesh's own pictures, if there are any.
    Vec2 uvScale{1};
    Vec2 uvOffset{0};
    Vec2 uvScroll{0};  ///< Added to the offset every second.

    int queue = -1;  ///< Below 0: solid or transparent, as the look demands.
    Blend blend = Blend::Alpha;
    bool depthTest = true;
    bool depthOnly = false;  ///< Unseen itself, it hides what is drawn behind it later.
    bool twoSided = false;

    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    std::map<std::string, Vec4> vectors;
};

}  // namespace mibbo
