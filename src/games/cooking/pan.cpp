/*
 * Holds the pieces in a cooking vessel, gives each a lasting place, stirs or floats them, and
 * pours them into a container. AddIngredient fills the list that tinting, stirring, floating and
 * pouring all work from, and BeginCook readies bodies and collisions for the stirring. While the
 * vessel is dragged, it looks for a container below the spout; PourIngredientsWhenDrag then
 * launches the pieces in groups, and a routine for each piece hands it over. The two kinds of
 * routine share inFlight and completedCount, while isStir ends the floating.
 */
#include "games/cooking/pan.h"

#include "engine/animation/tweens.h"
#include "engine/core/noise.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/instance_ids.h"
#include "framework/messages/msg.h"
#include "games/cooking/container_ctrl.h"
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
    fields("tablePos", &Pan::tablePos).Required();
    fields("table_right_pos", &Pan::table_right_pos).Required();
    fields("pourPos", &Pan::pourPos).Required();
    fields("pourIngredientPos", &Pan::pourIngredientPos).Required();
}

void Pan::OnStart() {
    Drag::OnStart();
    bottomY = (bottomTrans ? *bottomTrans : Object()).Position().y;
    Msg::Add(CookingMsg::BeginCook, this, &Pan::BeginCook);
    Msg::Add(CookingMsg::ClickHomeBtn, this, &Pan::StopCook);
    Msg::Add(CookingMsg::ClickFinishCookBtn, this, &Pan::StopCook);
    Msg::Add(CookingMsg::CondimentUsed, this, &Pan::OnCondimentUsed);
}

// Pieces can be destroyed elsewhere and leave empty references in the list, which this leaves out.
// The result is a copy, so a caller may change the list while walking through it.
std::vector<Ref<IngredientCtrl>> Pan::Ingredients() const {
    std::vector<Ref<IngredientCtrl>> present;
    for (const Ref<IngredientCtrl>& piece : ingredients) {
        if (piece) present.push_back(piece);
    }
    return present;
}

void Pan::BeginCook() {
    Msg::Send(CookingMsg::ShowFinishCookBtn);
    // Resting heights are recorded before the tool is switched on. This step and the next reach
    // only the pieces that are in the vessel now.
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
    // The frying pan takes the second colour, any other vessel the first.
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
    // Called for what it stores: the piece's place is settled as it goes in.
    ScatterOffset(piece);
    // Sent whenever the list holds one entry after the call, so adding the same sole piece again
    // sends it again.
    if (ingredients.size() == 1) Msg::Send(CookingMsg::PutIngredientToPotSucceed);
}

void Pan::RemoveIngredient(IngredientCtrl& piece) {
    std::erase(ingredients, Ref<IngredientCtrl>(&piece));
    // The key must be formed just as in ScatterOffset, or the stored place would stay behind.
    _scatterOffsetLocal.erase(std::abs(InstanceIds::Of(piece.Object())));
}

// A piece keeps its place while it stays: the larger pieces near the middle, the smaller further out.
Vec3 Pan::ScatterOffset(const IngredientCtrl& piece) const {
    const int key = std::abs(InstanceIds::Of(piece.Object()));
    if (key == 0) return Vec3{0};
    if (const auto stored = _scatterOffsetLocal.find(key); stored != _scatterOffsetLocal.end())
        return stored->second;
    const float size = SizeOf(piece);
    // Starting from the piece's own size makes this work for a piece that is not in the list yet,
    // as when RollOffBoard asks for its landing place.
    float smallest = size, largest = size;
    for (const Ref<IngredientCtrl>& other : Ingredients()) {
        const float otherSize = SizeOf(*other);
        smallest = std::min(smallest, otherSize);
        largest = std::max(largest, otherSize);
    }
    // Sizes 1, 2 and 3 give 0, 0.5 and 1. When all are equal the division would be 0 by 0, so t is
    // set to 0, which means the outer ratio.
    const float t = smallest == largest ? 0 : Clamp01((size - smallest) / (largest - smallest));
    // In 32 bits, as the places were first worked out: the product wraps and the remainder keeps its sign.
    const auto wrapped = [](int a, int b) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
    };
    // A key of 123 gives 4551, and so 231 degrees. A product that wrapped below zero gives a
    // negative angle, which is still a valid direction.
    const float angle = glm::radians(static_cast<float>(wrapped(key, 37) % 360));
    // For key 123 the product 8733 leaves 33, so draw is 0.33 and spread about 0.6. A negative
    // remainder is clamped to 0 and gives the smallest spread, 0.4.
    const float draw = Clamp01(static_cast<float>(wrapped(key, 71) % 100) / 100.f);
    const float spread = 0.4f + 0.6f * draw;
    // With ratios of 0.2 and 0.8, the largest piece gets 0.2, the smallest 0.8 and one halfway
    // 0.5, each times spread and radius.
    const float distance = spread * radius * (spreadRatioMax + t * (spreadRatioMin - spreadRatioMax));
    const Vec3 offset{std::cos(angle) * distance, 0, std::sin(angle) * distance};
    // Kept from now on, so later arrivals, which change the smallest and largest size, do not move
    // this piece.
    _scatterOffsetLocal[key] = offset;
    return offset;
}

