/*
 * Supplies the parts from which the character's controllers are built. TrackTouch sorts the first
 * finger's phases into taps and drags and hands them to virtual hooks, while Steer turns a screen
 * direction into a step on the walkable mesh. Teleports start with StandStill, which switches the
 * agent off, and a far one then runs VanishTo and the reappearance as timed routines. Copies of
 * teleportTicket mark those routines as running, which IsTeleporting reads across the controllers
 * on the object.
 */
#include "characters/movement/player_controller.h"

#include "characters/character_names.h"
#include "characters/movement/player_movement.h"
#include "characters/movement/player_vfx.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/walk_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "rooms/cameras/viewport_boundary_limiter.h"
#include "rooms/portals/portal.h"
#include "shell/common/common_sound_names.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::characters {
namespace {

Vec3 Level(Vec3 direction) {
    // Dropping the height keeps steering on the ground plane, however steeply the camera looks
    // down.
    return Normalized(Vec3{direction.x, 0, direction.z});
}

void PlayCommonSound(std::string_view name) {
    if (const auto sounds = framework::OrvSoundManager::Instance()) sounds->PlayCommonSound(name);
}

}  // namespace

void PlayerController::Describe(Fields<PlayerController>& fields) {
    fields("movementEnabled", &PlayerController::movementEnabled);
    fields("moveSpeed", &PlayerController::moveSpeed);
    fields("rotationSpeed", &PlayerController::rotationSpeed);
    fields("dragSensitivity", &PlayerController::dragSensitivity);
    fields("stopDistance", &PlayerController::stopDistance);
    fields("mainCamera", &PlayerController::mainCamera);
    fields("anim", &PlayerController::anim).Required();
    fields("footAnim", &PlayerController::footAnim);
    fields("limiter", &PlayerController::limiter);
    fields("playerVFX", &PlayerController::playerVFX);
    fields.Call("EnableAgent", &PlayerController::EnableAgent);
}

void PlayerController::OnCreate() {
    agent = Object().Get<WalkAgent>();
}

void PlayerController::OnStart() {
    if (!mainCamera) mainCamera = Camera::Main();
}

void PlayerController::SetUpAgent() const {
    // The agent must not turn the character itself, because TurnTowards does so and the two would
    // compete.
    agent->turnDegreesPerSecond = 0;
    agent->speed = moveSpeed;
    agent->stoppingDistance = stopDistance;
}

void PlayerController::EnableAgent(bool enable) {
    if (!agent) return;
    if (!enable) agent->ResetPath();
    agent->SetEnabled(enable);
}

bool PlayerController::IsHeldByProp() const {
    return agent && !agent->IsEnabled();
}

bool PlayerController::IsPlayerIdle() const {
    const PlayerController* subject = IdleSubject();
    if (!subject || subject->IsBusy()) return false;
    // A character without an animator counts as idle, and the small margin lets a speed that is
    // not quite zero pass.
    return !subject->anim || subject->anim->GetFloat(ANIM_SPEED) <= 0.01f;
}

bool PlayerController::ToggleEmotionUI(const Touch& touch) const {
    return std::ranges::any_of(Physics::RaycastAll(mainCamera->ScreenToRay(touch.position)),
                               [](const RayHit& hit) { return hit.Object().Tag() == kPlayerTag; });
}

bool PlayerController::CheckRotaionWay() const {
    const Vec3 toCamera = Normalized(mainCamera->Object().Position() - Object().Position());
    // A dot product of 0.5 is an angle of 60 degrees. Facing 45 degrees away from the camera gives
    // about 0.71 and passes; 70 degrees gives about 0.34 and fails. Height counts too, as neither
    // vector is levelled.
    if (glm::dot(Object().Forward(), toCamera) > 0.5f) return true;
    Log::Info("Player is NOT facing camera. UI will NOT show.");
    return false;
}

void PlayerController::PlaceAtSpawnPortal() {
    const auto transitions = shell::TransitionManager::Instance();
    if (!transitions) return;
    constexpr std::string_view kJoint = "To";
    const std::string& key = transitions->spawnId;
    const size_t joint = key.find(kJoint);
    // The joint must occur exactly once, or the split would be ambiguous. "HallToKitchen" gives
    // "Hall" and "Kitchen", but "TownToHall" holds it at 0 and at 4 and is refused.
    if (joint == std::string::npos || joint != key.rfind(kJoint)) return;
    const std::string from = key.substr(0, joint);
    const std::string to = key.substr(joint + kJoint.size());

    const auto portals = Scenes::FindAll<rooms::Portal>();
    const auto portal = std::ranges::find_if(portals, [&](const auto& candidate) {
        // The names may stand in either order, so a portal keyed "KitchenToHall" also serves the
        // spawn key "HallToKitchen". The first match wins.
        return candidate->sceneSpawnId.find(from) != std::string::npos &&
               candidate->sceneSpawnId.find(to) != std::string::npos;
    });
    const Ref<SceneObject> player = Scenes::Find(kPlayerName);
    if (portal == portals.end() || !player) return;
    player->SetPose((*portal)->Object().Position(), (*portal)->Object().Rotation());
    if (const auto movement = player->Get<PlayerMovement>()) movement->movementEnabled = true;
}

