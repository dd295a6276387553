/*
 * Runs the dish on the table from its entrance to the feeding. Init stores its data and resting
 * scale, and the entrance and the rising water build on these. Pieces are added and removed while
 * the dish is filled, and at the end of pouring their number decides between feeding and game
 * over. Disabling the dish destroys the pieces it still holds.
 */
#include "games/cooking/container_ctrl.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "framework/messages/msg.h"
#include "games/cooking/container_tool.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

using namespace CookingGameSoundNames;

namespace {

// Only the id is lowered, so `word` must be given in lower case.
bool Holds(const std::string& id, std::string_view word) {
    std::string lower = id;
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

MIBBO_REGISTER(ContainerCtrl);

void ContainerCtrl::Describe(Fields<ContainerCtrl>& fields) {
    fields("ingredientParent", &ContainerCtrl::ingredientParent).Required();
    fields("center", &ContainerCtrl::center).Required();
    fields("waterTransform", &ContainerCtrl::waterTransform).Required();
    fields("waterTopTransform", &ContainerCtrl::waterTopTransform).Required();
    fields("animationDuration", &ContainerCtrl::animationDuration);
    fields("overshoot", &ContainerCtrl::overshoot);
}

void ContainerCtrl::Init(const ContainerData& data, Ref<ContainerTool> spoon) {
    containerData = data;
    tool = std::move(spoon);
    // Read before AppearAnimation sets the scale to zero; read afterwards, the dish would settle
    // at nothing.
    initialScale = Object().LocalScale();
}

void ContainerCtrl::AppearAnimation() {
    Object().SetLocalScale(Vec3{0});
    // Grows past its size, then settles: of a duration of 1 second, 0.6 go to reaching `overshoot`
    // and 0.4 to returning to `initialScale`.
    Tweens::Scale(&Object(), overshoot, animationDuration * 0.6f)
        .SetEase(Ease::OutBack, 2)
        .OnComplete([this] {
            Tweens::Scale(&Object(), initialScale, animationDuration * 0.4f).SetEase(Ease::InOutSine);
        });
}

void ContainerCtrl::RisingWater() {
    SceneObject& water = *waterTransform;
    const Vec3 full = waterTopTransform->LocalScale();
    if (Holds(containerData.id, "bowl")) {
        // Compared before the move starts. Water already at the top height needs just the short
        // change of scale.
        const bool rises = water.Position().y != waterTopTransform->Position().y;
        Tweens::Move(&water, waterTopTransform->Position(), 1).SetEase(Ease::Linear);
        if (rises) {
            // Widens in two steps while it rises: for a full scale of 1, to 0.8 in half a second,
            // then to 1 in another 0.2. The rise itself takes a whole second.
            Tweens::Scale(&water, full - Vec3{0.2f}, 0.5f).SetEase(Ease::Linear).OnComplete([this, full] {
                Tweens::Scale(waterTransform, full, 0.2f).SetEase(Ease::Linear);
            });
        } else {
            Tweens::Scale(&water, full, 0.2f).SetEase(Ease::Linear);
        }
    } else if (Holds(containerData.id, "plate")) {
        // A plate's liquid spreads where it is, without rising. An id with neither word changes
        // nothing.
        Tweens::Scale(&water, full, 0.5f).SetEase(Ease::Linear);
    }
}

std::vector<Ref<IngredientCtrl>> ContainerCtrl::Ingredients() const {
    std::vector<Ref<IngredientCtrl>> present;
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        // Skips references that have become empty, so callers get only pieces that still exist;
        // `ingredients` itself is left as it is.
        if (piece) present.push_back(piece);
    }
    return present;
}

void ContainerCtrl::AddIngredient(IngredientCtrl& piece) {
    // A piece added twice is held once, so a single removal is enough.
    if (std::ranges::find(ingredients, Ref<IngredientCtrl>(&piece)) == ingredients.end())
        ingredients.emplace_back(&piece);
}

void ContainerCtrl::RemoveIngredient(IngredientCtrl& piece) {
    std::erase(ingredients, Ref<IngredientCtrl>(&piece));
}

void ContainerCtrl::DishPouringCompleted() {
    const Ref<CookingGameFramework> game = CookingGameFramework::Instance();
    // Asks for the pieces still present, not the raw list, which may hold empty references.
    if (Ingredients().empty()) {
        if (game) game->PlaySound(No_Food);
        framework::Msg::Send(CookingMsg::GameOver);
        return;
    }
    if (game) {
        game->PlaySound(Done);
        game->PlaySpeakAudio(fmt::format("cooking{}", Random::Game().Range(6, 9)));
        game->PlaySound(Spoon_In);
        game->OpenGuide(CookingStep::FeedDishes);
    }
    // Without a tool the dish gets no spoon, but the finish button is still asked for.
    if (tool) {
        tool->Object().SetActive(true);
        tool->SetContainer(*this);
    }
    framework::Msg::Send(CookingMsg::ShowFinishGameBtn);
}

// The dish does not keep what it no longer shows.
void ContainerCtrl::OnDisable() {
    // The entrance tween's completion uses `this`, so the object's tweens are ended before the
    // pieces go.
    Tween::KillAll(&Object());
    // Loops over the copy that Ingredients returns, so a piece that took itself off the list while
    // being destroyed would not upset the loop.
    for (const Ref<IngredientCtrl>& piece : Ingredients()) piece->Object().Destroy();
    ingredients.clear();
}

}  // namespace mibbo::games::cooking
