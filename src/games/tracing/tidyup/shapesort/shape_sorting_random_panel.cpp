/*
 * Picks four shapes by chance, shows a panel for two of them and spreads the pieces of all four
 * over a row of places that a belt carries round. OnStart depends on its order: the panels are
 * shown before the slots are indexed, and the pieces are handed out before the belt is laid,
 * because that step hides the places left over. ShowRandomPanels fills activeFrames,
 * RandomFramePositions shuffles it and parents each piece to a place, and ConveyorBelt then moves
 * only the places, the pieces going along as children.
 */
#include "games/tracing/tidyup/shapesort/shape_sorting_random_panel.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/organization_game_manager.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(ConveyorBelt);
MIBBO_REGISTER(ShapeSortingRandomPanel);

void ShapeInfo::Describe(Fields<ShapeInfo>& fields) {
    fields("shapeType", &ShapeInfo::shapeType);
    fields("leftSlot", &ShapeInfo::leftSlot);
    fields("rightSlot", &ShapeInfo::rightSlot);
    fields("frames", &ShapeInfo::frames);
}

void ConveyorBelt::Describe(Fields<ConveyorBelt>& fields) {
    fields("beltSpeed", &ConveyorBelt::beltSpeed);
    fields("startOffsetX", &ConveyorBelt::startOffsetX);
    fields("resetOffsetX", &ConveyorBelt::resetOffsetX);
    fields("extraSpacing", &ConveyorBelt::extraSpacing);
    fields("moveDirection", &ConveyorBelt::moveDirection);
}

namespace {

/// Half the width of a place's box, as it stands in the world.
std::optional<float> HalfWidth(const SceneObject& node, bool withChildren) {
    const Ref<BoxCollider> box = withChildren ? node.GetInChildren<BoxCollider>() : node.Get<BoxCollider>();
    if (!box) return std::nullopt;
    // The box's size is in its own space: 0.2 wide at a world scale of 1.5 gives 0.15.
    return box->size.x * box->Object().WorldScale().x * 0.5f;
}

}  // namespace

void ConveyorBelt::SetWidth(std::vector<Ref<SceneObject>> positions) {
    nodes = std::move(positions);
    // Without places isMoving is not set here, so a belt that has not started stays still.
    if (nodes.empty()) return;
    // Both ends are read before the loop below moves anything. With the default offsets, a first
    // place at x = 1 and a last at -1 give a start of 0.9543 and a reset of -1.1265.
    startPos = nodes.front()->Position().x - startOffsetX;
    resetPos = nodes.back()->Position().x - resetOffsetX;
    float centre = startPos;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        SceneObject& node = *nodes[i];
        const std::optional<float> half = HalfWidth(node, true);
        if (!half) {
            // A place without a box is set half a unit left of the one before.
            centre -= 0.5f;
        } else if (i == 0) {
            centre = startPos - *half;
        } else {
            const float previous = HalfWidth(*nodes[i - 1], false).value_or(0.1f);
            // For places with their own boxes of half-width 0.1, a start of 1 and a spacing of
            // 0.1, the first centre is 0.9 and the second 0.9 - 0.1 - 0.1 - 0.1 = 0.6.
            centre = centre - previous - *half - extraSpacing;
        }
        const Vec3 at = node.Position();
        node.SetPosition({centre, at.y, at.z});
    }
    for (const Ref<SceneObject>& node : nodes) {
        // The start is given relative to the place, so it stays right while the belt carries the
        // place along; a world position would be left behind.
        if (const Ref<Frame3D> piece = node->GetInChildren<Frame3D>())
            piece->SetStartTransform(piece->Object().LocalPosition());
    }
    isMoving = true;
}

void ConveyorBelt::OnFixedStep() {
    if (!isMoving) return;
    const float amount = beltSpeed * Time::kFixedSeconds;
    for (const Ref<SceneObject>& node : nodes) {
        if (!node) continue;
        Vec3 at = node->Position() + moveDirection * amount;
        // The wrap waits for x to fall to resetPos, so it relies on moveDirection pointing left.
        // Height and depth are kept.
        if (at.x <= resetPos) at.x = startPos + amount;
        node->SetPosition(at);
    }
}

void ShapeSortingRandomPanel::Describe(Fields<ShapeSortingRandomPanel>& fields) {
    fields("shapeInfos", &ShapeSortingRandomPanel::shapeInfos);
    fields("dragSystem", &ShapeSortingRandomPanel::dragSystem).Required();
    fields("framePos", &ShapeSortingRandomPanel::framePos);
    fields("conveyorBelt", &ShapeSortingRandomPanel::conveyorBelt).Required();
}

