/*
 * Runs one play of letters, from StartGame through each change of letter to the stored progress.
 * StartGame takes the templates and builds the first letter; after that OnUpdate turns a touch
 * into a swipe, and swipes, board choices and the closing of the praise all end in a routine
 * started by Change. That routine destroys the old letter, waits, builds the new one and looks up
 * the interface again. isStartGame is the gate they share: it is false while a change runs, which
 * makes steps and touches do nothing, and the routine sets it again at its end.
 */
#include "games/tracing/letters/letter_manager.h"

#include "engine/input/input.h"
#include "engine/physics/flat/physics_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointers.h"
#include "framework/messages/msg.h"
#include "framework/sound/orv_sound_manager.h"
#include "games/tracing/letters/game_lettering.h"
#include "games/tracing/letters/letter_board.h"
#include "games/tracing/letters/letter_game_manager.h"
#include "games/tracing/letters/lettering_data.h"
#include "games/tracing/letters/letters_names.h"
#include "games/tracing/letters/object_pool.h"
#include "services/analytics/firebase_analytics_manager.h"

namespace mibbo::games::letters {

namespace {

// In seconds. The pause lies between destroying the old letter and making the next, and a step
// waits it a second time before touches count again.
constexpr float kChangePause = 0.05f;

// The prefix begins the storage keys of a type, and the maximum is the last letter index that
// still counts in it.
struct ProgressKind {
    const char* prefix;
    int maximum;
};
// The row number is the lettering type passed to StartGame, so the order of rows must not change.
// The prefixes go into stored keys, so renaming one would orphan the progress already saved under
// it.
constexpr ProgressKind kProgress[] = {
    {"AlphabetUpper", 51}, {"AlphabetLower", 51}, {"Number", 19}, {"Animal", 9}, {"Shape", 20}};
// Must stay the row of "Animal" above, since ProgressOf numbers that type differently.
constexpr int kAnimals = 3;

// Null while there is no game instance, so callers test the result before they play or stop
// anything.
shell::GameSounds* Sounds() {
    const Ref<GameLettering> game = GameLettering::Instance();
    return game ? &game->sounds : nullptr;
}

}  // namespace

MIBBO_REGISTER(LetterManager);

void LetterManager::Describe(Fields<LetterManager>& fields) {
    fields("gameObj", &LetterManager::gameObj);
    fields("m_PanelCanvas", &LetterManager::m_PanelCanvas);
    fields("objectPool", &LetterManager::objectPool).Required();
    fields("btn_canvasObj", &LetterManager::btn_canvasObj);
    fields("tracing_guide_hand", &LetterManager::tracing_guide_hand);
    fields("swipeBand", &LetterManager::swipeBand);
}

Ref<LetterManager> LetterManager::Find() {
    const Ref<SceneObject> found = Scenes::Find(LetterManagerName, Inactive::Include);
    return found ? found->Get<LetterManager>() : nullptr;
}

void LetterManager::OnStart() {
    framework::Msg::Add(SetBGMessage, this, &LetterManager::SetBG);
    services::FirebaseAnalyticsManager::Instance()->LogGameEnter("tracing");
}

void LetterManager::OnDisable() {
    if (const Ref<framework::OrvSoundManager> player = framework::OrvSoundManager::Instance())
        player->StopBGM();
}

// The arguments are stored before the index is checked. With an index outside the templates no
// letter is made and the gate is not opened, so swipes and steps do not start from here.
void LetterManager::StartGame(int startIndex, int letteringType, std::vector<Asset<Template>> templates,
                              Asset<framework::LocSoundData> locSoundData,
                              Asset<LetteringData> letteringData) {
    letterTemplates = std::move(templates);
    _gameType = letteringType;
    m_locSoundData = std::move(locSoundData);
    m_letteringData = std::move(letteringData);
    letterIndex = tracingTypeIndex = startIndex;
    if (startIndex < 0) return;
    if (!IsValidLetterIndex(startIndex)) return;
    CreateTracingTemplate(startIndex);
    SetupCanvasCamera();
    isStartGame = true;
    m_isEndGame = false;
}

void LetterManager::SetBGList(std::vector<Asset<Picture>> textures, Ref<Image> image) {
    m_lstBGTex = std::move(textures);
    m_bgImage = std::move(image);
}

bool LetterManager::IsValidLetterIndex(int index) const {
    return !letterTemplates.empty() && index >= 0 && index < static_cast<int>(letterTemplates.size());
}

bool LetterManager::IsBoardOpen() const {
    return btnMgr && btnMgr->IsOpen();
}

// Wraps at both ends: with 5 templates, 4 and +1 give 0, and 0 and -1 give 4. A negative index
// gives 0 whatever the direction.
int LetterManager::GetNextValidIndex(int index, int direction) const {
    if (index < 0) return 0;
    const int next = index + direction;
    if (next < 0) return static_cast<int>(letterTemplates.size()) - 1;
    if (next >= static_cast<int>(letterTemplates.size())) return 0;
    return next;
}

// The empty string stands for a type outside the table, and ProgressOf relies on that to store
// nothing.
std::string LetterManager::GetGameTypePrefix(int type) {
    return type >= 0 && type < static_cast<int>(std::size(kProgress)) ? kProgress[type].prefix : "";
}

int LetterManager::GetGameTypeMaxIndex(int type) {
    return type >= 0 && type < static_cast<int>(std::size(kProgress)) ? kProgress[type].maximum : 0;
}

// Does not remove an earlier letter, so a change must call CleanupCurrentTemplate first.
void LetterManager::CreateTracingTemplate(int index) {
    if (!IsValidLetterIndex(index)) return;
    if (tracing_guide_hand) tracing_guide_hand->SetActive(false);
    SceneObject& letter = letterTemplates[index]->Instantiate(gameObj.Get());
    // Place and scale are reset so that the letter sits exactly on its parent, whatever its
    // template holds.
    if (gameObj) {
        letter.SetLocalPosition(Vec3{0});
        letter.SetLocalScale(Vec3{1});
    }
    currentTraceTemplate = &letter;
    letteringGameManager = nullptr;
    // Takes the first judge met, on inactive parts too. A letter without one leaves the reference
    // null, and JudgeSwipe then has no drag to consider.
    letter.Visit(Inactive::Include, [&](SceneObject& part) {
        if (!letteringGameManager) letteringGameManager = part.Get<LetterGameManager>();
    });
    if (letteringGameManager) letteringGameManager->SetHandGuide(tracing_guide_hand);
}

// Both references are cleared with the object, so that nothing reaches the destroyed letter during
// the pause that follows.
void LetterManager::CleanupCurrentTemplate() {
    if (currentTraceTemplate) currentTraceTemplate->DestroyNow();
    currentTraceTemplate = nullptr;
    letteringGameManager = nullptr;
}

// Looks everything up afresh on each call, and anything not found becomes null. btnMgr is first
// set here, so IsBoardOpen answers false until this has run.
void LetterManager::SetupCanvasCamera() {
    mainCamera = Camera::Main();
    const auto canvasOf = [](std::string_view name) -> Ref<Canvas> {
        const Ref<SceneObject> found = Scenes::Find(name, Inactive::Include);
        return found ? found->Get<Canvas>() : nullptr;
    };
    playCanvas = canvasOf(PlayableCanvasName);
    bgCanvas = canvasOf(BGCanvasName);
    tracePopup = Scenes::Find<TracePopupManager>(Inactive::Include);
    if (m_PanelCanvas) btnMgr = m_PanelCanvas->Get<LetteringTracingBoardBtnManager>();
    for (const Ref<Canvas>& canvas : {playCanvas, bgCanvas}) {
        if (canvas) canvas->camera = mainCamera;
    }
}

void LetterManager::OnUpdate() {
    if (tracingTypeIndex == -1 || !isStartGame || !mainCamera) return;
    // Lifting the finger or adding a second one abandons a swipe in progress.
    if (Input::TouchCount() != 1) {
        swipeFinger = -1;
        return;
    }
    const Touch& touch = Input::GetTouch(0);
    const Vec2 world(mainCamera->ScreenToWorld({touch.position, 0}));
    const std::vector<Ref<Collider2D>> hits = Physics2D::OverlapPoint(world);
    if (hits.empty()) return;
    isTracing = false;
    const SceneObject& hit = hits.front()->Object();
    // Only the first collider under the touch counts. On a tracing point the swipe is dropped and
    // both ends go back to 0, which lies inside the band, so tracing a letter cannot turn into a
    // change of letter.
    if (hit.Tag() == TracingPointTag) {
        isTracing = true;
        beganVec = endVec = Vec2{0};
        swipeFinger = -1;
        return;
    }
    if (hit.Tag() != BackgroundTag) return;
    if (touch.phase == TouchPhase::Began) {
        if (Pointers::IsOverInterface(touch.finger)) return;
        beganVec = world;
        // Remembering the finger ties the end to this start: a touch that began elsewhere and is
        // released on the background is not judged.
        swipeFinger = touch.finger;
    } else if (touch.phase == TouchPhase::Ended && swipeFinger == touch.finger) {
        swipeFinger = -1;
        if (isTracing || Pointers::IsOverInterface(touch.finger)) return;
        endVec = world;
        JudgeSwipe();
    }
}

void LetterManager::JudgeSwipe() {
    // A drag of the cursor that ends off the letter is no swipe.
    if (letteringGameManager && letteringGameManager->IsDragging()) return;
    // Both ends must lie beyond the band, on opposite sides of the world's middle. With a band of
    // 1, a drag from y -1.5 to 1.2 goes to the next letter, while one from -0.5 to 3 does nothing.
    if (beganVec.y < -swipeBand && endVec.y > swipeBand) {
        GoToNextStep();
    } else if (beganVec.y > swipeBand && endVec.y < -swipeBand) {
        GoToPreviousStep();
    }
}

// The old routine is stopped before the handle is overwritten, as otherwise it would go on and
// build its letter beside the new one.
void LetterManager::Change(Routine next) {
    change.Stop();
    change = StartRoutine(std::move(next));
}

// The gate closes before the routine starts, so a second request during the change is ignored
// instead of skipping a letter.
void LetterManager::GoToNextStep() {
    if (!isStartGame) return;
    isStartGame = false;
    Change(GoNextTracing());
}

void LetterManager::GoToPreviousStep() {
    if (!isStartGame) return;
    isStartGame = false;
    Change(GoPreviousTracing());
}

// Past the last letter the play returns to the first and is marked as ended. The mark stays until
// the next StartGame.
Routine LetterManager::GoNextTracing() {
    if (++letterIndex >= static_cast<int>(letterTemplates.size())) {
        letterIndex = 0;
        m_isEndGame = true;
    }
    co_await TransitionToLetter(letterIndex);
}

Routine LetterManager::GoPreviousTracing() {
    if (--letterIndex < 0) letterIndex = static_cast<int>(letterTemplates.size()) - 1;
    co_await TransitionToLetter(letterIndex);
}

Routine LetterManager::TransitionToLetter(int target) {
    if (!IsValidLetterIndex(target)) {
        Log::Warning("无法切换到无效索引: {0}", target);
        // The gate was closed by the caller, so it must be opened again here or the play would
        // stay locked on the current letter.
        isStartGame = true;
        co_return;
    }
    CleanupCurrentTemplate();
    co_await Seconds{kChangePause};
    CreateTracingTemplate(target);
    SetupUI();
    co_await Seconds{kChangePause};
    isStartGame = true;
}

// Unlike the two steps this does not look at isStartGame, so a choice on the board takes over from
// a change still running. A bad index returns before anything is stopped or closed.
void LetterManager::GoToTheTracing(int index) {
    if (!IsValidLetterIndex(index)) {
        Log::Warning("无效的跳转索引: {0}", index);
        return;
    }
    isStartGame = false;
    if (shell::GameSounds* sounds = Sounds()) sounds->StopAll();
    Change(GoOtherTracing(index));
}

Routine LetterManager::GoOtherTracing(int index) {
    CleanupCurrentTemplate();
    // Set before SetupUI, which picks the board button's picture from letterIndex.
    letterIndex = index;
    co_await Seconds{kChangePause};
    // Played only now because GoToTheTracing has just stopped all sounds.
    PlayAudio(LetterSounds::BoardChoice);
    CreateTracingTemplate(index);
    SetupUI();
    isStartGame = true;
}

// An open board has its popup cancelled first, then the references are renewed, and the button
// comes last because it needs the btnMgr found in between.
void LetterManager::SetupUI() {
    if (tracePopup && IsBoardOpen()) tracePopup->Cancel();
    SetupCanvasCamera();
    SetupBoardButton();
}

void LetterManager::SetupBoardButton() {
    if (!btnMgr || !m_letteringData || !IsValidLetterIndex(letterIndex)) return;
    const std::vector<Asset<Picture>>& pictures = m_letteringData->GetPopupTex();
    if (pictures.size() < 2) return;
    const bool shape = letterTemplates[letterIndex]->Name().find("Shape") != std::string_view::npos;
    // The picture follows the template's name: the first for a name containing "Shape", the second
    // for the others. Hence the demand for at least two pictures.
    btnMgr->SetBoardBtn(pictures[shape ? 0 : 1]);
}

// Shows again the buttons that HidePlayButtons hid, even when the step itself is refused because a
// change is running.
void LetterManager::HandlePraiseClosed() {
    GoToNextStep();
    if (btn_canvasObj) btn_canvasObj->SetActive(true);
}

void LetterManager::HidePlayButtons() {
    if (btn_canvasObj) btn_canvasObj->SetActive(false);
    if (btnMgr) btnMgr->Close();
}

void LetterManager::SetBG(int index) {
    if (index < 0 || index >= static_cast<int>(m_lstBGTex.size())) return;
    m_nBGIndex = index;
    SetupCanvasCamera();
    const Asset<Picture>& texture = m_lstBGTex[index];
    if (m_bgImage && texture && m_bgImage->picture != texture) m_bgImage->picture = texture;
}

std::optional<LetterManager::Progress> LetterManager::ProgressOf(int type, int letterIndex) {
    const std::string prefix = GetGameTypePrefix(type);
    if (prefix.empty()) return std::nullopt;
    // Outside the animals two neighbouring indices share one number. Type 0 at index 5 gives
    // "AlphabetUpper2", with 6 under "AlphabetUpperFinish"; at index 51 it gives "AlphabetUpper25"
    // and the finish returns to 0. Type 3 at index 4 gives "Animal4".
    const int n = type == kAnimals ? letterIndex : letterIndex / 2;
    return Progress{prefix + std::to_string(n), prefix + "Finish",
                    letterIndex < GetGameTypeMaxIndex(type) ? letterIndex + 1 : 0};
}

// Reads the current letterIndex, so it must be called before the step to the next letter, or the
// wrong letter is marked.
void LetterManager::SaveCompleteGameInfo() {
    const std::optional<Progress> progress = ProgressOf(_gameType, letterIndex);
    if (!progress) return;
    StoredSettings::SetInt(progress->key, 1);
    StoredSettings::SetInt(progress->finishKey, progress->finish);
}

void LetterManager::PlayAudio(std::string_view name) {
    if (shell::GameSounds* sounds = Sounds()) sounds->Play(name);
}

Until LetterManager::PlayAudioAsync(std::string_view name) {
    shell::GameSounds* sounds = Sounds();
    // Without sounds the condition is already true, so a routine awaiting the end of the sound
    // goes on instead of hanging.
    if (!sounds) return Until{[] { return true; }};
    sounds->Play(name);
    return sounds->Ended(name);
}

void LetterManager::PlayBGM(std::string_view name) {
    if (shell::GameSounds* sounds = Sounds()) sounds->PlayMusic(name);
}

void LetterManager::StopAudio(std::string_view name) {
    shell::GameSounds* sounds = Sounds();
    if (!sounds) return;
    if (!name.empty()) return sounds->Stop(name);
    // The empty name also stops the music of the shared sound manager, which a named stop leaves
    // playing.
    sounds->StopAll();
    if (const Ref<framework::OrvSoundManager> player = framework::OrvSoundManager::Instance())
        player->StopBGM();
}

}  // namespace mibbo::games::letters
