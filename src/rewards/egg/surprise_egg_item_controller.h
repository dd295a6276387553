#pragma once

#include "engine/scene/component.h"
#include "shell/collection/surprise_egg_data.h"

namespace mibbo::rewards {

/// Draws the egg's prize, stores it, and makes its model.
class SurpriseEggItemController final : public Component {
public:
    static void Describe(Fields<SurpriseEggItemController>& fields);
    /// Whether the prize's own animator runs in the egg game.
    static bool IsItemAnimEnabled(std::string_view nameKey);

    /// Gives the prize, with or without a model; nothing when there are no prizes at all, or when the prize
    /// cannot be stored (then `WasNotStored`), and the egg is not spent.
    Task<std::optional<shell::SurpriseEggDataInfo>> CorGenerateItem();
    bool WasNotStored() const { return notStored; }
    /// Absent when the model could not be made.
    Ref<SceneObject> InstantiatedItem() const { return instantiatedItem; }

    /// Fires once the prize is safely stored.
    Signal<const shell::SurpriseEggDataInfo&> callbackGenerateItem;

private:
    void SetUpItem(const shell::SurpriseEggDataInfo& prize) const;

    Ref<SceneObject> itemParent;
    Ref<SceneObject> instantiatedItem;
    bool notStored = false;
};

}  // namespace mibbo::rewards