void PlayerController::TrackTouch() {
    if (Input::TouchCount() == 0) return;
    const Touch& touch = Input::GetTouch(0);
    if (touch.phase == TouchPhase::Began) {
        touchStartPos = touchCurrentPos = touch.position;
        touchBegin = true;
        isDragging = false;
    } else if (touch.phase == TouchPhase::Moved) {
        touchCurrentPos = touch.position;
        // Up to 20 pixels of movement still count as a tap. Once past that, isDragging stays set
        // even if the finger comes back.
        if (glm::distance(touchStartPos, touchCurrentPos) <= kDragPixels) return;
        isDragging = true;
        OnDragged();
    } else if (touch.phase == TouchPhase::Ended) {
        // The flag is cleared as it is read, so the end of a drag never goes on to count as a tap.
        if (std::exchange(isDragging, false)) {
            PlayFootMarkerHere();
        } else if (touchBegin && glm::distance(touchStartPos, touchCurrentPos) < kDragPixels) {
            touchBegin = false;
            OnTap(touch);
        }
    }
}

void PlayerController::ForgetLiftedFinger() {
    if (Input::TouchCount() == 0 && std::exchange(isDragging, false)) SetAnimatorSpeed(0);
}

void PlayerController::Steer(Vec2 direction) {
    const SceneObject& view = mainCamera->Object();
    const Vec3 heading = Normalized(Level(view.Forward()) * direction.y + Level(view.Right()) * direction.x);
    // At the default speed of 5 and sensitivity of 1, a frame of 0.02 seconds gives a step of 0.1.
    const Vec3 step = heading * moveSpeed * dragSensitivity * Time::Delta();
    // A step that would end away from the mesh is dropped whole: no movement, turn or change of
    // animation speed.
    if (!Navigation::Sample(Object().Position() + step, NAV_TOUCH_DISTANCE)) return;

    // VanishTo switches the limiter off, and the first accepted step after it switches it on
    // again.
    EnableLimit(true);
    agent->Move(step);
    // A zero heading has no direction to look in, so the present rotation is kept.
    if (heading != Vec3{0}) TurnTowards(heading);
    SetAnimatorSpeed(moveSpeed);
}

void PlayerController::TurnTowards(Vec3 direction) const {
    // Each frame covers a share of the turn that is left: with speed 10 and 0.02 seconds, a fifth.
    // The turn therefore slows as it nears its end.
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(direction), rotationSpeed * Time::Delta()));
}

void PlayerController::SetAnimatorSpeed(float speed) const {
    if (anim) anim->SetFloat(ANIM_SPEED, speed);
}

void PlayerController::EnableLimit(bool on) const {
    if (limiter) limiter->enableLimit = on;
}

void PlayerController::PlayFootMarker(Vec3 point) const {
    if (!footAnim) return;
    SceneObject& marker = footAnim->Object();
    // Under a moving parent the marker would be carried along instead of staying at the point.
    marker.SetParent(nullptr);
    marker.SetPosition(point);
    marker.SetActive(true);
    footAnim->Restart();
}

void PlayerController::PlayFootMarkerHere() const {
    if (const auto here = Navigation::Sample(Object().Position(), NAV_TOUCH_DISTANCE)) PlayFootMarker(*here);
}

bool PlayerController::IsTeleporting() const {
    return std::ranges::any_of(Object().GetAll<PlayerController>(), [](const auto& controller) {
        // The member itself accounts for one use, so a count above 1 means that a routine holds a
        // copy. Each controller on the object has its own ticket, hence the search through them
        // all.
        return controller->teleportTicket.use_count() > 1;
    });
}

void PlayerController::StandStill() {
    EnableAgent(false);
    isMovingToPoint = false;
    SetAnimatorSpeed(0);
}

bool PlayerController::IsNear(Vec3 position) const {
    return glm::distance(Object().Position(), position) < TELEPORT_ANIM_RANGE;
}

void PlayerController::TeleportAndCallback(Vec3 position, Quat rotation, std::function<void()> callback) {
    StandStill();
    BeforeTeleport();
    if (!IsNear(position)) {
        StartRoutine(Teleport(position, rotation, std::move(callback)));
        return;
    }
    Object().SetPose(position, rotation);
    if (callback) callback();
}

Routine PlayerController::Teleport(Vec3 position, Quat rotation, std::function<void()> callback) {
    // This copy spans both halves of the show; the one in VanishTo ends with the first half.
    auto ticket = teleportTicket;
    co_await VanishTo(position, rotation);
    co_await Seconds{TELEPORT_ANIM_DISAPPEAR_TIME};

    PlayCommonSound(shell::CommonSoundNames::TeleportDisappear);
    anim->Object().SetActive(true);
    if (playerVFX) playerVFX->PlayTeleportOut();
    anim->Play(ANIM_TELEPORT, TELEPORT_ANIM_TIME_SECOND);
    co_await Seconds{TELEPORT_ANIM_TIME_SECOND};
    // Let go before the callback, so that the callback no longer finds this teleport running.
    ticket.reset();
    if (callback) callback();
}

Routine PlayerController::VanishTo(Vec3 position, Quat rotation) {
    // Needed here as well, because a derived controller can await this half without Teleport.
    // Being a local, it is released even if the routine is stopped.
    const auto ticket = teleportTicket;
    EnableLimit(false);
    anim->PlayFromStart(ANIM_TELEPORT);
    co_await Seconds{TELEPORT_APPEAR_SOUND_TIME};

    PlayCommonSound(shell::CommonSoundNames::TeleportAppear);
    // The sound came at 0.3 seconds, so about 0.186 remain of the first 0.486.
    co_await Seconds{TELEPORT_ANIM_TIME_FIRST - TELEPORT_APPEAR_SOUND_TIME};

    if (playerVFX) playerVFX->PlayTeleportIn();
    anim->Object().SetActive(false);
    co_await Seconds{TELEPORT_ANIM_TIME_FIRST};
    // The move comes after the model is hidden, so the jump itself is not seen.
    Object().SetPose(position, rotation);
}

}  // namespace mibbo::characters
