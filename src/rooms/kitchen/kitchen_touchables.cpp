/*
 * Answers touches on the kitchen's one-touch props, with the object's name deciding the response.
 * `OnTouch` keeps the common order and asks the derived `React` for the sound and particles. Only
 * when `React` knows the name does the clip play and the hint timer start over. The simple props
 * look their name up in a table, while the stand light and the mixer toggle a list of effects.
 */
#include "rooms/kitchen/kitchen_touchables.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "framework/sound/orv_sound_manager.h"
#include "framework/text/string_utils.h"
#include "rooms/acting/bubble_hold.h"
#include "rooms/hints/lead_animation_managers.h"
#include "rooms/kitchen/kitchen_sound_data.h"
#include "rooms/props/prop_log.h"
#include "rooms/scenes/room_scene_managers.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/common/common_sound_names.h"
#include "shell/common/common_utilities.h"
#include "shell/common/play_events.h"

namespace mibbo::rooms {
namespace {

// `Own` means the component's `particle` field, and `CleanserBubbles` an effect found in the scene
// by its object's name.
enum class Particles { None, Own, CleanserBubbles };

struct SimpleProp {
    std::string_view name;
    std::string_view sound;
    // True to silence this prop's previous sound first. False lets quick touches overlap.
    bool cutsLastSound;
    Particles particles;
};

// Names must match the scene objects letter for letter. Renaming an object without its row here
// turns the prop into one that only sounds locked.
constexpr SimpleProp kSimpleProps[] = {
    {"pr_kitchen_refrigerator", KitchenSoundData::FRIDGE, true, Particles::None},
    {"pr_kitchen_plant", KitchenSoundData::POT, true, Particles::Own},
    {"pr_kitchen_clock", KitchenSoundData::CLOCK, true, Particles::None},
    {"pr_kitchen_drawersframe_01", KitchenSoundData::MINIFRAME, true, Particles::None},
    {"pr_kitchen_drawersframe_02", KitchenSoundData::MINIFRAME, true, Particles::None},
    {"pr_kitchen_toaster", KitchenSoundData::TOASTER, true, Particles::None},
    {"prize_kitchen_cleanser", KitchenSoundData::DISHSOAP, false, Particles::CleanserBubbles},
    {"prize_kitchen_kettle", KitchenSoundData::KETTLE, false, Particles::Own},
    {"prize_kitchen_ketchup", KitchenSoundData::KETCHUP, false, Particles::Own},
    {"prize_kitchen_flower", KitchenSoundData::VASE, false, Particles::Own},
};

void BlowCleanserBubbles() {
    const Ref<SceneObject> holder = Scenes::Find("fx_bubble_cleanser");
    // Without the holder or a particle system on it, the cleanser still sounds but blows no
    // bubbles.
    if (auto* bubbles = holder ? holder->Find<ParticleSystem>() : nullptr) bubbles->Play();
}

/// The kitchen logs only the last word of a prop's name, even where that is a number.
void LogKitchenTouch(const std::string& name) {
    // Listeners get the full name, while the analytics below get the shortened one.
    shell::PlayEvents::PropTouched().Emit(name);
    const size_t lastBreak = name.rfind('_');
    // `prize_kitchen_kettle` becomes `kettle`, and `pr_kitchen_drawersframe_02` becomes `02`. A
    // name without an underscore is kept whole.
    const std::string lastWord = lastBreak == std::string::npos ? name : name.substr(lastBreak + 1);
    services::FirebaseAnalyticsManager::Instance()->LogPropTouch(CurrentRoomName(),
                                                                 framework::StringUtils::ToLower(lastWord));
}

}  // namespace

void KitchenTouchable::Describe(Fields<KitchenTouchable>& fields) {
    fields("animator", &KitchenTouchable::animator).Required();
}

void KitchenTouchable::OnTouch(Vec3) {
    if (shell::CommonUtilities::IsPointerOverUI()) return;
    HoldSpeechBubble();
    if (React(Object().Name())) {
        // Rebinding comes before the trigger, so that a touch in the middle of the clip plays it
        // from the start.
        animator->Rebind();
        animator->SetTrigger(AnimationTrigger);
        LeadAnimationManager::I()->InitializeLeadTimer();
        ResumeSpeechBubble();
    } else {
        framework::OrvSoundManager::Instance()->PlayCommonSound(shell::CommonSoundNames::LockSound);
    }
    LogKitchenTouch(Object().Name());
}

void KitchenTouchable::RestartSound(std::string_view soundName) {
    // The handle belongs to this component, so two props with the same sound do not cut each other
    // off.
    lastSound.Stop();
    lastSound = KitchenSceneManager::Instance()->PlaySound(soundName);
}

void KitchenSimpleTouchableSystem::Describe(Fields<KitchenSimpleTouchableSystem>& fields) {
    fields.Inherit<KitchenTouchable>();
    fields("particle", &KitchenSimpleTouchableSystem::particle);
}
MIBBO_REGISTER(KitchenSimpleTouchableSystem);

bool KitchenSimpleTouchableSystem::React(const std::string& name) {
    const auto* prop = std::ranges::find(kSimpleProps, name, &SimpleProp::name);
    if (prop == std::end(kSimpleProps)) return false;

    if (prop->cutsLastSound) {
        RestartSound(prop->sound);
    } else {
        KitchenSceneManager::Instance()->PlaySound(prop->sound);
    }
    if (prop->particles == Particles::Own && particle) particle->Play();
    if (prop->particles == Particles::CleanserBubbles) BlowCleanserBubbles();
    return true;
}

void KitchenParticleTouchableSystem::Describe(Fields<KitchenParticleTouchableSystem>& fields) {
    fields.Inherit<KitchenTouchable>();
    fields("particleSystems", &KitchenParticleTouchableSystem::particleSystems);
}
MIBBO_REGISTER(KitchenParticleTouchableSystem);

bool KitchenParticleTouchableSystem::React(const std::string& name) {
    const bool isStandLight = name == "pr_kitchen_standlight";
    if (!isStandLight && name != "pr_kitchen_mixer") return false;

    // The effects' own active flags are the only record of the state. If even one is on, the touch
    // switches them all off; they go on only when none is.
    SwitchParticles(std::ranges::none_of(particleSystems,
                                         [](const auto& system) { return system->Object().IsActiveSelf(); }));
    RestartSound(isStandLight ? KitchenSoundData::LONGLAMP : KitchenSoundData::BLENDER);
    return true;
}

void KitchenParticleTouchableSystem::SwitchParticles(bool on) const {
    for (const Ref<ParticleSystem>& system : particleSystems) {
        // An effect is stopped while its object is still active, and played only once the object
        // is active again.
        if (!on) system->Stop();
        system->Object().SetActive(on);
        if (on) system->Play();
    }
}

}  // namespace mibbo::rooms
