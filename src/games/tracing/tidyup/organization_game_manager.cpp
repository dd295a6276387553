/*
 * Runs one round from the intro to the praise while other components report placements to it.
 * PlayIntro picks the sounds and arms the idle hint, PlayGameCore waits for endRequested, and
 * PlayOutro and ShowEnding play the close. A placement has to be counted first, by an effect
 * method or IncrementProgress, and then reported through OnPlacedCorrect, which weighs the count
 * and the slots. The hint has two switches: isOpenMotivationVoice arms it and countIdleTime lets
 * its clock run.
 */
#include "games/tracing/tidyup/organization_game_manager.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "games/tracing/tidyup/click_handler.h"
#include "games/tracing/tidyup/organization_guide.h"
#include "games/tracing/tidyup/organizing_game_drag_system.h"
#include "games/tracing/tidyup/playlist_flow.h"
#include "games/tracing/tidyup/shapesort/shape_sorting_random_panel.h"
#include "games/tracing/tidyup/toy/carpet_ctrl.h"
#include "platform/device/device.h"
#include "shell/common/common_constant.h"
#include "shell/praise/praise_motion_panel_ctrl.h"

namespace mibbo::games::tidyup {

MIBBO_REGISTER(OrganizationGameManager);

namespace {

/// The recycling game's bin answers a sorted piece with a sound of its own.
constexpr char kBinSound[] = "trash_tong";
constexpr char kThrowSound[] = "teleport_disappear";

// The pointers save copying the references into the list. They must not be null themselves, but
// the references they point to may be empty.
void ShowAll(std::initializer_list<const Ref<SceneObject>*> objects, bool on) {
    for (const Ref<SceneObject>* object : objects) {
        if (*object) (*object)->SetActive(on);
    }
}

}  // namespace

OrganizationGameManager::OrganizationGameManager() {
    // The living room's starter logs the entry, as "cleaning", for all nine.
    homeSceneName = shell::CommonConstant::LivingRoomScene;
    praiseGame = shell::CommonConstant::GameName::Organizing;
    praiseSeconds = 3;
}

// The required references are those that the class uses without a null test; keep the two in step
// when adding one.
void OrganizationGameManager::Describe(Fields<OrganizationGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("gameType", &OrganizationGameManager::gameType);
    fields("targetClearCount", &OrganizationGameManager::targetClearCount);
    fields("fxCorrectParticle", &OrganizationGameManager::fxCorrectParticle).Required();
    fields("fxOffset", &OrganizationGameManager::fxOffset);
    fields("endingSceneDelay", &OrganizationGameManager::endingSceneDelay);
    fields("endingMotionDelay", &OrganizationGameManager::endingMotionDelay);
    fields("normalEndingSceneObject", &OrganizationGameManager::normalEndingSceneObject);
    fields("crayonEndingDimObject", &OrganizationGameManager::crayonEndingDimObject);
    fields("crayonEndingConObject", &OrganizationGameManager::crayonEndingConObject);
    fields("crayonEndingMotionObject", &OrganizationGameManager::crayonEndingMotionObject);
    fields("selectGamePopPanel", &OrganizationGameManager::selectGamePopPanel).Required();
    fields("homeClickHandler", &OrganizationGameManager::homeClickHandler);
    fields("idleThreshold", &OrganizationGameManager::idleThreshold);
    fields("btnCanvasObj", &OrganizationGameManager::btnCanvasObj).Required();
    fields("popObj", &OrganizationGameManager::popObj).Required();
    fields("guide", &OrganizationGameManager::guide);
    fields("carpetCtrl", &OrganizationGameManager::carpetCtrl);
    fields.Call("EndGame", &OrganizationGameManager::EndGame);
    fields.Call("HandlePraiseClosed", &OrganizationGameManager::HandlePraiseClosed);
}

void OrganizationGameManager::Check() const {
    if (targetClearCount <= 0) throw DataError("targetClearCount must be above 0");
    // StopEffect and the effect methods use the particle system without testing for it, so its
    // absence has to be caught here.
    if (!fxCorrectParticle->Get<ParticleSystem>())
        throw DataError("fxCorrectParticle needs a ParticleSystem");
    if (gameType == OrganizingGameType::Crayon &&
        (!crayonEndingDimObject || !crayonEndingConObject || !crayonEndingMotionObject))
        throw DataError("the crayon game's ending needs its dim, confetti and motion objects");
}

void OrganizationGameManager::OnCreate() {
    // The guide may be hidden, so inactive objects are searched too. There may still be none,
    // which is why its uses test for it.
    if (!guide) guide = Scenes::Find<OrganizationGuide>(Inactive::Include);
    Game::OnCreate();
}

void OrganizationGameManager::OnStart() {
    frames = Scenes::FindAll<Frame3D>(Inactive::Include);
    // Pieces locked from the start count as placed: with two of them and a target of 8, six
    // placements are left. Both `frames` and the count are ready before the base class's start
    // runs.
    placed =
        static_cast<int>(std::ranges::count_if(frames, [](const Ref<Frame3D>& f) { return f->isLocked(); }));
    Game::OnStart();
}

// The hint is disarmed as well as stopped, so after the manager is enabled again it stays quiet
// until something arms it.
void OrganizationGameManager::OnDisable() {
    waitMotivationAudioRoutine.Stop();
    waitMotivationAudioRoutine = {};
    isOpenMotivationVoice = false;
    PauseIdleTimer();
}

// The music, the sounds of this round, and the guide's first words; then the hint waits for the child.
Routine OrganizationGameManager::PlayIntro() {
    sounds.PlayMusic(OrganizationSoundMapper::GetBGMName(gameType));
    // Drawn once here, so the same pair of sounds answers right and wrong placements for the whole
    // round.
    std::tie(sfxCorrect, sfxWrong) = OrganizationSoundMapper::GetRandomSfxNames();
    Log::Info("[SoundMap] Correct={}, Wrong={}", sfxCorrect, sfxWrong);
    co_await Seconds{0.3};
    guideKeys = OrganizationSoundMapper::GetGuideKeys(gameType);
    introKey = std::string(guideKeys.intro);
    co_await Seconds{0.3};
    // A game without an intro line goes straight on to arming the hint.
    if (!introKey.empty()) {
        sounds.Voice(introKey);
        co_await sounds.Ended(introKey);
    }
    // The chest arms the hint itself, once it is open.
    if (gameType != OrganizingGameType::TreasureChest && !endRequested) {
        isOpenMotivationVoice = true;
        ResetIdleTimer();
    }
}

Routine OrganizationGameManager::PlayGameCore() {
    // EndGame only sets the flag, so the drag or set-up code that called it finishes its own work
    // before the outro goes on from here.
    co_await Until{[this] { return endRequested; }};
}

Routine OrganizationGameManager::PlayOutro() {
    // A scene whose pieces are carried by the picture-frame drag has no full drag system to stop.
    if (const Ref<OrganizingGameDragSystem> drag = OrganizingGameDragSystem::Instance()) drag->GameEnd();
    // Disarmed before the closing line, so that no new hint starts during the outro.
    isOpenMotivationVoice = false;
    if (!guideKeys.ending.empty()) sounds.Voice(guideKeys.ending);
    for (const Ref<Frame3D>& piece : frames) {
        if (piece) piece->PlayEndAnimator();
    }
    co_await PlayEndingSequence();
}

// With the default delays the crayon ending waits 3 s, shows its objects for 3 + 1 = 4 s and hides
// them, 7 s in total. The other games also take 7 s: 3 before their ending object and 4 with it.
// Without such an object the wait is the same, but the ending sound is left out.
Routine OrganizationGameManager::PlayEndingSequence() {
    const std::string_view endingSound = OrganizationSoundMapper::GetSFXEndingSoundName(gameType);
    if (gameType == OrganizingGameType::Crayon) {
        co_await Seconds{endingSceneDelay};
        ShowAll({&crayonEndingDimObject, &crayonEndingConObject, &crayonEndingMotionObject}, true);
        sounds.Play(endingSound);
        co_await Seconds{endingSceneDelay};
        co_await Seconds{endingMotionDelay};
        ShowAll({&crayonEndingDimObject, &crayonEndingConObject, &crayonEndingMotionObject}, false);
        co_return;
    }
    co_await Seconds{3};
    if (normalEndingSceneObject) {
        sounds.Play(endingSound);
        normalEndingSceneObject->SetActive(true);
    }
    co_await Seconds{3};
    co_await Seconds{1};
    if (normalEndingSceneObject) normalEndingSceneObject->SetActive(false);
}

// The buttons and the popup object are hidden before the praise comes up. The routine doesn't wait
// for the praise to close: it ends a frame later, and the two callbacks carry on from there.
Routine OrganizationGameManager::ShowEnding() {
    btnCanvasObj->SetActive(false);
    popObj->SetActive(false);
    // The callbacks run later, when the manager may be gone, so they hold a reference that they
    // can test instead of a bare `this`.
    const Ref<OrganizationGameManager> self = this;
    shell::PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
        praiseGame, praiseSeconds,
        [self] {
            if (self) self->HandlePraiseClosed();
        },
        [self] {
            if (self && self->homeClickHandler)
                self->homeClickHandler->ClickHomeBtn(shell::CommonConstant::LivingRoomScene);
        });
    co_await NextFrame{};
}

