/*
 * Cuts ingredients into pieces, either by slicing the mesh in two across its longest side or by
 * spawning copies of fragment templates in a spiral around it. Both ways end in Hand, which gives
 * the piece its id and next cut number and makes it known to the cutting board and the knife. The
 * names of sliced halves carry the history of their cuts, and that history is the path by which a
 * later cut finds its cross-section picture. With a positive step count, new colliders start
 * disabled and come on after that many physics steps.
 */
#include "games/cooking/splitter.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_slicer.h"
#include "games/cooking/cooking_game_data.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/cutting_board_ctrl.h"
#include "games/cooking/ingredient_ctrl.h"
#include "games/cooking/knife_ctrl.h"

namespace mibbo::games::cooking {

namespace {

// In radians, about 137.5 degrees: turning by it for each piece keeps neighbours on the spiral
// from lining up in spokes.
constexpr float kGoldenAngle = 2.3999631f;
constexpr float kPushStrength = 50;
constexpr float kPushRadius = 10;
/// Off the middle, so that a plane through a row of vertices does not only touch them.
constexpr float kPlaneNudge = 0.001f;

/// Ingredients whose every cut shows their plain inside.
bool ShowsPlainInside(std::string_view id) {
    return id == "eggplant" || id == "potato";
}

Ref<MeshRenderer> RendererOf(const SceneObject& object) {
    return object.Get<MeshRenderer>();
}

float Spread(float scale) {
    return Random::Game().Range(-scale, scale);
}

}  // namespace

MIBBO_REGISTER(Splitter);

void Splitter::Describe(Fields<Splitter>& fields) {
    fields("splitter_Tool", &Splitter::splitter_Tool).Required();
    fields("parent", &Splitter::parent).Required();
    fields("excludeLayers", &Splitter::excludeLayers);
    fields("separationMin", &Splitter::separationMin);
    fields("separationScale", &Splitter::separationScale);
    fields("separationMax", &Splitter::separationMax);
    fields("cuttingBoardCtrl", &Splitter::cuttingBoardCtrl).Required();
    fields("colliderCenter", &Splitter::colliderCenter).Required();
    fields("detectionSize", &Splitter::detectionSize);
    fields("tangentialRandomScaleA", &Splitter::tangentialRandomScaleA);
    fields("tangentialRandomScaleB", &Splitter::tangentialRandomScaleB);
    fields("enableColliderAfterFixedFrames", &Splitter::enableColliderAfterFixedFrames);
    fields("fragmentSpacingScale", &Splitter::fragmentSpacingScale);
    fields("fragmentVerticalLift", &Splitter::fragmentVerticalLift);
    fields("fragmentJitterScale", &Splitter::fragmentJitterScale);
    fields("halfMass", &Splitter::halfMass);
}

bool Splitter::ValidateObjectForCutting(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = RendererOf(object);
    return renderer && renderer->IsEnabled() && renderer->GetMesh();
}

// Prefers the middle of the visible bounds to the object's position, because a pivot may lie well
// off the middle of its mesh.
Vec3 Splitter::GetWorldCenter(const SceneObject& object) {
    if (const Ref<MeshRenderer> renderer = RendererOf(object)) return renderer->WorldBounds().Center();
    if (const Ref<Collider> collider = object.Get<Collider>()) return collider->WorldBounds().Center();
    return object.Position();
}

// The longest side of the world bounds, or 1 for an object with neither renderer nor collider, so
// that spacing worked out from it still has a size to scale.
float Splitter::CalculateObjectSize(const SceneObject& object) {
    const auto largest = [](Vec3 size) { return std::max({size.x, size.y, size.z}); };
    if (const Ref<MeshRenderer> renderer = RendererOf(object)) return largest(renderer->WorldBounds().Size());
    if (const Ref<Collider> collider = object.Get<Collider>()) return largest(collider->WorldBounds().Size());
    return 1;
}

// Moves the pivot to the middle of the mesh without moving the shape. The vertices shift on a
// copy, so other users of the same mesh keep theirs, and the object moves the other way by the
// same amount, scaled and turned. With a middle of (0.1, 0, 0), scale 2 and no rotation, the
// vertices go back 0.1 and the object goes forward 0.2.
void Splitter::ResetPivotToCenter(SceneObject& object) {
    const Ref<MeshRenderer> renderer = RendererOf(object);
    if (!renderer || !renderer->GetMesh()) return;
    auto mesh = std::make_shared<Mesh>(*renderer->GetMesh());
    const Vec3 middle = mesh->bounds.Center();
    for (Vec3& position : mesh->positions) position -= middle;
    mesh->Complete();
    renderer->SetMesh(std::move(mesh));
    object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (middle * object.LocalScale()));
}

