/*
 * Runs the colouring game from loading the page to the animal's dance, and looks after its voice
 * and tune. PlayIntro creates the page on which PlayGameCore and PlayOutro work; the core lasts
 * until `saved` is set, and the outro hides the animal behind clouds until a tap and then lets it
 * dance. The chosen animal lives in the stored settings, and the sound names are looked up from
 * there. A voice lowers the music, and a routine raises it again when the voice has ended.
 */
#include "games/colouring/painting_game_controller.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "framework/sound/orv_sound_manager.h"
#include "games/colouring/colouring_names.h"
#include "games/colouring/draw_game_ctrl.h"
#include "games/colouring/draw_obj_ctrl.h"
#include "games/colouring/painting_game_data.h"
#include "shell/games/game_player.h"

namespace mibbo::games::colouring {

namespace {

// Changing this key would forget the animal chosen last on devices that already have one stored.
constexpr char kSelectAnimalKey[] = "LastColorGameDrawAnimalName";
// The state of the kit's tapping hand.
constexpr char kGuideState[] = "tap";
constexpr float kHopHeight = 60;
constexpr float kWiggleDegrees = 7;
constexpr float kCloudSeconds = 0.45f;
constexpr float kCloudStagger = 0.07f;
// How far a tapped cloud flies, in the page's units.
constexpr float kCloudFlight = 700;

}  // namespace

MIBBO_REGISTER(PaintingGameController);

void PaintingGameController::Describe(Fields<PaintingGameController>& fields) {
    fields.Inherit<GameBase>();
    fields("gameParent", &PaintingGameController::gameParent).Required();
    fields("drawGameTemplate", &PaintingGameController::drawGameTemplate).Required();
    fields("danceSeconds", &PaintingGameController::danceSeconds);
    fields("hintSeconds", &PaintingGameController::hintSeconds);
}

PaintingGameController::PaintingGameController() {
    gameName = "coloring";
    praiseGame = services::CommonConstant::GameName::Coloring;
    // The praise makes way for a new page by itself: a child who only watches still gets to colour again.
    praiseSeconds = 3;
}

// Const, yet it fills `hosted` on first use. PrepareGame may have set it before from the host's
// data, and then nothing is loaded.
const PaintingGameData& PaintingGameController::Data() const {
    // Started by itself, without the host, it takes its own data.
    if (!hosted) hosted = Assets::Load<PaintingGameData>(PaintingGameData::kKey);
    return *hosted;
}

std::vector<std::string> PaintingGameController::GetAnimalNameList() const {
    return Data().animalList;
}

std::string PaintingGameController::GetSavePath() const {
    return Data().savePath;
}

std::string PaintingGameController::SelectAnimalName() {
    return StoredSettings::GetString(kSelectAnimalKey);
}

// Written through at once, so the choice survives if the app ends without notice.
void PaintingGameController::SetSelectAnimalName(const std::string& animalId) {
    StoredSettings::SetString(kSelectAnimalKey, animalId);
    StoredSettings::Save();
}

// Empty if no animal is chosen, if the stored name is no longer in animalList, or if it has no
// sounds. Callers take an empty name as nothing to play.
std::string PaintingGameController::GetSoundNameByType(bool isVoice) const {
    const std::string animal = SelectAnimalName();
    const auto& animals = Data().animalList;
    if (animal.empty() || std::ranges::find(animals, animal) == animals.end()) return {};
    const auto& mapping = Data().AnimalSoundMapping;
    const auto sound = std::ranges::find(mapping, animal, &AnimalSound::animalId);
    if (sound == mapping.end()) return {};
    return isVoice ? sound->voice : sound->bgm;
}

namespace {

// Fetched afresh at each use and null without a sound manager, so each caller tests it.
Ref<AudioSource> Music() {
    const Ref<framework::OrvSoundManager> manager = framework::OrvSoundManager::Instance();
    return manager ? manager->GetBGMAudioSource() : nullptr;
}

}  // namespace

void PaintingGameController::PlayTypeVoice() {
    const std::string voice = GetSoundNameByType(true);
    if (voice.empty()) return;
    StopVoice();
    DuckBGM();
    if (sounds.Voice(voice) <= 0) return;
    // The wait for an earlier voice is ended, or it would raise the music while the new voice is
    // still speaking.
    voiceWait.Stop();
    voiceWait = StartRoutine(WaitForVoiceComplete(voice));
}

// Goes through all the animals, because the voice still playing may belong to one chosen earlier.
void PaintingGameController::StopVoice() {
    for (const AnimalSound& each : Data().AnimalSoundMapping) sounds.StopVoice(each.voice);
}

void PaintingGameController::PlayTypeBgm() {
    const std::string bgm = GetSoundNameByType(false);
    if (bgm.empty()) return;
    sounds.PlayMusic(bgm);
    if (const Ref<AudioSource> music = Music()) music->volume = BGM_START_VOLUME;
}

void PaintingGameController::DuckBGM() {
    // A fade still running would overwrite the lowered volume on its next frame.
    bgmFadeRoutine.Stop();
    if (const Ref<AudioSource> music = Music(); music && music->IsPlaying()) music->volume *= BGM_DUCK_VOLUME;
}

// Back to full, not to the soft start: the tune has been heard by then.
void PaintingGameController::RestoreBGM() {
    bgmFadeRoutine.Stop();
    if (const Ref<AudioSource> music = Music(); music && music->IsPlaying()) {
        // Starts from the volume as it stands, so a fade taken up again after an interruption
        // makes no jump.
        bgmFadeRoutine = StartRoutine(FadeBGMVolume(music->volume, 1, BGM_FADE_DURATION));
    }
}

// The music source is the whole app's: the rooms' tunes play at their own volume.
void PaintingGameController::OnDestroy() {
    bgmFadeRoutine.Stop();
    if (const Ref<AudioSource> music = Music()) music->volume = 1;
    Game::OnDestroy();
}

// The name is taken by value because the routine lives on after PlayTypeVoice has returned and its
// own string is gone.
Routine PaintingGameController::WaitForVoiceComplete(std::string voice) {
    co_await sounds.Ended(voice);
    co_await Seconds(0.2);
    RestoreBGM();
}

// Eases in and out by t * t * (3 - 2 * t). From 0.2 to 1, a quarter of the way through the factor
// is 0.156 and the volume 0.325; halfway it is 0.6. The source is fetched again each frame because
// it may go away between frames.
Routine PaintingGameController::FadeBGMVolume(float startVolume, float endVolume, float duration) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const Ref<AudioSource> music = Music();
        if (!music) co_return;
        const float t = std::clamp(elapsed / duration, 0.f, 1.f);
        music->volume = startVolume + t * t * (3 - 2 * t) * (endVolume - startVolume);
        co_await NextFrame();
    }
    // Lands exactly on the end volume. With a duration of zero the loop never runs and this line
    // does all the work.
    if (const Ref<AudioSource> music = Music()) music->volume = endVolume;
}

