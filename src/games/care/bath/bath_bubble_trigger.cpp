#include "games/care/bath/bath_bubble_trigger.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "games/care/bath/bath_game_manager.h"
#include "games/care/bath/bath_game_names.h"
#include "games/care/bath/name_contains.h"

namespace mibbo::games::bath {

namespace {

constexpr char kStepParameter[] = "StepIndex";
constexpr int kContactsPerStep = 9;
constexpr int kUsualSetCount = 3;
constexpr std::size_t kMostClipsOfPiece = 4;
constexpr int kPieceSets[] = {2, 3, 4};
constexpr float kRinseSeconds = 3;
constexpr float kRinsedSoundSeconds = 2.15f;
/// Small enough to have sunk into his head.
constexpr float kMeltedScale = 0.25f;

}  // namespace

MIBBO_REGISTER(BathBubbleTrigger);

void BathBubbleTrigger::Describe(Fields<BathBubbleTrigger>& fields) {
    fields("BubbleList", &BathBubbleTrigger::BubbleList);
    fields("useListCount", &BathBubbleTrigger::useListCount);
    fields("SoundCount", &BathBubbleTrigger::SoundCount);
    fields("mibboAnim", &BathBubbleTrigger::mibboAnim).Required();
}

void BathBubbleTrigger::OnStart() {
    Setting();

    const Ref<BathGameManager> game = BathGameManager::Instance();
    for (const Ref<SceneObject>& set : BubbleList) {
        for (const Ref<MeshRenderer>& foam : set->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            if (NameContains(*foam, "Mask")) continue;
            game->bubbleList.push_back(foam);
            game->bubbleMask->maskObj.emplace_back(foam->Object());
        }
    }
    game->bubbleMask->Setting();
}

void BathBubbleTrigger::Setting() {
    const int choices = useListCount ? static_cast<int>(BubbleList.size()) : kUsualSetCount;
    const Ref<Animator> drawn = BubbleList.at(Random::Game().Range(0, choices))->Get<Animator>();
    mainBubbleAnim = {drawn};
    if (!drawn->Controller() || drawn->Controller()->clips.size() > kMostClipsOfPiece) return;

    mainBubbleAnim.clear();
    for (const int index : kPieceSets) mainBubbleAnim.push_back(BubbleList.at(index)->Get<Animator>());
}

void BathBubbleTrigger::OnTriggerEnter(Collider& other) {
    if (bubbleLock) return;
    if (NameContains(other, "joint")) {
        StartRoutine(RemoveBubbleAnimation());
    } else if (NameContains(other, "sponge") && ++TriggerCount == kContactsPerStep) {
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
    if (StepCount <= SoundCount) game->PlaySound(BathGameNames::HAIR_DONE);
    if (StepCount == SoundCount) game->BubbleParticle();
    MibboReact(BathGameNames::MIBBO_TICKLED);
}

Routine BathBubbleTrigger::RemoveBubbleAnimation() {
    if (std::exchange(ShowerDone, true)) co_return;

    const Ref<BathGameManager> game = BathGameManager::Instance();
    if (StepCount > 0) game->ChangeMaterialToClean();
    game->BubbleWashAnim();
    MibboReact(BathGameNames::MIBBO_RINSING);
    game->PlaySound(BathGameNames::BUBBLE_REMOVE_DONE, kRinsedSoundSeconds);
    StepCount = 0;
    bubbleLock = true;
    for (const Ref<Animator>& foam : mainBubbleAnim) {
        Tweens::Scale(foam->Object(), kMeltedScale, kRinsedSoundSeconds).SetEase(Ease::InCubic);
    }
    co_await Seconds{kRinseSeconds};

    for (const Ref<Animator>& foam : mainBubbleAnim) {
        foam->SetInt(kStepParameter, 0);
        foam->Object().SetActive(false);
        foam->Object().SetLocalScale(Vec3{1});
    }
    Setting();
    bubbleLock = false;
}

void BathBubbleTrigger::MibboReact(std::string_view state) const {
    const AnimatorStateInfo acting = mibboAnim->CurrentState();
    if (acting.loops || acting.IsName(BathGameNames::MIBBO_TICKLED)) mibboAnim->Play(state);
}

}  // namespace mibbo::games::bath
