/*
 * A touch on a hallway prop becomes a sound chosen by the object's name, an animator trigger and a
 * reset of the room's hint timer. The simple kind replays one clip, while the multi kind
 * alternates between two triggers by its `step`. Both use the hallway's managers without a null
 * check, so they belong in a scene that has them. Renaming an object can silence it or change what
 * it does.
 */
#include "rooms/hallway/hallway_touchables.h"

#include "rooms/hallway/hallway_sound_data.h"
#include "rooms/hallway/simple_sound_control.h"
#include "rooms/hints/lead_animation_managers.h"
#include "rooms/portals/leave_room.h"
#include "rooms/scenes/room_scene_managers.h"
#include "shell/common/common_utilities.h"
#include "shell/title/app_initializer.h"

namespace mibbo::rooms {
namespace {

namespace CommonUtilities = shell::CommonUtilities;

void Play(std::string_view soundName) {
    HallwaySceneManager::I()->PlaySound(soundName);
}

// Matches anywhere in the name, so numbered or suffixed frames count.
// "pr_hallway_drawers_photoframe" does not, as "drawers_" breaks up the text.
bool IsPhotoFrame(const std::string& name) {
    return name.find("pr_hallway_photoframe") != std::string::npos;
}

bool IsCameraFrame(const std::string& name) {
    return IsPhotoFrame(name) && name.find("CAMERA") != std::string::npos;
}

void OpenFaceCamera() {
    // A late tap is not heard: it would lead nowhere.
    if (IsLeaving()) return;
    Play(HallwaySoundData::ITEM_BUTTON_SE);
    LeaveForCamera();
}

}  // namespace

void HallwaySimpleTouchableSystem::Describe(Fields<HallwaySimpleTouchableSystem>& fields) {
    fields("animator", &HallwaySimpleTouchableSystem::animator).Required();
}
MIBBO_REGISTER(HallwaySimpleTouchableSystem);

void HallwaySimpleTouchableSystem::OnTouch(Vec3) {
    if (CommonUtilities::IsPointerOverUI()) return;
    PlayOwnSound();
    // The rebind comes before the trigger, so a touch during the clip starts it over.
    animator->Rebind();
    animator->SetTrigger(AnimationTrigger);
    HallwayLeadAnimationManager::I()->InitializeLeadTimer();
}

void HallwaySimpleTouchableSystem::PlayOwnSound() const {
    const std::string& name = Object().Name();
    // This name also passes `IsPhotoFrame`, so it must be tested first to keep its own sound.
    if (name == "pr_hallway_photoframe_big") return Play(HallwaySoundData::BIGFRAME);
    if (name == "pr_hallway_plants_v02") return Play(HallwaySoundData::HALLWAYPOT_SET);
    if (IsPhotoFrame(name)) return Play(HallwaySoundData::PICTURECHANGE_SE);
    if (name == "pr_basket_blue_Grp" || name == "pr_basket_pink_Grp")
        return Play(HallwaySoundData::STORAGEBASKET_SE);
    if (name != "ch_cat_zuvtown") return;
    if (auto* voice = Object().Find<SimpleSoundControl>()) voice->PlayTouchSound();
}

void HallwayMultiTouchableSystem::Describe(Fields<HallwayMultiTouchableSystem>& fields) {
    fields("animator", &HallwayMultiTouchableSystem::animator).Required();
}
MIBBO_REGISTER(HallwayMultiTouchableSystem);

void HallwayMultiTouchableSystem::OnTouch(Vec3) {
    if (CommonUtilities::IsPointerOverUI()) return;
    // The camera path returns before the step, the trigger and the hint timer are touched. Where
    // face AR is not supported, the frame goes on as an ordinary photo frame.
    if (IsCameraFrame(Object().Name()) && shell::AppInitializer::IsFaceArSupported()) return OpenFaceCamera();
    PlayOwnSound();
    // `step` holds the last position reached. It starts as `UP`, so the first touch sends
    // "PlayDown" and stores `DOWN`, and the second sends "PlayUp".
    const bool goesDown = step == AnimationStep::UP;
    animator->SetTrigger(goesDown ? DownAnimationTrigger : UpAnimationTrigger);
    step = goesDown ? AnimationStep::DOWN : AnimationStep::UP;
    HallwayLeadAnimationManager::I()->InitializeLeadTimer();
}

void HallwayMultiTouchableSystem::PlayOwnSound() const {
    const std::string& name = Object().Name();
    if (name == "pr_hallway_drawers_photoframe") return Play(HallwaySoundData::FRAME_DOMINO_SE);
    if (name == "pr_hallway_drawers_v02") return Play(HallwaySoundData::HALLWAYDRAWER_SE);
    if (name == "pr_bathroom_mat") return Play(HallwaySoundData::MAT_SE);
    if (IsPhotoFrame(name)) Play(HallwaySoundData::PICTURECHANGE_SE);
}

}  // namespace mibbo::rooms