Routine PaintingGameController::PrepareGame() {
    if (const Ref<shell::GamePlayer> player = shell::GamePlayer::Instance(); player && player->GameData) {
        hosted = player->GameData.As<PaintingGameData>();
    }
    // The host's own camera would draw over the page.
    if (const Ref<SceneObject> camera = Scenes::Find("Camera")) camera->SetActive(false);
    co_return;
}

Routine PaintingGameController::PlayIntro() {
    co_await LoadDrawPanelRoutine();
}

Routine PaintingGameController::LoadDrawPanelRoutine() {
    SceneObject& panel = drawGameTemplate->Instantiate(gameParent.Get());
    drawGameCtrl = panel.Get<DrawGameCtrl>();
    // A page destroyed while loading ends the wait too, as does a panel without a DrawGameCtrl, so
    // the intro cannot hang on either. The later stages therefore test drawGameCtrl.
    co_await Until{[panel = drawGameCtrl] { return !panel || panel->IsReady(); }};
}

// The child colours until the drawing is kept; a hand shows where, at first and whenever nobody touches.
Routine PaintingGameController::PlayGameCore() {
    // With no page there is no hand to show, but the stage still lasts until `saved` is set.
    if (!drawGameCtrl) {
        co_await Until{[this] { return saved; }};
        co_return;
    }
    hint.object = drawGameCtrl->guideHand;
    hint.waitSeconds = hintSeconds;
    hint.touchPostpones = true;
    co_await hint.RunWhile([this] { return !saved; }, kGuideState);
    // The drawing may be kept while the hand is on show, so it is put away here.
    hint.object->SetActive(false);
}

