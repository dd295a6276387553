#include "rooms/cameras/fade_object_blocking_object.h"

#include "characters/movement/player_movement.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"

namespace mibbo::rooms {
namespace {

constexpr std::size_t kMostHits = 10;

bool Holds(const std::vector<Ref<FadingObject>>& objects, const FadingObject& wanted) {
    return std::ranges::any_of(objects, [&](const Ref<FadingObject>& object) { return *object == wanted; });
}

}  // namespace

void FadeObjectBlockingObject::Describe(Fields<FadeObjectBlockingObject>& fields) {
    fields("LayerMask", &FadeObjectBlockingObject::LayerMask);
    fields("Player", &FadeObjectBlockingObject::Player);
    fields("FadedAlpha", &FadeObjectBlockingObject::FadedAlpha);
    fields("ChecksPerSecond", &FadeObjectBlockingObject::ChecksPerSecond);
    fields("FadeFPS", &FadeObjectBlockingObject::FadeFPS);
    fields("FadeSpeed", &FadeObjectBlockingObject::FadeSpeed);
    fields("TargetPositionOffset", &FadeObjectBlockingObject::TargetPositionOffset);
}
MIBBO_REGISTER(FadeObjectBlockingObject);

void FadeObjectBlockingObject::OnStart() {
    mainCamera = Camera::Main();
    StartRoutine(CheckForObjectsForMainCamera());
}

Routine FadeObjectBlockingObject::CheckForObjectsForMainCamera() {
    while (true) {
        std::erase(ObjectsBlockingView, Ref<FadingObject>());
        const std::vector<Ref<FadingObject>> blockers = FindBlockers();
        for (const Ref<FadingObject>& object : blockers) {
            if (!Holds(ObjectsBlockingView, *object)) FadeObjectOut(object);
        }
        for (const Ref<FadingObject>& object : std::vector(ObjectsBlockingView)) {
            if (!Holds(blockers, *object)) FadeObjectIn(object);
        }
        co_await Seconds(1 / ChecksPerSecond);
    }
}

std::vector<Ref<FadingObject>> FadeObjectBlockingObject::FindBlockers() {
    if (const auto movement = Scenes::Find<characters::PlayerMovement>()) Player = movement->Object();
    if (!Player || !mainCamera) return {};

    const Vec3 eye = mainCamera->Object().Position();
    const Vec3 sight = Player->Position() + TargetPositionOffset - eye;
    auto hits = Physics::RaycastAll({eye, Normalized(sight)}, glm::length(sight), {.layers = LayerMask});
    hits.resize(std::min(hits.size(), kMostHits));

    std::vector<Ref<FadingObject>> blockers;
    for (const RayHit& hit : hits) {
        if (const auto object = hit.Object().Get<FadingObject>()) blockers.push_back(object);
    }
    return blockers;
}

void FadeObjectBlockingObject::FadeObjectOut(const Ref<FadingObject>& object) {
    ObjectsBlockingView.push_back(object);
    // What is fainter than that already stays so.
    ReplaceFade(object, object->InitialAlpha, std::min(FadedAlpha, object->InitialAlpha));
}

void FadeObjectBlockingObject::FadeObjectIn(const Ref<FadingObject>& object) {
    std::erase(ObjectsBlockingView, object);
    ReplaceFade(object, std::min(FadedAlpha, object->InitialAlpha), object->InitialAlpha);
}

void FadeObjectBlockingObject::ReplaceFade(const Ref<FadingObject>& object, float fromAlpha, float toAlpha) {
    std::erase_if(RunningFades, [&](const RunningFade& fade) {
        if (fade.object && *fade.object == *object) fade.routine.Stop();
        return !fade.routine.IsRunning();
    });
    RunningFades.push_back({object, StartRoutine(Fade(object, fromAlpha, toAlpha))});
}

Routine FadeObjectBlockingObject::Fade(Ref<FadingObject> object, float fromAlpha, float toAlpha) const {
    const double stepSeconds = 1.0 / FadeFPS;
    for (int step = 1; object; ++step) {
        const float progress = static_cast<float>(FadeSpeed * stepSeconds * step);
        object->SetAlpha(Lerp(fromAlpha, toAlpha, progress));
        if (progress >= 1) break;
        co_await Seconds(stepSeconds);
    }
}

}  // namespace mibbo::rooms
