/*
 * Draws one prize, stores it, and only then builds its model. CorGenerateItem emits
 * callbackGenerateItem between the storing and the loading, then hands the model to SetUpItem to
 * be posed from the offsets that came with the prize. A failed load still returns the prize, so a
 * caller has to test InstantiatedItem before using the model.
 */
#include "rewards/egg/surprise_egg_item_controller.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/layers.h"
#include "shell/collection/data_manager.h"
#include "shell/content/content_resource_manager.h"

namespace mibbo::rewards {

using shell::DataManager;

void SurpriseEggItemController::Describe(Fields<SurpriseEggItemController>& fields) {
    fields("itemParent", &SurpriseEggItemController::itemParent).Required();
}
MIBBO_REGISTER(SurpriseEggItemController);

bool SurpriseEggItemController::IsItemAnimEnabled(std::string_view nameKey) {
    constexpr std::string_view kLively[] = {"pr_livingroom_plants", "pr_livingroom_flower",
                                            "prize_kitchen_flower"};
    // A key counts when it contains one of these names anywhere, so "pr_livingroom_plants_02"
    // would match too.
    return std::ranges::any_of(kLively,
                               [&](std::string_view key) { return nameKey.find(key) != nameKey.npos; });
}

Task<std::optional<shell::SurpriseEggDataInfo>> SurpriseEggItemController::CorGenerateItem() {
    // Both pools come from these tables; read too early, they could look empty and end the draw
    // without a prize.
    co_await While{[] { return DataManager::Instance()->IsLoadingTables(); }};
    DataManager::Prizes pool = DataManager::Instance()->GetAvailableRewardPool();
    Log::Info("list.Count: {}", pool.size());
    if (pool.empty()) pool = DataManager::Instance()->GetListAvailable();
    if (pool.empty()) co_return std::nullopt;

    // The prize is stored before the egg is spent, so that an app killed in between has lost nothing.
    const shell::SurpriseEggDataInfo prize = Random::Game().Pick(pool);
    notStored = !DataManager::Instance()->CollectGambleItem(prize.id, prize.nameKey);
    if (notStored) co_return std::nullopt;
    // Sent before the load starts, so a listener can rely on the prize but not yet on the model.
    callbackGenerateItem.Emit(prize);

    const auto load = shell::ContentResourceManager::Instance()->InstantiateTemplateWithDefaultTransform(
        prize.nameKey, itemParent);
    co_await load.Done();
    if (load.Succeeded()) {
        instantiatedItem = load.Value();
        SetUpItem(prize);
    } else {
        Log::Error("Failed to instantiate item: {}", load.Error());
    }
    co_return prize;
}

void SurpriseEggItemController::SetUpItem(const shell::SurpriseEggDataInfo& prize) const {
    // A model without an animator is left as it is.
    if (const auto animator = instantiatedItem->Get<Animator>())
        animator->SetEnabled(IsItemAnimEnabled(prize.nameKey));
    const shell::PreviewOffsetInfo& pose = prize.m_eggPreviewOffsetInfo;
    instantiatedItem->SetLocalPose(pose.m_offsetPos, FromEuler(pose.m_offsetRot), pose.m_localScale);
    instantiatedItem->SetLayerOfTree(Layers::Of("Default"));
}

}  // namespace mibbo::rewards
