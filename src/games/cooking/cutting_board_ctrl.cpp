#include "games/cooking/cutting_board_ctrl.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "framework/messages/msg.h"
#include "games/cooking/ingredient_ctrl.h"
#include "games/cooking/knife_ctrl.h"

namespace mibbo::games::cooking {

MIBBO_REGISTER(CuttingBoardCtrl);

void CuttingBoardCtrl::Describe(Fields<CuttingBoardCtrl>& fields) {
    fields("objMoveCtrl", &CuttingBoardCtrl::objMoveCtrl).Required();
    fields("cutbord_on_down_table_pos", &CuttingBoardCtrl::cutbord_on_down_table_pos).Required();
    fields("cutbord_on_left_table_pos", &CuttingBoardCtrl::cutbord_on_left_table_pos).Required();
    fields("cutbord_on_right_pot_pos", &CuttingBoardCtrl::cutbord_on_right_pot_pos).Required();
    fields("side_stew_pot_pos", &CuttingBoardCtrl::side_stew_pot_pos);
    fields("side_frying_pan_pos", &CuttingBoardCtrl::side_frying_pan_pos);
    fields("ingredientParent", &CuttingBoardCtrl::ingredientParent).Required();
    fields("knifeCtrl", &CuttingBoardCtrl::knifeCtrl).Required();
    fields("edgeLeftPos", &CuttingBoardCtrl::edgeLeftPos);
    fields("edgeObj", &CuttingBoardCtrl::edgeObj);
    fields("centerPos", &CuttingBoardCtrl::centerPos);
    fields("pour_x", &CuttingBoardCtrl::pour_x);
    fields("pour_z", &CuttingBoardCtrl::pour_z);
    fields("boardFriction", &CuttingBoardCtrl::boardFriction);
    fields("boardBounciness", &CuttingBoardCtrl::boardBounciness);
    fields("minX", &CuttingBoardCtrl::minX);
    fields("maxX", &CuttingBoardCtrl::maxX);
    fields("minZ", &CuttingBoardCtrl::minZ);
    fields("maxZ", &CuttingBoardCtrl::maxZ);
    fields("slideSeconds", &CuttingBoardCtrl::slideSeconds);
}

void CuttingBoardCtrl::DropGone() {
    std::erase_if(ingredients, [](const Ref<IngredientCtrl>& piece) { return !piece; });
}

std::vector<Ref<IngredientCtrl>> CuttingBoardCtrl::Ingredients() const {
    std::vector<Ref<IngredientCtrl>> present;
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece) present.push_back(piece);
    }
    return present;
}

void CuttingBoardCtrl::AddIngredient(IngredientCtrl& piece) {
    DropGone();
    if (std::ranges::find(ingredients, Ref<IngredientCtrl>(&piece)) != ingredients.end()) return;
    ingredients.emplace_back(&piece);
    piece.Object().SetParent(ingredientParent.Get());
    ApplyBoardSoftContact(piece);
    if (ingredients.size() == 1) framework::Msg::Send(CookingMsg::PutIngredientToCuttingBoard);
}

void CuttingBoardCtrl::RemoveIngredient(IngredientCtrl& piece) {
    std::erase(ingredients, Ref<IngredientCtrl>(&piece));
}

void CuttingBoardCtrl::ApplyBoardSoftContact(IngredientCtrl& piece) {
    const Surface soft{.friction = boardFriction, .bounciness = boardBounciness, .soft = true};
    if (piece._collider) {
        piece._collider->surface = soft;
    } else {
        for (const Ref<Collider>& collider : piece.Object().GetAllInChildren<Collider>())
            collider->surface = soft;
    }
    if (!piece.rb) piece.rb = piece.Object().Get<RigidBody>();
    if (!piece.rb) piece.rb = &piece.Object().Add<RigidBody>();
}

void CuttingBoardCtrl::MoveToTable() {
    objMoveCtrl->Move(cutbord_on_down_table_pos, slideSeconds);
}

void CuttingBoardCtrl::MoveToLeft() {
    knifeCtrl->Object().SetActive(false);
    DropGone();
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece->rb) piece->rb->Destroy();
        piece->rb = nullptr;
    }
    objMoveCtrl->Move(cutbord_on_left_table_pos, slideSeconds, [this] { Object().SetActive(false); });
}

void CuttingBoardCtrl::MoveToRight() {
    knifeCtrl->Object().SetActive(false);
    objMoveCtrl->Move(cutbord_on_right_pot_pos, slideSeconds, [this] { Object().SetActive(false); });
}

void CuttingBoardCtrl::ShowKnife() {
    knifeCtrl->ShowOnCuttingBoardSide();
    if (edgeObj) edgeObj->SetActive(true);
}

void CuttingBoardCtrl::HideKnife() {
    knifeCtrl->HideOnCuttingBoardSide();
    if (edgeObj) edgeObj->SetActive(false);
}

bool CuttingBoardCtrl::WithinArea(const SceneObject& piece) const {
    const Vec3 at = piece.LocalPosition();
    return at.x > minX->LocalPosition().x && at.x < maxX->LocalPosition().x &&
           at.z > minZ->LocalPosition().z && at.z < maxZ->LocalPosition().z;
}

// A piece that rolls or is pushed off the board is gone, so that nothing lies about the kitchen.
void CuttingBoardCtrl::OnUpdate() {
    if (!minX || !maxX || !minZ || !maxZ || isCooking) return;
    for (auto piece = ingredients.rbegin(); piece != ingredients.rend();) {
        if (*piece && !WithinArea((*piece)->Object())) {
            (*piece)->Object().Destroy();
            piece = decltype(piece)(ingredients.erase(std::next(piece).base()));
        } else {
            ++piece;
        }
    }
}

}  // namespace mibbo::games::cooking