Vec3 Pan::GetScatterEndPos(const IngredientCtrl& piece) const {
    if (!potCenter) return Vec3{0};
    // The offset turns with the vessel, but the height is taken from the centre, so a tilt does
    // not raise or lower the place.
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
        // Starting at i + 1 visits each pair once: four pieces make six pairs.
        for (std::size_t j = i + 1; j < present.size(); ++j) {
            if (present[i]->_collider && present[j]->_collider)
                present[i]->_collider->IgnoreCollision(*present[j]->_collider, ignore);
        }
    }
}

// One frame's worth of stirring, scaled by the frame time, so it has to be called every frame
// while the stirring lasts. At a rotationSpeed of 90 and a frame of 0.02 seconds the pieces turn
// by 1.8 degrees.
void Pan::StirIngredients() {
    const std::vector<Ref<IngredientCtrl>> present = Ingredients();
    if (present.empty() || !potCenter) return;
    isStir = true;
    const Vec3 middle = potCenter->Position();
    const float now = static_cast<float>(Time::Now());
    const Quat turn = glm::angleAxis(glm::radians(rotationSpeed * Time::Delta()), kUp);
    for (const Ref<IngredientCtrl>& piece : present) {
        SceneObject& object = piece->Object();
        // Repeated on each call because a piece may have joined since BeginCook, and RollOffBoard
        // leaves its body non-kinematic.
        if (piece->rb) {
            piece->rb->useGravity = false;
            piece->rb->isKinematic = true;
        }
        Vec3 at = middle + turn * (object.Position() - middle);
        object.SetRotation(glm::normalize(turn * object.Rotation()));
        const float id = static_cast<float>(InstanceIds::Of(object));
        // The id gives each piece its own track through the noise, and the added 10 keeps z from
        // wavering in step with x. Taking off 0.5 lets the push go either way.
        at.x += (Noise::Perlin(id * 0.1f, now * 0.5f) - 0.5f) * maxOffset;
        at.z += (Noise::Perlin(id * 0.1f + 10, now * 0.5f) - 0.5f) * maxOffset;
        Vec2 out{at.x - middle.x, at.z - middle.z};
        // A piece outside the rim is drawn back gradually: at distance 1.2 with a potRadius of 1
        // and a frame of 0.02 seconds, it covers a tenth of the excess and lands at 1.18. The
        // second test keeps the division away from zero.
        if (const float length = glm::length(out); length > potRadius && length > 0.00001f) {
            const Vec2 rim = out / length * potRadius;
            out += (rim - out) * Clamp01(Time::Delta() * kPullBackRate);
        }
        // The bob runs from 0 to 0.15 above the centre, but the piece does not sink below its
        // recorded height. With initY at 1.0 and the centre at 0.9, it moves between 1.0 and 1.05.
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
    // Stirring ends this routine for good; once StopStir has cleared the flag, floating has to be
    // started anew.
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
                // Two easings follow each other. From y 1.0 with the wave at 1.2, height becomes
                // 1.01, and a frame of 0.02 seconds then moves the piece 16 percent of the way
                // there. The slow rise comes from the first, while x and z feel only the second.
                float height =
                    y +
                    (surfaceY - 0.05f + std::sin(now * floatWaveSpeed + id) * floatWaveAmplitude - y) * 0.05f;
                // Keeps the aim just above the bottom, even when the surface lies lower.
                if (height < bottomY) height = bottomY + 0.01f;
                const Vec3 target{place.x, height, place.z};
                object.SetPosition(object.Position() +
                                   (target - object.Position()) * Clamp01(Time::Delta() * kFloatFollowRate));
            }
        }
        co_await NextFrame{};
    }
}

