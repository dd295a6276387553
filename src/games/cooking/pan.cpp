#include "games/cooking/pan.h"

#include "engine/core/noise.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instance_ids.h"
#include "framework/messages/msg.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

using framework::Msg;

namespace {

constexpr float kPullBackRate = 5;
constexpr float kBobRate = 5;
constexpr float kBobHeight = 0.15f;
constexpr float kFloatFollowRate = 8;

/// The diagonal of all that the piece shows; 0.01 for a piece that shows nothing.
float SizeOf(const IngredientCtrl& piece) {
    Bounds all;
    for (const Ref<MeshRenderer>& renderer : piece.Object().GetAllInChildren<MeshRenderer>())
        all.Include(renderer->WorldBounds());
    return all.IsEmpty() ? 0.01f : glm::length(all.Size());
}

}  // namespace

void Pan::Describe(Fields<Pan>& fields) {
    fields.Inherit<Drag>();
    fields("potType", &Pan::potType);
    fields("potCenter", &Pan::potCenter).Required();
    fields("ingredientParent", &Pan::ingredientParent).Required();
    fields("radius", &Pan::radius);
    fields("spreadRatioMin", &Pan::spreadRatioMin);
    fields("spreadRatioMax", &Pan::spreadRatioMax);
    fields("rotationSpeed", &Pan::rotationSpeed);
    fields("bottomTrans", &Pan::bottomTrans);
    fields("maxOffset", &Pan::maxOffset);
    fields("potRadius", &Pan::potRadius);
    fields("floatWaveAmplitude", &Pan::floatWaveAmplitude);
    fields("floatWaveSpeed", &Pan::floatWaveSpeed);
    fields("tool", &Pan::tool).Required();
    fields("totalCookTime", &Pan::totalCookTime);
    fields("intervalCookTime", &Pan::intervalCookTime);
    fields("cookLevel1", &Pan::cookLevel1);
    fields("cookLevel2", &Pan::cookLevel2);
    fields("cookLevel1Time", &Pan::cookLevel1Time);
    fields("cookLevel2Time", &Pan::cookLevel2Time);
}

void Pan::OnStart() {
    Drag::OnStart();
    bottomY = (bottomTrans ? *bottomTrans : Object()).Position().y;
    Msg::Add(CookingMsg::BeginCook, this, &Pan::BeginCook);
    Msg::Add(CookingMsg::ClickHomeBtn, this, &Pan::StopCook);
    Msg::Add(CookingMsg::ClickFinishCookBtn, this, &Pan::StopCook);
    Msg::Add(CookingMsg::CondimentUsed, this, &Pan::OnCondimentUsed);
}

std::vector<Ref<IngredientCtrl>> Pan::Ingredients() const {
    std::vector<Ref<IngredientCtrl>> present;
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece) present.push_back(piece);
    }
    return present;
}

void Pan::BeginCook() {
    Msg::Send(CookingMsg::ShowFinishCookBtn);
    InitStirParameters();
    SetIgnoreIngredientCollision(true);
    tool->SetActive(true);
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
        game->StartCookingLoop(potType == PotType::CookingPot ? CookingGameSoundNames::Fire
                                                              : CookingGameSoundNames::Stir_Fry);
    }
}

void Pan::StopCook() {
    isPlayFire = false;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->StopCookingLoop();
    cookRoutine.Stop();
}

void Pan::ChangeColor(Color normalColor, Color fryingColor, Color) {
    const Color tint = potType == PotType::FryingPan ? fryingColor : normalColor;
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        const Ref<MeshRenderer> renderer = piece->Object().GetInChildren<MeshRenderer>();
        if (!renderer) continue;
        // The vegetable's own colours are in its mesh, so the tint multiplies them, its cut faces too.
        renderer->material.tint = tint;
        for (std::optional<Material>& face : renderer->subMeshMaterials) {
            if (face) face->tint = tint;
        }
    }
}

void Pan::AddIngredient(IngredientCtrl& piece) {
    if (std::ranges::find(ingredients, Ref<IngredientCtrl>(&piece)) == ingredients.end())
        ingredients.emplace_back(&piece);
    ScatterOffset(piece);
    if (ingredients.size() == 1) Msg::Send(CookingMsg::PutIngredientToPotSucceed);
}

void Pan::RemoveIngredient(IngredientCtrl& piece) {
    std::erase(ingredients, Ref<IngredientCtrl>(&piece));
    _scatterOffsetLocal.erase(std::abs(InstanceIds::Of(piece.Object())));
}

