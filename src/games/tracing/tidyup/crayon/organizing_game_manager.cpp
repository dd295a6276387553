/*
 * Sets out crayons on the given places and ties each one to its colour. Either all places are
 * filled, or one fixed place gets a fixed colour and a random choice of the others is paired with
 * the remaining colours. Both ways go through SetupCrayon, which shows the crayon, gives it its
 * model and writes the model's index into the piece's slotId.
 */
#include "games/tracing/tidyup/crayon/organizing_game_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "games/tracing/tidyup/frame_3d.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(OrganizingGameManager);

void OrganizingGameManager::Describe(Fields<OrganizingGameManager>& fields) {
    fields("randomPositions", &OrganizingGameManager::randomPositions);
    fields("spawnCount", &OrganizingGameManager::spawnCount);
    fields("fixedPositionIndex", &OrganizingGameManager::fixedPositionIndex);
    fields("fixedMeshIndex", &OrganizingGameManager::fixedMeshIndex);
    fields("crayonMeshes", &OrganizingGameManager::crayonMeshes);
    fields("syncMeshCollider", &OrganizingGameManager::syncMeshCollider);
    fields("showAllPens", &OrganizingGameManager::showAllPens);
}

void OrganizingGameManager::Check() const {
    const auto inRange = [](int index, std::size_t size) {
        return index >= 0 && index < static_cast<int>(size);
    };
    // The fixed indices are not used when all pens are shown, so they are checked only otherwise.
    if (!showAllPens && (!inRange(fixedPositionIndex, randomPositions.size()) ||
                         !inRange(fixedMeshIndex, crayonMeshes.size())))
        throw DataError("fixedPositionIndex and fixedMeshIndex must name a place and a colour");
    for (const Ref<SceneObject>& place : randomPositions) {
        if (place->ChildCount() == 0 || !place->Child(0).Get<Frame3D>())
            throw DataError(place->Name() + " must hold its crayon, a Frame3D, as its first child");
    }
}

// Gives the first match, so a model listed twice yields the lower index.
int OrganizingGameManager::IndexOf(const Asset<Model>& mesh) const {
    const auto found = std::ranges::find(crayonMeshes, mesh);
    return found == crayonMeshes.end() ? -1 : static_cast<int>(found - crayonMeshes.begin());
}

void OrganizingGameManager::ActivateRandomUnique_ByMesh() {
    if (showAllPens) {
        // Colours repeat when places outnumber them: five places and three models give 0, 1, 2, 0,
        // 1. The test for an empty list also keeps the remainder from dividing by zero.
        for (std::size_t i = 0; i < randomPositions.size() && !crayonMeshes.empty(); ++i) {
            SetupCrayon(randomPositions[i].Get(), &crayonMeshes[i % crayonMeshes.size()]);
        }
        return;
    }
    if (randomPositions.empty()) return Log::Warning("[OrganizingGameManager] randomPositions is empty");
    if (crayonMeshes.empty()) return Log::Warning("[OrganizingGameManager] crayonMeshes is empty");

    // All crayons are hidden first, so places not chosen below stay empty.
    for (const Ref<SceneObject>& place : randomPositions) {
        if (place && place->ChildCount() > 0) place->Child(0).SetActive(false);
    }
    SetupCrayon(randomPositions.at(fixedPositionIndex).Get(), &crayonMeshes.at(fixedMeshIndex));

    std::vector<SceneObject*> otherPlaces;
    for (int i = 0; i < static_cast<int>(randomPositions.size()); ++i) {
        if (i != fixedPositionIndex) otherPlaces.push_back(randomPositions[i].Get());
    }
    // These point into crayonMeshes, which must not be resized before they are used.
    std::vector<const Asset<Model>*> otherMeshes;
    for (int i = 0; i < static_cast<int>(crayonMeshes.size()); ++i) {
        if (i != fixedMeshIndex) otherMeshes.push_back(&crayonMeshes[i]);
    }
    Random::Game().Shuffle(otherPlaces);
    Random::Game().Shuffle(otherMeshes);
    // spawnCount includes the fixed crayon: 6 wanted, with 11 other places and 7 other colours,
    // gives 5 more. A count of 0 gives none more, though the fixed one is still shown; the clamp
    // comes before the cast, as a negative number would wrap to a huge one.
    const std::size_t n = std::min(
        {static_cast<std::size_t>(std::max(spawnCount - 1, 0)), otherPlaces.size(), otherMeshes.size()});
    for (std::size_t k = 0; k < n; ++k) SetupCrayon(otherPlaces[k], otherMeshes[k]);
}

// A null model shows the crayon as it is, with its slotId unchanged.
void OrganizingGameManager::SetupCrayon(SceneObject* place, const Asset<Model>* mesh) {
    if (!place || place->ChildCount() == 0) return;
    SceneObject& crayon = place->Child(0);
    crayon.SetActive(true);
    if (!mesh) return;
    if (const Ref<MeshRenderer> renderer = crayon.GetInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetModel(*mesh);
    // The id is the position in crayonMeshes, so reordering that list changes which slot a colour
    // belongs to.
    if (const Ref<Frame3D> piece = crayon.Get<Frame3D>(); piece && IndexOf(*mesh) >= 0)
        piece->slotId = IndexOf(*mesh);
}

}  // namespace mibbo::games::tidyup