void OrganizationGameManager::HandlePraiseClosed() {
    Log::Info("Praise popup closed → moving to next scene");
    // Without a playlist in the scene, closing the praise leads nowhere further.
    if (const Ref<PlaylistFlow> playlist = Scenes::Find<PlaylistFlow>(Inactive::Include))
        playlist->OnClickNext();
}

void OrganizationGameManager::SetClassificationResults(bool value) {
    classified = value;
    if (!value && guide) guide->HideGuide();
}

// The phase index selects the guide's second hint, and since OnPlacedCorrect asks for index 0, it
// also keeps this from being run twice. The hint is armed afresh, because the first phase may have
// used it up.
void OrganizationGameManager::EnterSecondPhase() {
    guidePhaseIndex = 1;
    isOpenMotivationVoice = true;
    ResetIdleTimer();
}

// Reads `placed`, so the caller must have counted the piece already. With a target of 8 and five
// slots, the fifth piece fills the slots and opens the second phase; the game ends on a later call
// that finds 8 placed and the slots still full.
void OrganizationGameManager::OnPlacedCorrect() {
    const auto slots = Scenes::FindAll<Slot3D>();
    // A scene with no slots to find counts as full, as all_of is true for an empty list; the count
    // alone then decides the end.
    const bool allFull = std::ranges::all_of(slots, [](const Ref<Slot3D>& slot) { return slot->occupied; });
    // Taken before EnterSecondPhase can change the phase index.
    const bool sortingLeft = placed < targetClearCount && guidePhaseIndex == 0;
    if (allFull) {
        SetClassificationResults(true);
        if (sortingLeft) EnterSecondPhase();
    } else {
        // The slots were full before, or were declared so through SetClassificationResults, and
        // one is open again: the second phase still begins if it hasn't yet. The game never ends
        // from here while a slot is open.
        if (classified && sortingLeft) EnterSecondPhase();
        return;
    }
    if (placed < targetClearCount) return;
    for (const Ref<Frame3D>& piece : frames) {
        // Hidden pieces, such as those thrown away, are left as they are.
        if (piece && piece->Object().IsActive()) piece->SetLuckState(true);
    }
    EndGame();
}