// The kept animal hides behind clouds until the child taps them away, and then dances in its colours.
Routine PaintingGameController::PlayOutro() {
    const Ref<DrawObjCtrl> animal = drawGameCtrl ? drawGameCtrl->Animal() : nullptr;
    if (!animal) co_return;
    // Awaited, because the dance would otherwise play behind the clouds.
    co_await ShowReveal(drawGameCtrl->reveal);
    co_await Dance(&animal->Object());
}

// Without a reveal it returns at once and the dance follows directly. A reveal that is given must
// have its clouds, stars and hand children, as they are used untested.
Routine PaintingGameController::ShowReveal(Ref<SceneObject> reveal) {
    if (!reveal) co_return;
    const Ref<SceneObject> clouds = reveal->FindChild("reveal_clouds");
    const Ref<SceneObject> stars = reveal->FindChild("reveal_stars");
    const Ref<SceneObject> hand = reveal->FindChild("reveal_hand");
    // Hidden before the reveal is switched on, so the hand does not show before there is anything
    // to tap.
    hand->SetActive(false);
    reveal->SetActive(true);
    sounds.Play(ColouringSoundNames::Clouds);
    float delay = 0;
    for (SceneObject* cloud : clouds->Children()) {
        cloud->SetLocalScale(Vec3{0});
        Tweens::Scale(cloud, 1.f, kCloudSeconds).SetDelay(delay).SetEase(Ease::OutBack);
        delay += kCloudStagger;
    }
    // By now `delay` is one stagger past the last cloud's start. With five clouds it is 0.35, so
    // the wait is 0.8 seconds, while the last cloud starts at 0.28 and is full at 0.73.
    co_await Seconds(delay + kCloudSeconds);
    hand->SetActive(true);
    // Cleared only now, so a tap made while the clouds were gathering does not open them early.
    revealTapped = false;
    co_await Until{[this] { return revealTapped; }};

    hand->SetActive(false);
    sounds.Play(ColouringSoundNames::Reveal);
    drawGameCtrl->ShowBackdrop();
    for (SceneObject* cloud : clouds->Children()) {
        const Vec3 from = cloud->LocalPosition();
        // Outward from the centre. The added unit upward gives a cloud exactly at the centre a
        // direction, straight up, where a zero vector would have none; elsewhere it hardly shows:
        // from (300, 0) a cloud flies to about (1000, 2).
        const Vec3 away = from + Normalized(from + Vec3{0, 1, 0}) * kCloudFlight;
        Tweens::MoveLocal(cloud, away, kCloudSeconds).SetEase(Ease::InQuad);
        Tweens::Scale(cloud, 0.f, kCloudSeconds).SetEase(Ease::InQuad);
    }
    for (SceneObject* star : stars->Children()) {
        star->SetActive(true);
        star->SetLocalScale(Vec3{0});
        // Out to 1.4 and back to nothing takes two loops, which is why the wait below is twice
        // kCloudSeconds. Switching the reveal off earlier would cut the stars short.
        Tweens::Scale(star, 1.4f, kCloudSeconds).SetEase(Ease::OutBack).SetLoops(2, LoopKind::Yoyo);
    }
    co_await Seconds(kCloudSeconds * 2);
    reveal->SetActive(false);
}

// Two hops, leaning one way and then the other.
Routine PaintingGameController::Dance(Ref<SceneObject> body) {
    sounds.Play(ColouringSoundNames::Dance);
    const Vec3 rest = body->LocalPosition();
    // Two hops of one rise and one fall each make four beats: 2 seconds of dance give beats of
    // 0.5.
    const float beat = danceSeconds / 4;
    for (const float lean : {kWiggleDegrees, -kWiggleDegrees}) {
        // Not awaited, so the lean runs beside the hop. Its two loops, over and back, last as long
        // as the rise and fall awaited below.
        Tweens::RotateLocal(body, Vec3{0, 0, lean}, beat)
            .SetEase(Ease::InOutSine)
            .SetLoops(2, LoopKind::Yoyo);
        co_await Tweens::MoveLocal(body, rest + Vec3{0, kHopHeight, 0}, beat).SetEase(Ease::OutQuad);
        co_await Tweens::MoveLocal(body, rest, beat).SetEase(Ease::OutBounce);
    }
    // Sets the exact pose, so no remainder of a hop or lean stays behind. The rotation goes to
    // zero and not to an earlier value, so the body is taken to stand upright at rest.
    body->SetLocalPosition(rest);
    body->SetLocalEuler(Vec3{0});
}

}  // namespace mibbo::games::colouring
