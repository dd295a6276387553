#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/component.h"

namespace mibbo {

class MeshRenderer;

/// Draws the models under its object from their close form while the main camera is within `within` of it. A
/// far form, made with fewer triangles for a room's distance, shows its facets when a camera comes in to
/// present the object. The close form has the same nodes, and is held only while it is shown.
class NearForm final : public Component {
public:
    static void Describe(Fields<NearForm>& fields);

    void OnLateUpdate() override;
    void OnDisable() override;

    std::string closeModel;  ///< Its key.
    float screenShare = 0.34f;

private:
    bool ShowsLarge() const;
    void ShowClose(const Asset<Model>& close);
    void ShowFar();

    bool wanted = false;
    /// Each renderer shown close, and the model that it showed before.
    std::vector<std::pair<Ref<MeshRenderer>, Asset<Model>>> shownClose;
};

}  // namespace mibbo