Quat Pan::LevelRotation() const {
    return FromEuler(potType == PotType::CookingPot ? Vec3{0} : Vec3{0, 90, 0});
}

void Pan::InitPour() {
    if (_collider) _collider->SetEnabled(true);
    enableZMaxConstraint = true;
    canDrag = true;
    if (rb) rb->freezePosition.x = true;
    Object().SetRotation(LevelRotation());
}

void Pan::PourStopGuide() {
    // Stops the launching of further groups only. Pieces already on their way run in routines of
    // their own and still land.
    pourIngredientRoutine.Stop();
    StopPourSound();
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
        if (potType == PotType::FryingPan) game->CheckGuide(CookingStep::PourIngredient_FryingPan);
        if (potType == PotType::CookingPot) game->CheckGuide(CookingStep::PourIngredient_CookingPot);
    }
    Tween::KillAll(&Object());
}

void Pan::HandleEndDrag() {
    // This must come first, because it kills the vessel's tweens and would otherwise end the turn
    // back to level that PanBackOnTrack starts.
    PourStopGuide();
    PanBackOnTrack();
}

void Pan::PanBackOnTrack() {
    Tweens::Rotate(&Object(), LevelRotation(), 0.2f);
    // The end of pouring is noticed here, when the vessel comes level with nothing left in it.
    if (Ingredients().empty()) Msg::Send(CookingMsg::OnFinishPourIngredient);
}

Ref<ContainerCtrl> Pan::ContainerBelowSpout() const {
    std::vector<RayHit> hits = Physics::RaycastAll({pourIngredientPos->Position(), -kUp}, 5);
    // Sorted so that the nearest container wins; hits that belong to no container are passed over.
    std::ranges::sort(hits, {}, &RayHit::distance);
    for (const RayHit& hit : hits) {
        if (const Ref<ContainerCtrl> container = hit.Object().GetInParents<ContainerCtrl>()) return container;
    }
    return nullptr;
}

void Pan::HandleDragging() {
    // Ray casts are spaced out in time, as dragging can call this far more often than the answer
    // changes.
    if (Time::Now() - lastRaycastTime < RAYCAST_INTERVAL) return;
    lastRaycastTime = Time::Now();
    if (!ContainerBelowSpout()) {
        StopPourIngredient();
    } else if (!pourIngredientRoutine.IsRunning()) {
        pourIngredientRoutine = StartRoutine(PourIngredientsWhenDrag());
    }
}

void Pan::StopPourIngredient() {
    pourIngredientRoutine.Stop();
    StopPourSound();
    PanBackOnTrack();
}

std::vector<std::vector<Ref<IngredientCtrl>>> Pan::CreatePourGroups(
    const std::vector<Ref<IngredientCtrl>>& sortedIngredients, int defaultGroupCount) {
    std::vector<std::vector<Ref<IngredientCtrl>>> groups;
    const int count = static_cast<int>(sortedIngredients.size());
    // Seven pieces for three groups give a size of 3, and so groups of 3, 3 and 1; four give 2 and
    // 2. Up to the group count each piece goes alone. The max guards against dividing by zero.
    const int size = count <= defaultGroupCount
                         ? 1
                         : (count + std::max(defaultGroupCount, 1) - 1) / std::max(defaultGroupCount, 1);
    for (int first = 0; first < count; first += size) {
        std::vector<Ref<IngredientCtrl>> group;
        for (int index = first; index < std::min(count, first + size); ++index) {
            if (sortedIngredients[index]) group.push_back(sortedIngredients[index]);
        }
        if (!group.empty()) groups.push_back(std::move(group));
    }
    return groups;
}

