/*
 * Turns contacts with the sponge and the water into foam that grows and is rinsed off. Setting
 * draws the animators for one round, sponge contacts raise StepCount, and PlayBubbleAnimation
 * passes it on to them. A "joint" contact starts RemoveBubbleAnimation, which melts the foam,
 * waits for the manager's rinse, resets the animators and draws again. While that runs, bubbleLock
 * shuts out new contacts.
 */
#include "games/care/bath/bath_bubble_trigger.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "games/care/bath/bath_game_manager.h"
#include "games/care/bath/bath_game_names.h"
#include "shell/games/tools/name_contains.h"

namespace mibbo::games::bath {

namespace {

constexpr char kStepParameter[] = "StepIndex";
constexpr std::size_t kMostClipsOfPiece = 4;

}  // namespace

MIBBO_REGISTER(BathBubbleTrigger);

void BathBubbleTrigger::Describe(Fields<BathBubbleTrigger>& fields) {
    fields("BubbleList", &BathBubbleTrigger::BubbleList);
    fields("useListCount", &BathBubbleTrigger::useListCount);
    fields("SoundCount", &BathBubbleTrigger::SoundCount);
    fields("mibboAnim", &BathBubbleTrigger::mibboAnim).Required();
    fields("contactsPerStep", &BathBubbleTrigger::contactsPerStep);
    fields("usualSetCount", &BathBubbleTrigger::usualSetCount);
    fields("pieceSets", &BathBubbleTrigger::pieceSets);
    fields("meltSeconds", &BathBubbleTrigger::meltSeconds);
    fields("meltedScale", &BathBubbleTrigger::meltedScale);
}

void BathBubbleTrigger::Check() const {
    const auto known = [this](int set) { return set >= 0 && set < std::ssize(BubbleList); };
    // usualSetCount is a count, so its last index is tested: 3 needs sets 0 to 2.
    if (!std::ranges::all_of(pieceSets, known) || !known(usualSetCount - 1) || contactsPerStep < 1)
        throw DataError(
            "pieceSets and usualSetCount must name sets of BubbleList, and contactsPerStep be above 0");
}

void BathBubbleTrigger::OnStart() {
    Setting();

    const Ref<BathGameManager> game = BathGameManager::Instance();
    for (const Ref<SceneObject>& set : BubbleList) {
        for (const Ref<MeshRenderer>& foam : set->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            // Renderers with "Mask" in their name are neither dyed nor listed in the bubble mask.
            if (!shell::NameContains(*foam, "Mask")) game->AddFoam(foam);
        }
    }
    // Comes after the loop, when AddFoam has filled the mask's maskObj.
    game->bubbleMask->Setting();
}

void BathBubbleTrigger::Setting() {
    const int choices = useListCount ? static_cast<int>(BubbleList.size()) : usualSetCount;
    const Ref<Animator> drawn = BubbleList.at(Random::Game().Range(0, choices))->Get<Animator>();
    mainBubbleAnim = {drawn};
    // A set without a controller, or with five clips or more, stays the only one. With four or
    // fewer, pieceSets takes its place.
    if (!drawn->Controller() || drawn->Controller()->clips.size() > kMostClipsOfPiece) return;

    mainBubbleAnim.clear();
    for (const int index : pieceSets) mainBubbleAnim.push_back(BubbleList.at(index)->Get<Animator>());
}

void BathBubbleTrigger::OnTriggerEnter(Collider& other) {
    if (bubbleLock) return;
    if (shell::NameContains(other, "joint")) {
        StartRoutine(RemoveBubbleAnimation());
    } else if (shell::NameContains(other, "sponge") && ++TriggerCount == contactsPerStep) {
        // Rinsing does not reset this count, so five contacts made before it still count towards
        // the next step.
        TriggerCount = 0;
        PlayBubbleAnimation();
    }
}

void BathBubbleTrigger::PlayBubbleAnimation() {
    ShowerDone = false;
    ++StepCount;
    for (const Ref<Animator>& foam : mainBubbleAnim) {
        foam->Object().SetActive(true);
        foam->SetInt(kStepParameter, StepCount);
    }

    const Ref<BathGameManager> game = BathGameManager::Instance();
    // With a SoundCount of 5, steps 1 to 5 sound and step 5 also counts towards a burst. Step 6
    // does neither.
    if (StepCount <= SoundCount) game->PlaySound(BathGameNames::HAIR_DONE);
    if (StepCount == SoundCount) game->BubbleParticle();
    MibboReact(BathGameNames::MIBBO_TICKLED);
}

Routine BathBubbleTrigger::RemoveBubbleAnimation() {
    // Water can touch many times in one rinse. The first contact passes, and the others end here
    // until new foam clears the flag.
    if (std::exchange(ShowerDone, true)) co_return;

    const Ref<BathGameManager> game = BathGameManager::Instance();
    // Water without foam still plays a rinse, but leaves the skin as it is.
    if (StepCount > 0) game->ChangeMaterialToClean();
    game->BubbleWashAnim();
    MibboReact(BathGameNames::MIBBO_RINSING);
    StepCount = 0;
    bubbleLock = true;
    for (const Ref<Animator>& foam : mainBubbleAnim) {
        Tweens::Scale(foam->Object(), meltedScale, meltSeconds).SetEase(Ease::InCubic);
    }
    co_await Until{[game] { return !game->IsRinsing(); }};

    for (const Ref<Animator>& foam : mainBubbleAnim) {
        foam->SetInt(kStepParameter, 0);
        foam->Object().SetActive(false);
        foam->Object().SetLocalScale(Vec3{1});
    }
    // Setting replaces the list, so the old animators must be reset before it.
    Setting();
    bubbleLock = false;
}

void BathBubbleTrigger::MibboReact(std::string_view state) const {
    const AnimatorStateInfo acting = mibboAnim->CurrentState();
    // A looping state may be interrupted, and so may the tickled one, which lets a rinse show
    // right after scrubbing. Other acts play to their end.
    if (acting.loops || acting.IsName(BathGameNames::MIBBO_TICKLED)) mibboAnim->Play(state);
}

}  // namespace mibbo::games::bath