// A piece keeps its place while it stays: the larger pieces near the middle, the smaller further out.
Vec3 Pan::ScatterOffset(const IngredientCtrl& piece) const {
    const int key = std::abs(InstanceIds::Of(piece.Object()));
    if (key == 0) return Vec3{0};
    if (const auto stored = _scatterOffsetLocal.find(key); stored != _scatterOffsetLocal.end())
        return stored->second;
    const float size = SizeOf(piece);
    float smallest = size, largest = size;
    for (const Ref<IngredientCtrl>& other : Ingredients()) {
        const float otherSize = SizeOf(*other);
        smallest = std::min(smallest, otherSize);
        largest = std::max(largest, otherSize);
    }
    const float t = smallest == largest ? 0 : Clamp01((size - smallest) / (largest - smallest));
    // In 32 bits, as the places were first worked out: the product wraps and the remainder keeps its sign.
    const auto wrapped = [](int a, int b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    };
    const float angle = glm::radians(static_cast<float>(wrapped(key, 37) % 360));
    const float draw = Clamp01(static_cast<float>(wrapped(key, 71) % 100) / 100.f);
    const float spread = 0.4f + 0.6f * draw;
    const float distance = spread * radius * (spreadRatioMax + t * (spreadRatioMin - spreadRatioMax));
    const Vec3 offset{std::cos(angle) * distance, 0, std::sin(angle) * distance};
    _scatterOffsetLocal[key] = offset;
    return offset;
}

Vec3 Pan::GetScatterEndPos(const IngredientCtrl& piece) const {
    if (!potCenter) return Vec3{0};
    Vec3 at = potCenter->ToWorld(ScatterOffset(piece));
    at.y = potCenter->Position().y;
    return at;
}

void Pan::InitStirParameters() {
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        if (piece->rb) {
            piece->rb->isKinematic = true;
            piece->rb->useGravity = false;
        }
        piece->InitStirParameters();
    }
}

void Pan::SetIgnoreIngredientCollision(bool ignore) {
    const std::vector<Ref<IngredientCtrl>> present = Ingredients();
    for (std::size_t i = 0; i < present.size(); ++i) {
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            if (present[i]->_collider && present[j]->_collider)
                present[i]->_collider->IgnoreCollision(*present[j]->_collider, ignore);
        }
    }
}

void Pan::StirIngredients() {
    const std::vector<Ref<IngredientCtrl>> present = Ingredients();
    if (present.empty() || !potCenter) return;
    isStir = true;
    const Vec3 middle = potCenter->Position();
    const float now = static_cast<float>(Time::Now());
    const Quat turn = glm::angleAxis(glm::radians(rotationSpeed * Time::Delta()), kUp);
    for (const Ref<IngredientCtrl>& piece : present) {
        SceneObject& object = piece->Object();
        if (piece->rb) {
            piece->rb->useGravity = false;
            piece->rb->isKinematic = true;
        }
        Vec3 at = middle + turn * (object.Position() - middle);
        object.SetRotation(glm::normalize(turn * object.Rotation()));
        const float id = static_cast<float>(InstanceIds::Of(object));
        at.x += (Noise::Perlin(id * 0.1f, now * 0.5f) - 0.5f) * maxOffset;
        at.z += (Noise::Perlin(id * 0.1f + 10, now * 0.5f) - 0.5f) * maxOffset;
        Vec2 out{at.x - middle.x, at.z - middle.z};
        if (const float length = glm::length(out); length > potRadius && length > 0.00001f) {
            const Vec2 rim = out / length * potRadius;
            out += (rim - out) * Clamp01(Time::Delta() * kPullBackRate);
        }
        const float height =
            std::max(piece->initY, middle.y + std::abs(std::sin(now * kBobRate + id)) * kBobHeight);
        object.SetPosition({middle.x + out.x, height, middle.z + out.y});
    }
}

void Pan::StopStir() {
    isStir = false;
    RecoverIngredientRb();
}

void Pan::RecoverIngredientRb() {
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        if (!piece->rb) continue;
        piece->rb->useGravity = true;
        piece->rb->isKinematic = false;
    }
}

Routine Pan::FloatIngredientRoutine() {
    while (!isStir) {
        if (potCenter) {
            const float now = static_cast<float>(Time::Now());
            for (const Ref<IngredientCtrl>& piece : Ingredients()) {
                SceneObject& object = piece->Object();
                if (piece->rb && !piece->rb->isKinematic) {
                    piece->rb->isKinematic = true;
                    piece->rb->useGravity = false;
                }
                const Vec3 place = potCenter->ToWorld(ScatterOffset(*piece));
                const float id = static_cast<float>(InstanceIds::Of(object));
                const float y = object.Position().y;
                float height =
                    y +
                    (surfaceY - 0.05f + std::sin(now * floatWaveSpeed + id) * floatWaveAmplitude - y) * 0.05f;
                if (height < bottomY) height = bottomY + 0.01f;
                const Vec3 target{place.x, height, place.z};
                object.SetPosition(object.Position() +
                                   (target - object.Position()) * Clamp01(Time::Delta() * kFloatFollowRate));
            }
        }
        co_await NextFrame{};
    }
}

}  // namespace mibbo::games::cooking