// Measured on the mesh's own bounds, before the object's scale. A 3 by 1 by 1 mesh gives its x
// axis, so the cut goes across its length; on a tie x wins over y, and y over z.
Vec3 Splitter::GetLongestAxisPlaneNormalWorld(const SceneObject& object) {
    const Ref<MeshRenderer> renderer = RendererOf(object);
    if (!renderer || !renderer->GetMesh()) return object.Up();
    const Vec3 size = renderer->GetMesh()->bounds.Size();
    Vec3 axis = kForward;
    if (size.x >= size.y && size.x >= size.z) {
        axis = kRight;
    } else if (size.y >= size.x && size.y >= size.z) {
        axis = kUp;
    }
    return glm::normalize(object.Rotation() * axis);
}

// Drops a fragment suffix but keeps the cut history: "carrot_part_2" gives "carrot", while
// "carrot.cut1.L" comes back whole. A name that begins with "_part_" is also kept, since nothing
// would be left of it.
std::string Splitter::GetCutPathRoot(const std::string& name, const std::string& fallback) {
    if (name.empty()) return fallback;
    const std::size_t part = name.find("_part_");
    if (part != std::string::npos && part > 0) return name.substr(0, part);
    return name;
}

// Two unit directions lying in the plane, at right angles to each other. The cross product with up
// shrinks to nothing for a vertical normal and could not be normalized, so within about half a
// degree of vertical the right axis is used instead.
std::pair<Vec3, Vec3> Splitter::GetPlaneTangents(Vec3 normal) {
    Vec3 first = glm::cross(normal, kUp);
    if (glm::dot(first, first) < 0.0001f) first = glm::cross(normal, kRight);
    first = glm::normalize(first);
    return {first, glm::normalize(glm::cross(normal, first))};
}

// The radius grows with the square root of the index, which gives each piece about the same area:
// index 0 lies 0.71 spacings out and index 4 lies 2.12. The half keeps the first piece off the
// exact middle, and the jitter scales with the spacing.
Vec3 Splitter::ComputeSpiralOffset(int index, float spacing, Vec3 a, Vec3 b) const {
    const float angle = static_cast<float>(index) * kGoldenAngle;
    const float radius = std::sqrt(static_cast<float>(index) + 0.5f) * spacing;
    const Vec2 jitter = Random::Game().InsideCircle();
    return radius * (a * std::cos(angle) + b * std::sin(angle)) +
           (a * jitter.x + b * jitter.y) * fragmentJitterScale * spacing;
}

