#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace mibbo::rooms {

/// Marks something that turns see-through while it hides Mibbo. Its collider must be on the same object.
class FadingObject final : public Component {
public:
    static void Describe(Fields<FadingObject>& fields);

    /// Two that were created at one position count as the same.
    bool operator==(const FadingObject& other) const { return _position == other._position; }

    /// That of the first renderer.
    float Alpha() const;
    void SetAlpha(float alpha) const;

    /// Left empty, it is filled at creation from the object and its active children. Others may add to it.
    std::vector<Ref<Renderer>> Renderers;
    float InitialAlpha = 1;

private:
    void OnCreate() override;

    Vec3 _position{0};
};

}  // namespace mibbo::rooms