void OrganizationGameManager::OnPlacedWrong() {
    sounds.Play(sfxWrong);
    platform::Device::Vibrate();
}

void OrganizationGameManager::StopEffect() {
    const Ref<ParticleSystem> particles = fxCorrectParticle->Get<ParticleSystem>();
    if (particles->IsPlaying()) particles->StopAndClear();
}

// Counts the placement even without a slot, unlike PlaySuccessEffect, which counts nothing when
// its anchor is empty.
void OrganizationGameManager::OnPlacedCorrectAt(Ref<Slot3D> slot, bool parentToAnchor) {
    sounds.Play(sfxCorrect);
    StopEffect();
    SceneObject& effect = *fxCorrectParticle;
    if (slot) {
        if (parentToAnchor) {
            effect.SetParent(&slot->Object());
            // As a child of the slot the effect takes fxOffset in the slot's own axes and moves
            // along with it; in the other case the offset is in world axes.
            effect.SetLocalPose(fxOffset, kNoRotation, effect.LocalScale());
        } else {
            effect.SetPose(slot->Object().Position() + fxOffset, slot->Object().Rotation());
        }
    }
    effect.Get<ParticleSystem>()->Play();
    CountPlaced();
}

void OrganizationGameManager::PlaySuccessEffect(Ref<SceneObject> anchor, Vec3 worldOffset,
                                                bool isPlayOtherSound) {
    PlayCorrectSound(isPlayOtherSound);
    // The sound has played by now, but without an anchor there is no effect and no count. A caller
    // that still wants the piece counted has to use IncrementProgress.
    if (!anchor) return;
    StopEffect();
    SceneObject& effect = *fxCorrectParticle;
    // OnPlacedCorrectAt may have left the effect under a slot. Taken out, it no longer moves or
    // hides with that slot.
    effect.SetParent(nullptr);
    effect.SetPose(anchor->Position() + worldOffset, kNoRotation);
    const Ref<ParticleSystem> particles = effect.Get<ParticleSystem>();
    // Particles already in the air then stay where they were emitted if the effect object is
    // moved.
    particles->worldSpace = true;
    particles->Play();
    CountPlaced();
}

