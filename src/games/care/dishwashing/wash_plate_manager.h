#pragma once

#include "engine/render/renderer.h"

namespace mibbo::games::dishwashing {

/// On each dish: its look once clean, and how many bits of food lie on it.
class WashPlateManager final : public Component {
public:
    static void Describe(Fields<WashPlateManager>& fields);

    void ChangeToCleanTexture();
    int GetFoodMaxParticleCount() const { return foodParticleCount; }

    /// Refuses a count that is not the dish's own number of food bits, which would never let the rinse end.
    void Check() const override;

    Ref<Renderer> plateMR;
    Material matPlate;
    int foodParticleCount = 0;
};

}  // namespace mibbo::games::dishwashing
