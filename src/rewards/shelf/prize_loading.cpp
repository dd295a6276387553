/*
 * Loads a prize's template by name and makes a copy of it for a caller that waits.
 */
#include "rewards/shelf/prize_loading.h"

#include "engine/scene/template.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::rewards {

Task<Ref<SceneObject>> PlacePrize(std::string nameKey, Ref<SceneObject> stand) {
    const auto load = shell::ContentResourceManager::Instance()->LoadResource<Template>(nameKey);
    co_await load.Done();
    if (load.Failed()) co_return nullptr;
    SceneObject& prize = load.Value()->Instantiate(stand.Get());
    prize.SetLocalPosition(Vec3{0});
    // Set on the whole tree, since children carry layers of their own.
    prize.SetLayerOfTree(Layers::Of("Default"));
    co_return prize;
}

}  // namespace mibbo::rewards
