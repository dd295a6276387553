/*
 * Plays out the eater's part, from opening his mouth to his closing reaction. Eat starts one
 * routine per spoonful, which takes the pieces off the spoon, counts the spoonful, notes the
 * ingredient ids and either waits for more or sends GameOver. EatEnding then weighs that count,
 * those ids and the condiments used in ChooseReaction, and shows the result with an effect, a
 * voice, a repeated sound and an animation. The father only plays the states he is given.
 */
#include "games/cooking/cooking_characters.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/core/faults.h"
#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "framework/messages/msg.h"
#include "games/cooking/container_ctrl.h"
#include "games/cooking/container_tool.h"
#include "games/cooking/cooking_game_framework.h"
#include "games/cooking/ingredient_ctrl.h"

namespace mibbo::games::cooking {

namespace {

// An unknown state is reported and the present acting goes on untouched. The animator is enabled
// before Play, so the state shows even if it had been switched off.
void PlayOn(Animator& animator, std::string_view state) {
    if (!animator.HasState(state)) {
        Faults::Report(fmt::format("[CookingGame] {} has no state {}", animator.Object().Name(), state));
        return;
    }
    animator.SetEnabled(true);
    animator.Play(state);
}

// Strongest indexes this table with the numeric value of CondimentType, so the rows must keep the
// order of that enum and a new type needs its row here.
constexpr Reaction kReactions[] = {
    {"ch_baby_reaction_salt", "cooking_fx_blue", "cooking15", "13_salt"},
    {"ch_baby_reaction_hotsauce", "cooking_fx_hotsauce", "cooking12", "13_hotsauce"},
    {"ch_baby_reaction_pepper", "cooking_fx_sneeze", "cooking16", "13_pepper"},
    {"ch_baby_reaction_soysauce", "cooking_fx_soysauce", "cooking14", "13_soysauce"},
    {"ch_baby_reaction_cheese", "cooking_fx_cheese", "cooking13", "13_cheese"},
};
constexpr Reaction kLemon{"ch_baby_lemon", "fx_lemon", "cooking19", "13_lemon"};
constexpr Reaction kRedPepper{"ch_baby_pepper", "fx_pepper", "cooking20", "13_chilli"};
constexpr Reaction kNoSauce{"ch_baby_nothing_sauce", "fx_nothing_sauce", "cooking17", "13_nosauce"};
constexpr Reaction kNothingEaten{"ch_baby_nothing_dish", "fx_nothing_dish", "cooking18", "13_nofood"};

// The numbers are group labels compared for equality, not weights: 1 is the strong sauces, which
// are asked first, and 5 is salt and pepper.
int PriorityOf(CondimentType type) {
    return type == CondimentType::Salt || type == CondimentType::Pepper ? 5 : 1;
}

bool Ate(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// The row of the first use of the chosen type, else of the first use.
std::optional<Reaction> Strongest(const std::vector<UseCondimentData>& uses, int priority, int leastUses,
                                  std::optional<CondimentType> last) {
    // Uses of the other group, or too few of them, are dropped before the last type is looked for.
    // Say salt was used 3 times and pepper once, pepper last, with priority 5 and leastUses 3:
    // only salt is kept, pepper is not found in the list, and salt's row is returned.
    std::vector<UseCondimentData> kept;
    for (const UseCondimentData& use : uses) {
        if (use.useCount >= leastUses && PriorityOf(use.condimentType) == priority) kept.push_back(use);
    }
    if (kept.empty()) return std::nullopt;
    const CondimentType chosen = last.value_or(kept.front().condimentType);
    const auto match = std::ranges::find(kept, chosen, &UseCondimentData::condimentType);
    return kReactions[static_cast<int>((match != kept.end() ? *match : kept.front()).condimentType)];
}

constexpr int kEatSoundIndexes[] = {10, 11};
constexpr int kSpoonfuls = 2;  // after more than this many, feeding ends

}  // namespace

// The order of the tests is the ranking. Salt used five times with a lemon eaten gives the lemon
// reaction, and one use of a strong sauce beats both. When a lemon and a red pepper were both
// eaten, the lemon wins because it is asked first. An eatCount of 0 overrides everything, whatever
// was sprinkled.
Reaction ChooseReaction(int eatCount, const std::vector<std::string>& eatFoodIds,
                        const CondimentMgr& condiments) {
    if (eatCount == 0) return kNothingEaten;
    const std::vector<UseCondimentData>& uses = condiments.useCondimentDataList;
    if (uses.empty()) {
        if (Ate(eatFoodIds, "lemon")) return kLemon;
        if (Ate(eatFoodIds, "redpepper")) return kRedPepper;
        return kNoSauce;
    }
    if (const auto high = Strongest(uses, 1, 1, condiments.lastHighPriorityCondimentType)) return *high;
    if (Ate(eatFoodIds, "lemon")) return kLemon;
    if (Ate(eatFoodIds, "redpepper")) return kRedPepper;
    // Salt or pepper used once or twice falls through to the plain taste.
    if (const auto low = Strongest(uses, 5, 3, condiments.lastLowPriorityCondimentType)) return *low;
    return kNoSauce;
}

MIBBO_REGISTER(MibiCharacterCtrl);
MIBBO_REGISTER(DadCharacterCtrl);

// animator, condimentMgr, eatPos and endingPos are dereferenced below without a null test, so they
// need to stay Required. The audio event is tested wherever it is used.
void MibiCharacterCtrl::Describe(Fields<MibiCharacterCtrl>& fields) {
    fields("animator", &MibiCharacterCtrl::animator).Required();
    fields("condimentMgr", &MibiCharacterCtrl::condimentMgr).Required();
    fields("mouthCollider", &MibiCharacterCtrl::mouthCollider).Required();
    fields("actionAudioEvent", &MibiCharacterCtrl::actionAudioEvent);
    fields("eatPos", &MibiCharacterCtrl::eatPos).Required();
    fields("endingPos", &MibiCharacterCtrl::endingPos).Required();
    fields("endingShowHideObjs", &MibiCharacterCtrl::endingShowHideObjs);
    fields("endingEffectObjs", &MibiCharacterCtrl::endingEffectObjs);
    fields("resultHoldSeconds", &MibiCharacterCtrl::resultHoldSeconds);
    fields("shrinkSeconds", &MibiCharacterCtrl::shrinkSeconds);
}

void MibiCharacterCtrl::PlayAnimation(std::string_view state) {
    PlayOn(*animator, state);
}

bool MibiCharacterCtrl::IsCurrentAnim(std::string_view state) const {
    return animator->CurrentState().IsName(state);
}

void MibiCharacterCtrl::ShowCenter() {
    Object().SetPose(eatPos->Position(), eatPos->Rotation());
    PlayAnimation(CookingAnimation::BabyIdleV02);
}

void MibiCharacterCtrl::OpenEyes() {
    PlayAnimation(CookingAnimation::BabyIdle);
}

// Called at every drag update near the mouth, so it returns early once the open state is current
// instead of restarting the blend. openMouthSpoken keeps the voice to one line per approach, also
// while the blend is under way.
void MibiCharacterCtrl::OpenMouth() {
    if (IsCurrentAnim(CookingAnimation::BabyEatIdleV2)) return;
    if (!openMouthSpoken) {
        openMouthSpoken = true;
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
            game->PlaySpeakAudio(CookingGameSoundNames::COOKING_9);
    }
    animator->CrossFade(CookingAnimation::BabyEatIdleV2, 0.1f);
}

// Moving away rearms the voice line. The face changes only if the mouth was open, so other acting
// is not cut short.
void MibiCharacterCtrl::CloseMouth() {
    openMouthSpoken = false;
    if (IsCurrentAnim(CookingAnimation::BabyEatIdleV2)) OpenEyes();
}

void MibiCharacterCtrl::Eat(const std::vector<Ref<SceneObject>>& holders, std::function<void()> done,
                            Ref<ContainerCtrl> container) {
    if (eatingRoutine.IsRunning()) return;
    eatingRoutine = StartRoutine(EatRoutine(holders, std::move(done), std::move(container)));
}

// The parameters are taken by value because a coroutine outlives the call that starts it, and
// references to the caller's objects could dangle after the first wait.
Routine MibiCharacterCtrl::EatRoutine(std::vector<Ref<SceneObject>> holders, std::function<void()> done,
                                      Ref<ContainerCtrl> container) {
    std::vector<Ref<IngredientCtrl>> pieces;
    for (const Ref<SceneObject>& holder : holders) {
        if (!holder) continue;
        if (const Ref<IngredientCtrl> piece = holder->GetInChildren<IngredientCtrl>())
            pieces.push_back(piece);
    }
    // An empty spoon ends here: no spoonful is counted and done is not called.
    if (pieces.empty()) co_return;
    for (const Ref<IngredientCtrl>& piece : pieces) {
        SceneObject& object = piece->Object();
        // The slot's position is read before the piece is detached, since the parent can't be
        // asked afterwards. The piece then shrinks at the mouth while the spoon leaves without it.
        const Vec3 at = object.Parent() ? object.Parent()->Position() : object.Position();
        object.SetParent(nullptr);
        object.SetPosition(at);
        Tweens::Scale(&object, 0.f, shrinkSeconds);
    }
    // The spoonful counts from here, whereas the ids are added once the acting is over.
    ++eatCount;
    // Runs beside this routine, so the spoon goes home half a second in while the chewing
    // continues.
    StartRoutine(SpoonBackInPlace(std::move(done)));
    if (container && container->tool) container->tool->MoveSoupToBottom();
    StartRoutine(EatSpeak());
    if (actionAudioEvent) actionAudioEvent->isCanPlay = true;
    co_await animator->PlayToEnd(CookingAnimation::BabyEat);
    for (const Ref<IngredientCtrl>& piece : pieces) {
        // A piece may have been destroyed during the wait above.
        if (!piece) continue;
        eatFoodIds.push_back(piece->ingredientId);
        piece->Object().Destroy();
    }
    if (actionAudioEvent) actionAudioEvent->StopAudio();
    // With food left in the dish, spoonfuls 1 and 2 bring the waiting face back, and the third
    // makes eatCount 3 and ends the feeding. Scooped pieces have already left the dish's list, so
    // it holds just what remains.
    if (eatCount <= kSpoonfuls && container && !container->Ingredients().empty()) {
        OpenEyes();
    } else {
        // The message leads on to EatEnding, which stops this very routine, so no step may be
        // placed after it.
        framework::Msg::Send(CookingMsg::GameOver);
    }
}

Routine MibiCharacterCtrl::SpoonBackInPlace(std::function<void()> done) {
    co_await Seconds{0.5f};
    if (done) done();
}

// The index alternates, giving "cooking10", "cooking11", then "cooking10" again. The 2 in the
// modulo has to match the length of kEatSoundIndexes.
Routine MibiCharacterCtrl::EatSpeak() {
    co_await Seconds{1};
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->PlaySpeakAudio(fmt::format("cooking{}", kEatSoundIndexes[currentSoundArrayIndex]));
    currentSoundArrayIndex = (currentSoundArrayIndex + 1) % 2;
}

Routine MibiCharacterCtrl::EatEnding(std::function<void()> complete) {
    // Stops a spoonful still in progress, whose last steps would otherwise change his face or send
    // GameOver during the reaction.
    CloseEatRoutine();
    framework::Msg::Send(CookingMsg::SetCameraLookAt, CameraLookAtType::Mibbo);
    Object().SetPose(endingPos->Position(), endingPos->Rotation());
    for (const Ref<SceneObject>& hidden : endingShowHideObjs) {
        if (hidden) hidden->SetActive(false);
    }
    co_await PlayResult(ChooseReaction(eatCount, eatFoodIds, *condimentMgr));
    if (complete) complete();
    // RepeatSound reads this flag after each wait, so the sound stops at its next turn. Nothing
    // here sets it back, which makes the ending a one-time act for this object.
    loopPlaySfx = false;
}

// The voice, and the sound again and again while the effect lasts, with the acting.
Routine MibiCharacterCtrl::PlayResult(Reaction reaction) {
    const float period = PlayEffect(reaction.effect);
    if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance())
        game->PlaySpeakAudio(reaction.voice);
    // PlayEffect may return 0, and a loop with no wait would restart the sound continually, hence
    // the floor: 0 or 0.1 becomes 0.5, while 2 stays 2. The sound's name is copied into a string
    // that the coroutine owns.
    StartRoutine(RepeatSound(std::string(reaction.sound), std::max(period, 0.5f)));
    PlayAnimation(reaction.animation);
    co_await animator->PlayToEnd(reaction.animation);
    co_await Seconds{resultHoldSeconds};
}

Routine MibiCharacterCtrl::RepeatSound(std::string sound, float period) {
    while (loopPlaySfx) {
        if (const Ref<CookingGameFramework> game = CookingGameFramework::Instance()) game->PlaySound(sound);
        co_await Seconds{period};
    }
}

// Looks for an exact name among the ending effects. A missing effect is reported and gives 0, so
// the reaction still plays without it.
float MibiCharacterCtrl::PlayEffect(std::string_view name) {
    const auto found = std::ranges::find_if(
        endingEffectObjs, [&](const Ref<SceneObject>& effect) { return effect && effect->Name() == name; });
    if (found == endingEffectObjs.end()) {
        Faults::Report(fmt::format("[CookingGame] no reaction effect {}", name));
        return 0;
    }
    SceneObject& effect = **found;
    // Switched on first, because the length below is read from the state the animator is in. An
    // animator takes precedence over a particle system, and an effect with neither gives 0.
    effect.SetActive(true);
    if (const Ref<Animator> acting = effect.GetInChildren<Animator>())
        return std::max(acting->CurrentState().lengthSeconds, 0.1f);
    if (const Ref<ParticleSystem> particles = effect.GetInChildren<ParticleSystem>())
        return std::max(particles->Duration(), 0.1f);
    return 0;
}

void DadCharacterCtrl::Describe(Fields<DadCharacterCtrl>& fields) {
    fields("animator", &DadCharacterCtrl::animator).Required();
}

// Goes through the same PlayOn as Mibbo, so a state the father lacks is reported too.
void DadCharacterCtrl::PlayAnimation(std::string_view state) {
    PlayOn(*animator, state);
}

}  // namespace mibbo::games::cooking
