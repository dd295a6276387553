#pragma once

#include <string>
#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/component.h"

namespace mibbo {

class MeshRenderer;

/// Draws the models under its object from their close form while their radius shows larger than `screenShare`
/// of half the main camera's view height, and from their far form otherwise. A far form, made with fewer
/// triangles for a room's distance, shows its facets when a camera comes in to present the object. A node
/// that the close form lacks keeps its far form; a bent mesh is left as it is. Once loaded, the close form
/// stays in memory until the next scene, as every asset does.
class NearForm final : public Component {
public:
    static void Describe(Fields<NearForm>& fields);

    void OnLateUpdate() override;
    void OnDisable() override;

    std::string closeModel;  ///< Its key.
    std::string farModel;    ///< The key of the one that the renderers were given.
    float screenShare =
        0.34f;  ///< Of half the view's height, that the radius must pass; 0.94 of it to go back.

private:
    bool ShowsLarge() const;
    void ShowFar();
    /// Gives every renderer that shows `from` the same node of `to`, where `to` has it.
    void Swap(const Asset<Model>& from, const Asset<Model>& to);

    bool wanted = false;
    int framesToNextLook = 0;
    /// Both held once the close form has first been shown.
    Asset<Model> close;
    Asset<Model> far;
    /// Those below it, hidden or not, found once: a prize's do not change.
    std::vector<Ref<MeshRenderer>> renderers;
};

}  // namespace mibbo