// The cut index counts from 1 and is part of the path looked up in the data. When the object
// cannot be cut or the plane yields no halves, the source stays as it was.
void Splitter::CutSingle(SceneObject& source, Material crossSection, const std::string& ingredientId,
                         int curCutIndex) {
    if (!ValidateObjectForCutting(source)) return;
    const Vec3 middle = GetWorldCenter(source);
    const Vec3 normal = GetLongestAxisPlaneNormalWorld(source);
    const Vec3 point = middle + normal * kPlaneNudge;
    const std::optional<SlicedMesh> cut = SlicedMesh::Slice(source, point, normal);
    if (!cut) return;

    const float separation =
        std::clamp(CalculateObjectSize(source) * separationScale, separationMin, separationMax);
    const auto [along, across] = GetPlaneTangents(normal);
    // The first cut starts the history from the id, whatever the object was called before. Later
    // cuts extend it: cutting "carrot.cut1.L" with index 2 looks up "carrot.cut1.L.cut2.L".
    if (curCutIndex == 1) source.SetName(ingredientId);
    const std::string root = GetCutPathRoot(source.Name(), ingredientId);

    // Both halves show one face, and both look up the one node of this cut.
    const CookingGameData* data = CookingGameFramework::Data();
    if (ShowsPlainInside(ingredientId)) {
        if (const IngredientCutData* cutData = data ? data->GetIngredientCutDataById(ingredientId) : nullptr)
            crossSection.SetPicture("_Texture", cutData->normal_cutTex);
    } else if (const CutNode* node =
                   data ? data->GetCutNodeByPath(ingredientId, fmt::format("{}.cut{}.L", root, curCutIndex))
                        : nullptr) {
        crossSection.SetPicture("_Texture", node->texture_CrossSection);
        crossSection.SetVector("_TilingSet", Vec4{node->tilling, 0, 0});
        crossSection.SetVector("_Offset", Vec4{node->offset, 0, 0});
    }

    SceneObject* halves[] = {&cut->MakeLowerHull(source, crossSection),
                             &cut->MakeUpperHull(source, crossSection)};
    for (int k = 0; k < 2; ++k) {
        SceneObject& half = *halves[k];
        // The lower hull gets -0.5 and the upper 0.5, so a separation of 0.04 puts them 0.02 to
        // either side of the old middle.
        const float side = static_cast<float>(k) - 0.5f;
        // Has to come before the half is placed: SetPosition sets the pivot, which stands for the
        // middle of the half only after this.
        ResetPivotToCenter(half);
        half.SetParent(parent.Get());
        half.SetLocalScale(source.LocalScale());
        half.SetLocalRotation(source.LocalRotation());
        half.SetPosition(middle + normal * separation * side +
                         along * Spread(separation * tangentialRandomScaleA) +
                         across * Spread(separation * tangentialRandomScaleB));

        MeshCollider& collider = half.GetOrAdd<MeshCollider>();
        collider.mesh = nullptr;
        collider.convex = true;
        if (enableColliderAfterFixedFrames > 0) collider.SetEnabled(false);
        RigidBody& body = half.Add<RigidBody>([this](RigidBody& made) { made.mass = halfMass; });
        body.AddExplosionForce(kPushStrength, half.Position(), kPushRadius);

        // The random spread runs within the plane and does not change the side. The upper half
        // ends up half the separation, less the 0.001 nudge, beyond the plane, so it gets R as
        // long as the separation is over 0.002.
        const char* sideLetter = glm::dot(normal, GetWorldCenter(half) - point) >= 0 ? "R" : "L";
        half.SetName(fmt::format("{}.cut{}.{}", root, curCutIndex, sideLetter));
        Hand(half, ingredientId, curCutIndex + 1, &collider);
        if (enableColliderAfterFixedFrames > 0) EnableLater({&collider});
    }
    // Destroyed only after the loop, which still reads the source's scale and rotation for the
    // second half.
    source.Destroy();
}

// Fills in the ingredient's fields before the board and the knife get it, so both receive a
// complete piece. The rigid body is looked up here and must therefore already be on the piece.
void Splitter::Hand(SceneObject& piece, const std::string& ingredientId, int level, Ref<Collider> collider) {
    IngredientCtrl& ingredient = piece.GetOrAdd<IngredientCtrl>();
    ingredient.ingredientId = ingredientId;
    ingredient.curCutIndex = level;
    ingredient._collider = collider;
    ingredient.rb = piece.Get<RigidBody>();
    if (cuttingBoardCtrl) {
        cuttingBoardCtrl->AddIngredient(ingredient);
        if (cuttingBoardCtrl->knifeCtrl)
            cuttingBoardCtrl->knifeCtrl->IgnoreCollisionWithNewIngredient(ingredient);
    }
}

