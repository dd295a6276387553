#pragma once

#include "engine/assets/mesh.h"
#include "engine/scene/component.h"

namespace mibbo {

/// The one sun, and the colour of shade. The defaults are the house on a bright day.
struct Lighting {
    static void Describe(Fields<Lighting>& fields);

    Vec3 toSun = kToSun;
    Color sunColor{1.01f, 0.995f, 0.975f};
    Color shadeColor{0.66f, 0.55f, 0.72f};
    float highlight = 1;
    float rim = 0.14f;
};

/// Changes the light of everything for as long as it is enabled. Of several, the newest holds.
class SceneLight final : public Component {
public:
    static void Describe(Fields<SceneLight>& fields);
    static const Lighting& Current();

    void OnEnable() override;
    void OnDisable() override;

    Lighting lighting;
};

}  // namespace mibbo