Routine Pan::PourIngredientsWhenDrag() {
    std::erase_if(inFlight, [](const Ref<IngredientCtrl>& piece) { return !piece; });
    std::vector<Ref<IngredientCtrl>> waiting;
    // A piece stays in the list until it lands, so after an interrupted pour those still in the
    // air must be left out, or they would be launched twice.
    for (const Ref<IngredientCtrl>& piece : Ingredients()) {
        if (std::ranges::find(inFlight, piece) == inFlight.end()) waiting.push_back(piece);
    }
    if (waiting.empty()) {
        PanBackOnTrack();
        co_return;
    }
    const Ref<ContainerCtrl> container = ContainerBelowSpout();
    if (!container) {
        PanBackOnTrack();
        co_return;
    }
    Tweens::Rotate(&Object(), pourPos->Rotation(), 0.2f);
    // Waits for the tilt to finish before anything leaves the spout.
    co_await Seconds{0.2f};
    if (potType == PotType::CookingPot) container->RisingWater();
    if (!isPourAudioPlaying) {
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) {
            game->StartCookingLoop(potType == PotType::CookingPot ? CookingGameSoundNames::Plate_Fried
                                                                  : CookingGameSoundNames::Plate_Stew);
            // Set only when a loop was really started, so StopPourSound later stops no sound but
            // the one begun here.
            isPourAudioPlaying = true;
        }
    }
    const Vec3 landing = container->center->Position() + kUp * 0.05f;
    const Vec3 spout = pourIngredientPos->Position();
    // The pieces nearest the spout leave first, and those equally near keep their order.
    std::ranges::stable_sort(waiting, {}, [&](const Ref<IngredientCtrl>& piece) {
        return glm::distance(piece->Object().Position(), spout);
    });
    completedCount = 0;
    const int total = static_cast<int>(waiting.size());
    for (const std::vector<Ref<IngredientCtrl>>& group : CreatePourGroups(waiting, 3)) {
        // The count runs on across groups: sizes 3, 3 and 1 wait for 3, 6 and 7. Each group has to
        // land before the next sets out.
        const int target = completedCount + static_cast<int>(group.size());
        for (const Ref<IngredientCtrl>& piece : group) {
            inFlight.push_back(piece);
            StartRoutine(PourSingleIngredientAndCount(piece, landing, container));
        }
        co_await Until{[this, target] { return completedCount >= target; }};
        if (completedCount < total) co_await Seconds{0.1f};
    }
    co_await Until{[this, total] { return completedCount >= total; }};
    StopPourSound();
}