// Spawns the requested copies around the source's middle and leaves the source itself in place.
void Splitter::SpawnFragments(SceneObject& source, const std::string& ingredientId, int nextCutIndex,
                              const std::vector<FragmentSpawnRequest>& requests) {
    int total = 0;
    for (const FragmentSpawnRequest& request : requests) {
        if (request.templateOf && request.count > 0) total += request.count;
    }
    if (total == 0) return;
    const Vec3 middle = GetWorldCenter(source);
    Vec3 up = parent ? parent->Up() : kUp;
    if (glm::dot(up, up) < 0.0001f) up = kUp;
    up = glm::normalize(up);
    const auto [along, across] = GetPlaneTangents(up);
    const float spacing =
        std::clamp(CalculateObjectSize(source) * fragmentSpacingScale, separationMin, separationMax);
    // Runs on across requests, so two copies of one template and three of another take places 0 to
    // 4 on one spiral instead of both starting at the middle.
    int index = 0;
    for (const FragmentSpawnRequest& request : requests) {
        if (!request.templateOf || request.count <= 0) continue;
        for (int copy = 0; copy < request.count; ++copy, ++index) {
            const Vec3 offset = ComputeSpiralOffset(index, spacing, along, across);
            SceneObject& made = request.templateOf->Instantiate(middle + offset + up * fragmentVerticalLift,
                                                                source.Rotation());
            ConfigureSpawnedIngredient(made, source, ingredientId, nextCutIndex);
        }
    }
}

void Splitter::ConfigureSpawnedIngredient(SceneObject& made, const SceneObject& source,
                                          const std::string& ingredientId, int level) {
    const std::string& sourceName = source.Name();
    // Keeps the source's name up to its first underscore, or all of it when there is none:
    // "carrot_part_1" and a template copy named "slice" give "carrot_slice_ingredient".
    made.SetName(fmt::format("{}_{}_ingredient", sourceName.substr(0, sourceName.find('_')), made.Name()));
    made.SetParent(parent.Get());
    made.SetLocalScale(source.LocalScale());
    made.SetLocalRotation(source.LocalRotation());
    std::vector<Ref<Collider>> colliders = made.GetAllInChildren<Collider>(Inactive::Include);
    for (const Ref<Collider>& collider : colliders) {
        if (auto* mesh = dynamic_cast<MeshCollider*>(collider.Get())) mesh->convex = true;
    }
    // Guarantees at least one collider, which the call to front() below relies on.
    if (colliders.empty())
        colliders.push_back(&made.Add<MeshCollider>([](MeshCollider& mesh) { mesh.convex = true; }));
    Hand(made, ingredientId, level, colliders.front());
    if (enableColliderAfterFixedFrames > 0) {
        for (const Ref<Collider>& collider : colliders) collider->SetEnabled(false);
        EnableLater(colliders);
    }
    if (const Ref<RigidBody> body = made.Get<RigidBody>()) body->velocity = body->angularVelocity = Vec3{0};
}

void Splitter::EnableLater(std::vector<Ref<Collider>> colliders) {
    StartRoutine(EnableCollidersAfterFixedFrames(std::move(colliders), enableColliderAfterFixedFrames));
}

// Takes the list by value so that it outlives the caller while the routine waits. A piece may be
// destroyed in the meantime, hence the check on each reference before its collider is switched on.
Routine Splitter::EnableCollidersAfterFixedFrames(std::vector<Ref<Collider>> colliders, int steps) {
    for (int step = 0; step < steps; ++step) co_await FixedStep{};
    for (const Ref<Collider>& collider : colliders) {
        if (collider) collider->SetEnabled(true);
    }
}

}  // namespace mibbo::games::cooking