void ShapeSortingRandomPanel::Check() const {
    for (const ShapeInfo& shape : shapeInfos) {
        for (const Ref<SceneObject>& holder : {shape.leftSlot, shape.rightSlot}) {
            // The drag system indexes the slots that are active when it starts: a shown holder would take
            // pieces of a shape that is not in play.
            if (holder && holder->IsActiveSelf()) throw DataError(holder->Name() + " must start hidden");
        }
        for (const Ref<Frame3D>& piece : shape.frames) {
            if (!piece->useLocal)
                throw DataError(piece->Object().Name() + " rides the belt: it needs useLocal");
        }
    }
}

void ShapeSortingRandomPanel::OnStart() {
    ShowRandomPanels();
    const auto slots = Scenes::FindAll<Slot3D>();
    // Has to follow ShowRandomPanels, since only the slots active at this moment are indexed.
    dragSystem->InitSlot();
    if (const Ref<OrganizationGameManager> manager = OrganizationGameManager::Instance())
        manager->targetClearCount = static_cast<int>(slots.size());
    // Has to precede SetBelt, which lays out only the places that are still active.
    RandomFramePositions();
    SetBelt();
}

std::vector<ShapeType> ShapeSortingRandomPanel::GetCurrentSelectedTypes() const {
    std::vector<ShapeType> types;
    for (const ShapeInfo& shape : currentSelectedInfos) types.push_back(shape.shapeType);
    return types;
}

void ShapeSortingRandomPanel::HideAllPanels() {
    for (const ShapeInfo& shape : shapeInfos) {
        if (shape.leftSlot) shape.leftSlot->SetActive(false);
        if (shape.rightSlot) shape.rightSlot->SetActive(false);
        for (const Ref<Frame3D>& piece : shape.frames) {
            if (piece) piece->Object().SetActive(false);
        }
    }
}

void ShapeSortingRandomPanel::ShowRandomPanels() {
    HideAllPanels();
    // With too few shapes everything stays hidden and activeFrames gains nothing, so at the start
    // the places are hidden too and the belt does not run.
    if (shapeInfos.size() < 4) return Log::Error("ShapeInfos列表数量不足4个!");
    // Shuffling and cutting happen on a copy, so shapeInfos keeps its order and its full length.
    std::vector<ShapeInfo> chosen = shapeInfos;
    Random::Game().Shuffle(chosen);
    chosen.resize(4);
    Random::Game().Shuffle(chosen);
    // The two panels come from different entries, left first, the order GetCurrentSelectedTypes
    // passes on. The pieces of chosen[2] and chosen[3] ride along without a panel.
    currentSelectedInfos = {chosen[0], chosen[1]};
    if (chosen[0].leftSlot) chosen[0].leftSlot->SetActive(true);
    if (chosen[1].rightSlot) chosen[1].rightSlot->SetActive(true);
    for (const ShapeInfo& shape : chosen) {
        for (const Ref<Frame3D>& piece : shape.frames) {
            if (!piece) continue;
            piece->Object().SetActive(true);
            activeFrames.push_back(piece);
        }
    }
}

void ShapeSortingRandomPanel::RandomFramePositions() {
    Random::Game().Shuffle(activeFrames);
    for (std::size_t k = 0; k < framePos.size(); ++k) {
        SceneObject& place = *framePos[k];
        // Eight places and six pieces leave the last two places hidden.
        if (k >= activeFrames.size()) {
            place.SetActive(false);
            continue;
        }
        Frame3D& piece = *activeFrames[k];
        SceneObject& object = piece.Object();
        // The parent is set before the pose, because the zero offset below is meant relative to
        // the place.
        object.SetParent(&place);
        object.SetLocalPose(Vec3{0}, kNoRotation, object.LocalScale());
        // This start is a world position; SetWidth gives a local one once the places have been
        // laid out.
        piece.SetStartTransform(object.Position(), std::nullopt, object.LocalScale());
        place.SetActive(true);
    }
}

void ShapeSortingRandomPanel::SetBelt() {
    // The order of framePos is kept, so its first active place ends up furthest right.
    std::vector<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& place : framePos) {
        if (place && place->IsActive()) shown.push_back(place);
    }
    conveyorBelt->SetWidth(std::move(shown));
}

}  // namespace mibbo::games::tidyup
