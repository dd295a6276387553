#pragma once

#include <vector>

#include "engine/assets/model.h"
#include "engine/scene/component.h"

namespace mibbo::games::tidyup {

/// The crayon game's set-up: which crayons lie where, in which colours. One crayon, at its own place and in
/// its own colour, is always there; the rest are drawn at random, no two at one place or in one colour.
/// A crayon belongs to the slot of its colour's index.
class OrganizingGameManager final : public Component {
public:
    static void Describe(Fields<OrganizingGameManager>& fields);

    void ActivateRandomUnique_ByMesh();
    /// Shows the place's crayon in that colour.
    void SetupCrayon(SceneObject* place, const Asset<Model>* mesh);

    void Check() const override;

    /// Each holds its crayon as its first child.
    std::vector<Ref<SceneObject>> randomPositions;
    int spawnCount = 8;
    int fixedPositionIndex = 0;
    int fixedMeshIndex = 0;
    /// One for each colour.
    std::vector<Asset<Model>> crayonMeshes;
    bool syncMeshCollider = true;
    bool showAllPens = false;

private:
    void OnStart() override { ActivateRandomUnique_ByMesh(); }
    int IndexOf(const Asset<Model>& mesh) const;
};

}  // namespace mibbo::games::tidyup