Routine Pan::PourSingleIngredientAndCount(Ref<IngredientCtrl> piece, Vec3 landing,
                                          Ref<ContainerCtrl> container) {
    // Every way out of this routine adds to completedCount, since the launching routine would
    // otherwise wait for this piece without end.
    if (!piece || !container) {
        ++completedCount;
        co_return;
    }
    SceneObject& object = piece->Object();
    // The body would compete with the tweens for the piece. The frame's wait lets its removal take
    // effect well before a new one is added after landing.
    if (piece->rb) {
        piece->rb->Destroy();
        piece->rb = nullptr;
        co_await NextFrame{};
    }
    // The hop out of the spout: a little lift and turn, a pause, and a jump into the dish.
    Random& random = Random::Game();
    Tween::KillAll(&object);
    const Vec3 spout = pourIngredientPos->Position();
    const Quat start = object.Rotation();
    const Vec3 lift{random.Range(-0.018f, 0.018f), random.Range(-0.012f, 0.012f),
                    random.Range(-0.018f, 0.018f)};
    const float liftSeconds = random.Range(0.14f, 0.2f);
    const Vec3 turn{random.Range(-12.f, 12.f), random.Range(-16.f, 16.f), random.Range(-10.f, 10.f)};
    const Vec3 land = landing + Vec3{random.Range(-0.014f, 0.014f), 0, random.Range(-0.014f, 0.014f)};
    const float hop = random.Range(0.12f, 0.18f);
    const float jumpSeconds = random.Range(0.2f, 0.26f);
    // The landing turn builds on the first one, so about x the piece ends up to 32 degrees from
    // its start, 12 from the lift and 20 from the jump.
    const Quat landed = start * FromEuler(turn + Vec3{random.Range(-20.f, 20.f), random.Range(-24.f, 24.f),
                                                      random.Range(-18.f, 18.f)});
    object.SetPosition(spout);
    // Each Join runs alongside the step appended before it. Lift, pause and jump together take
    // between 0.38 and 0.53 seconds.
    const Tween flight =
        Tween::Sequence(&object)
            .Append(Tweens::Move(&object, spout + lift, liftSeconds).SetEase(Ease::InOutSine))
            .Join(Tweens::Rotate(&object, start * FromEuler(turn), liftSeconds).SetEase(Ease::InOutSine))
            .AppendInterval(random.Range(0.04f, 0.07f))
            .Append(Tweens::Jump(&object, land, hop, 1, jumpSeconds).SetEase(Ease::InQuad))
            .Join(Tweens::Rotate(&object, landed, jumpSeconds).SetEase(Ease::InOutSine));
    co_await flight;
    // Either may have been destroyed during the flight, so both are checked again before use.
    if (!piece || !container) {
        ++completedCount;
        co_return;
    }
    object.SetPose(land, landed);
    object.SetParent(container->ingredientParent.Get());
    // The pieces spread wider as the dish fills: up to 0.15 from the centre when it is empty,
    // 0.175 with four in it, and 0.2 from eight on.
    const float crowd = Clamp01(static_cast<float>(container->Ingredients().size()) / 8.f);
    const float angle = glm::radians(random.Range(0.f, 360.f));
    // The square root spreads the pieces evenly over the disc; a plain draw would crowd them in
    // the middle.
    const float distance = std::sqrt(random.Range(0.f, 1.f)) * (0.15f + 0.05f * crowd);
    const Vec3 rest = container->center->Position() +
                      Vec3{std::cos(angle) * distance, random.Range(0.f, 0.05f), std::sin(angle) * distance};
    Tweens::Move(&object, rest, 0.3f).SetEase(Ease::OutQuad);
    // The piece joins the container before it leaves this vessel, with no wait between, so no
    // other routine finds it in neither. Only after the removal can PanBackOnTrack see the vessel
    // as empty.
    container->AddIngredient(*piece);
    RemoveIngredient(*piece);
    std::erase(inFlight, piece);
    piece->rb = &object.Add<RigidBody>();
    // The tilted vessel is still close by, and its colliders could knock the piece out of the
    // dish.
    if (piece->_collider) {
        for (const Ref<Collider>& own : Object().GetAllInChildren<Collider>())
            own->IgnoreCollision(*piece->_collider);
    }
    // Started on the container, not on this vessel, which PourFinish switches off.
    container->StartRoutine(KeepIn(piece, container));
    ++completedCount;
}

Routine Pan::KeepIn(Ref<IngredientCtrl> piece, Ref<ContainerCtrl> container) {
    co_await Seconds{1};
    if (!piece || !container) co_return;
    // After a second to settle, only the horizontal distance counts: an offset of (0.3, -2, 0.4)
    // is 0.5 away. A piece beyond this vessel's potRadius has missed the dish and is removed.
    const Vec3 away = piece->Object().Position() - container->center->Position();
    if (glm::length(Vec2{away.x, away.z}) > potRadius) {
        container->RemoveIngredient(*piece);
        piece->Object().Destroy();
    }
}

void Pan::StopPourSound() {
    // The cooking loop is shared with BeginCook, so it is stopped only if pouring started it.
    if (!isPourAudioPlaying) return;
    isPourAudioPlaying = false;
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->StopCookingLoop();
}

Routine Pan::PourFinish() {
    canDrag = false;
    Tweens::Move(&Object(), table_right_pos->Position(), 1.5f).OnComplete([this] {
        Object().SetActive(false);
    });
    // Returns half a second before the slide ends, so whoever waits on this goes on while the
    // vessel is still moving and active.
    co_await Seconds{1};
}

}  // namespace mibbo::games::cooking
