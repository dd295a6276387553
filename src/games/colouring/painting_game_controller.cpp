#include "games/colouring/painting_game_controller.h"

#include <algorithm>

#include "engine/animation/tweens.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "engine/storage/stored_settings.h"
#include "games/colouring/colouring_names.h"
#include "games/colouring/draw_game_ctrl.h"
#include "games/colouring/draw_obj_ctrl.h"
#include "games/colouring/painting_game_data.h"
#include "shell/games/game_player.h"

namespace mibbo::games::colouring {

namespace {

constexpr char kSelectAnimalKey[] = "LastColorGameDrawAnimalName";
constexpr float kHopHeight = 60;
constexpr float kWiggleDegrees = 7;

}  // namespace

MIBBO_REGISTER(PaintingGameController);

void PaintingGameController::Describe(Fields<PaintingGameController>& fields) {
    fields.Inherit<GameBase>();
    fields("gameParent", &PaintingGameController::gameParent).Required();
    fields("drawGameTemplate", &PaintingGameController::drawGameTemplate).Required();
    fields("danceSeconds", &PaintingGameController::danceSeconds);
}

PaintingGameController::PaintingGameController() {
    gameName = "coloring";
    praiseGame = services::CommonConstant::GameName::Coloring;
}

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

void PaintingGameController::SetSelectAnimalName(const std::string& animalId) {
    StoredSettings::SetString(kSelectAnimalKey, animalId);
    StoredSettings::Save();
}

std::string PaintingGameController::GetSoundNameByType(bool isVoice) const {
    const std::string animal = SelectAnimalName();
    const auto& animals = Data().animalList;
    if (animal.empty() || std::ranges::find(animals, animal) == animals.end()) return {};
    const auto& mapping = Data().AnimalSoundMapping;
    const auto sound = std::ranges::find(mapping, animal, &AnimalSound::animalId);
    if (sound == mapping.end()) return {};
    return isVoice ? sound->voice : sound->bgm;
}

void PaintingGameController::PlayTypeVoice() {
    if (const std::string voice = GetSoundNameByType(true); !voice.empty()) sounds.Voice(voice);
}

void PaintingGameController::PlayTypeBgm() {
    if (const std::string bgm = GetSoundNameByType(false); !bgm.empty()) sounds.PlayMusic(bgm);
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
    co_await Until{[panel = drawGameCtrl] { return !panel || panel->IsReady(); }};
}

Routine PaintingGameController::PlayGameCore() {
    co_await Until{[this] { return saved; }};
}

// The child's animal dances in its colours: two hops, leaning one way and then the other.
Routine PaintingGameController::PlayOutro() {
    const Ref<DrawObjCtrl> animal = drawGameCtrl ? drawGameCtrl->Animal() : nullptr;
    if (!animal) co_return;
    sounds.Play(ColouringSoundNames::Dance);
    const Ref<SceneObject> body = &animal->Object();
    const Vec3 rest = body->LocalPosition();
    const float beat = danceSeconds / 4;
    for (const float lean : {kWiggleDegrees, -kWiggleDegrees}) {
        Tweens::RotateLocal(body, Vec3{0, 0, lean}, beat)
            .SetEase(Ease::InOutSine)
            .SetLoops(2, LoopKind::Yoyo);
        co_await Tweens::MoveLocal(body, rest + Vec3{0, kHopHeight, 0}, beat).SetEase(Ease::OutQuad);
        co_await Tweens::MoveLocal(body, rest, beat).SetEase(Ease::OutBounce);
    }
    body->SetLocalPosition(rest);
    body->SetLocalEuler(Vec3{0});
}

}  // namespace mibbo::games::colouring