void OrganizationGameManager::PlayCorrectFXAbove(Ref<SceneObject> anchor, float yOffset, float zTowardCamera,
                                                 bool keepAnchorRotation) {
    if (!anchor) return;
    StopEffect();
    Vec3 offset = kUp * yOffset;
    if (zTowardCamera != 0) {
        const Ref<Camera> camera = Camera::Main();
        // Without a camera the world's forward axis stands in for the view direction.
        offset += (camera ? camera->Object().Forward() : kForward) * zTowardCamera;
    }
    SceneObject& effect = *fxCorrectParticle;
    effect.SetParent(nullptr);
    effect.SetPose(anchor->Position() + offset, keepAnchorRotation ? anchor->Rotation() : kNoRotation);
    const Ref<ParticleSystem> particles = effect.Get<ParticleSystem>();
    particles->worldSpace = true;
    particles->Play();
    sounds.Play(sfxCorrect);
}

void OrganizationGameManager::PlayCorrectSound(bool isPlayOtherSound) {
    sounds.Play(sfxCorrect);
    if (gameType == OrganizingGameType::Recycling && isPlayOtherSound) sounds.Play(kBinSound);
}

void OrganizationGameManager::PlayThrowSound() {
    sounds.Play(kThrowSound);
}

// The count is held at the target: from 7 of 8 it goes to 8, and a further call brings it back to
// 8. With `jumpToEnd` the game ends without a look at the slots; otherwise the end is left to
// OnPlacedCorrect.
void OrganizationGameManager::IncrementProgress(bool jumpToEnd) {
    if (++placed < targetClearCount) return;
    placed = targetClearCount;
    if (jumpToEnd) EndGame();
}

void OrganizationGameManager::DecrementProgress() {
    // Kept from going below zero, which would ask for more placements than the target.
    placed = std::max(placed - 1, 0);
}

// The clock stands still until ResetIdleTimer starts it again. Whether the hint is armed doesn't
// change.
void OrganizationGameManager::PauseIdleTimer() {
    idleTimer = 0;
    countIdleTime = false;
    if (guide) guide->HideGuide();
}

// Differs from PauseIdleTimer only in letting the clock run on from zero.
void OrganizationGameManager::ResetIdleTimer() {
    idleTimer = 0;
    countIdleTime = true;
    if (guide) guide->HideGuide();
}

void OrganizationGameManager::OpenMotivationVoice() {
    isOpenMotivationVoice = true;
    ResetIdleTimer();
}

// Expects one call a frame, as it adds one frame's time. The clock stays above the threshold while
// the hint is being spoken, so without the IsRunning test a new hint would start on each of those
// frames.
void OrganizationGameManager::CheckIdleAndPlayMotivation() {
    if (!isOpenMotivationVoice || !countIdleTime) return;
    idleTimer += Time::Delta();
    if (idleTimer >= idleThreshold && !waitMotivationAudioRoutine.IsRunning())
        waitMotivationAudioRoutine = StartRoutine(WaitMotivationAudio());
}

// Once for each arming: the hint stays in sight until the next touch hides it.
Routine OrganizationGameManager::WaitMotivationAudio() {
    // The guide is shown even when nothing will be spoken. Its own line goes before the game's
    // general one, which fills in when there is no guide or its line is empty.
    const std::optional<std::string> own = guide ? guide->ShowGuide(guidePhaseIndex, introKey) : std::nullopt;
    const std::string line = own && !own->empty() ? *own : std::string(guideKeys.motivation);
    if (!line.empty() && SpeaksOfTheShapes()) {
        sounds.Voice(line);
        co_await sounds.Ended(line);
    }
    // Disarmed only once the line has ended. After that, touches restart the clock but bring no
    // hint until EnterSecondPhase or OpenMotivationVoice arms it again.
    isOpenMotivationVoice = false;
}

// The shape game's spoken hint is of the triangle, so it is spoken only when a triangle panel is shown.
bool OrganizationGameManager::SpeaksOfTheShapes() const {
    if (gameType != OrganizingGameType::ShapeSort) return true;
    const Ref<ShapeSortingRandomPanel> panels = ShapeSortingRandomPanel::Instance();
    // Without the panels it can't be known which shapes are shown, so the hint stays silent.
    if (!panels) return false;
    const std::vector<ShapeType> shown = panels->GetCurrentSelectedTypes();
    return std::ranges::find(shown, ShapeType::pr_tripanel_Grp) != shown.end();
}

// May be called more than once, as it only raises a flag that nothing here lowers.
void OrganizationGameManager::EndGame() {
    endRequested = true;
}

}  // namespace mibbo::games::tidyup
