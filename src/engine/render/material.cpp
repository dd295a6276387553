/*
 * Gives string names access to a material's look, beside its plain fields. A known name is
 * resolved to the field it stands for, and other colour, float and vector names go to the maps, so
 * one value never lives in both places. `Shown` derives the visible colour afresh from the fields
 * on each call, so there is no cached result to refresh after a write.
 */
#include "engine/render/material.h"

#include <stdexcept>

namespace mibbo {
namespace {

// Returns a pointer to the member, not a value, so that reading and writing share one list of
// names. Null sends the caller to the `colors` map.
Color Material::* FieldNamed(std::string_view name) {
    if (name == "_Color" || name == "_BaseColor") return &Material::color;
    if (name == "_TextureColor") return &Material::tint;
    if (name == "_GlowColor" || name == "_EmissionColor") return &Material::emission;
    return nullptr;
}

template <class T>
std::optional<T> Find(const std::map<std::string, T>& values, std::string_view name) {
    const auto found = values.find(std::string(name));
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields("color", &Material::color);
    fields("tint", &Material::tint);
    fields("alpha", &Material::alpha);
    fields("emission", &Material::emission);
    fields("glow", &Material::glow);
    fields("gloss", &Material::gloss);
    fields("picture", &Material::picture);
    fields("uvScale", &Material::uvScale);
    fields("uvOffset", &Material::uvOffset);
    fields("uvScroll", &Material::uvScroll);
    fields("queue", &Material::queue);
    fields("blend", &Material::blend);
    fields("depthTest", &Material::depthTest);
    fields("depthOnly", &Material::depthOnly);
    fields("twoSided", &Material::twoSided);
    fields("colors", &Material::colors);
    fields("floats", &Material::floats);
    fields("vectors", &Material::vectors);
}

// Only the opacity is clamped: a product alpha of 0.8 with `alpha` 0.5 gives 0.4, while with
// `alpha` 2 it stops at 1.
Color Material::Shown() const {
    const Color product = color * tint;
    return product.WithAlpha(Clamp01(product.a * alpha));
}

std::optional<Color> Material::FindColor(std::string_view name) const {
    if (const auto field = FieldNamed(name)) return this->*field;
    return Find(colors, name);
}

void Material::SetColor(std::string_view name, Color value) {
    // The map is indexed only when no field matches, so a field's name never leaves an entry in
    // `colors`.
    const auto field = FieldNamed(name);
    (field ? this->*field : colors[std::string(name)]) = value;
}

std::optional<float> Material::FindFloat(std::string_view name) const {
    return Find(floats, name);
}

void Material::SetFloat(std::string_view name, float value) {
    floats[std::string(name)] = value;
}

std::optional<Vec4> Material::FindVector(std::string_view name) const {
    // The last two components read back as 0, whatever `SetVector` was given there.
    if (name == "_TilingSet") return Vec4{uvScale, 0, 0};
    if (name == "_Offset") return Vec4{uvOffset, 0, 0};
    return Find(vectors, name);
}

void Material::SetVector(std::string_view name, Vec4 value) {
    if (name == "_TilingSet") {
        uvScale = Vec2{value};
    } else if (name == "_Offset") {
        uvOffset = Vec2{value};
    } else {
        vectors[std::string(name)] = value;
    }
}

void Material::SetPicture(std::string_view name, Asset<Picture> value) {
    // Checked before the move, so a refused name leaves the present picture in place.
    if (name != "_Texture" && name != "_MainTex") {
        throw std::invalid_argument(fmt::format("a material has no picture called '{}'", name));
    }
    picture = std::move(value);
}

}  // namespace mibbo
