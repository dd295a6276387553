#include "games/care/bath/bath_game_manager.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "framework/messages/msg.h"
#include "framework/sound/orv_sound_manager.h"
#include "games/care/bath/bath_game_names.h"
#include "games/care/bath/tools/drying_tool.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/firebase_analytics_manager.h"
#include "shell/praise/praise_motion_panel_ctrl.h"
#include "shell/transition/transition_manager.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

namespace {

constexpr Vec3 kTabletCameraPosition{31.14f, 2.59f, 6.1f};
constexpr Vec3 kLotionCameraPosition{29.65f, 2.1f, 5.19f};
constexpr float kSleepyAfterSeconds = 8;
/// The curtain takes this long to close, and as long again to open.
constexpr float kCurtainSeconds = 1.5f;

Ref<BathGameManager> instance;

/// In single precision 16:9 is a hair above the bound, and so a phone.
bool IsTablet() {
    return static_cast<double>(Screen::Aspect()) <= 16.0 / 9.0;
}

void HideButton(std::string_view name) {
    if (const Ref<SceneObject> button = Scenes::Find(name)) button->SetActive(false);
}

int RandomIndex(std::size_t count) {
    return Random::Game().Range(0, static_cast<int>(count));
}

}  // namespace

MIBBO_REGISTER(BathGameManager);

void BathGameManager::Describe(Fields<BathGameManager>& fields) {
    fields("soundData", &BathGameManager::soundData).Required();
    fields("locSoundData", &BathGameManager::locSoundData).Required();
    fields("cams", &BathGameManager::cams);
    fields("transition_Obj", &BathGameManager::transition_Obj).Required();

    fields("tubRoom", &BathGameManager::tubRoom).Required();
    fields("Mibbof_Bath", &BathGameManager::Mibbof_Bath).Required();
    fields("mibboItemList", &BathGameManager::mibboItemList);
    fields("bathItemList", &BathGameManager::bathItemList);
    fields("faucetAnim", &BathGameManager::faucetAnim).Required();
    fields("mibboBodySMR", &BathGameManager::mibboBodySMR).Required();
    fields("mibboFaceSMR", &BathGameManager::mibboFaceSMR).Required();
    fields("mibboFaceMaterials", &BathGameManager::mibboFaceMaterials);
    fields("cleanMaterial", &BathGameManager::cleanMaterial);
    fields("mudList", &BathGameManager::mudList);
    fields("bubbleColors", &BathGameManager::bubbleColors);
    fields("bubbleList", &BathGameManager::bubbleList);
    fields("bubbleMask", &BathGameManager::bubbleMask).Required();
    fields("waterColor", &BathGameManager::waterColor);
    fields("waterSurface", &BathGameManager::waterSurface).Required();
    fields("waterFxList", &BathGameManager::waterFxList);
    fields("fxParent", &BathGameManager::fxParent).Required();
    fields("BubbleWash_Obj", &BathGameManager::BubbleWash_Obj).Required();
    fields("bubbleParticle_Obj", &BathGameManager::bubbleParticle_Obj).Required();

    fields("dryRoom", &BathGameManager::dryRoom).Required();
    fields("dryMibboAnim", &BathGameManager::dryMibboAnim).Required();
    fields("dryDuckAnim", &BathGameManager::dryDuckAnim);
    fields("dryTools", &BathGameManager::dryTools);
    fields("lotion", &BathGameManager::lotion).Required();
    fields("lotionDone_Obj", &BathGameManager::lotionDone_Obj).Required();
    fields("dryStepClear_Obj", &BathGameManager::dryStepClear_Obj).Required();
    fields("tutorial_Obj", &BathGameManager::tutorial_Obj).Required();
    fields("waitTime", &BathGameManager::waitTime);
    fields("maxDryProgress", &BathGameManager::maxDryProgress);

    fields("testMode", &BathGameManager::testMode);
    fields("testMibboIndex", &BathGameManager::testMibboIndex);
    fields("testBathIndex", &BathGameManager::testBathIndex);

    fields.Call("NextButton", &BathGameManager::NextButton);
    fields.Call("HomeButton", &BathGameManager::HomeButton);
    fields.Call("ReplayButton", &BathGameManager::ReplayButton);
    fields.Call("FaucetButton", &BathGameManager::FaucetButton);
    fields.Call("BathMibboButton", &BathGameManager::BathMibboButton);
    fields.Call("ChangeColorButton", &BathGameManager::ChangeColorButton);
    fields.Call("DuckButton", &BathGameManager::DuckButton);
    fields.Call("BubbleWashAnim", &BathGameManager::BubbleWashAnim);
}

Ref<BathGameManager> BathGameManager::Instance() {
    return instance;
}

void BathGameManager::OnCreate() {
    instance = this;
    if (IsTablet()) cams.at(0)->SetPosition(kTabletCameraPosition);
    StartRoutine(StartGameFlow());
}

void BathGameManager::OnStart() {
    services::FirebaseAnalyticsManager::Instance()->LogGameEnter("bath");
}

void BathGameManager::OnDestroy() {
    StopOwnSounds();
    if (!isRepaly)
        services::FirebaseAnalyticsManager::Instance()->LogExitGame(GAME_NAME_LOG, EnumName(gameState));
}

Routine BathGameManager::PrepareGame() {
    co_await NextFrame{};
    Mibbof_Bath_Anim = Mibbof_Bath->Child(0).Get<Animator>();
    repeatSound = Object().Get<AudioSource>();
    MibboItemSetting(true);
    MibboAnimPlay(MIBBO_BATHIN + SeletedMibboObjName);
}

Routine BathGameManager::PlayIntro() {
    PlayMusic(BATH_BGM);
    PlaySound(BATH_BUBBLY, 0, true);
    co_await NextFrame{};
}

Routine BathGameManager::PlayGameCore() {
    co_await While{[this] { return gameStep == BathStep::Waiting; }};
    MibboItemSetting(false);
    co_await BathSceneLoop();

    co_await TransitionCor(0, kCurtainSeconds);
    Mibbof_Bath_Anim = dryMibboAnim;
    co_await DrySceneLoop();
    co_await LotionSceneLoop();

    co_await TransitionCor(1, 0);
    HideButton("HomeButton");
    gameState = BathGameState::step3_ending;
    lotionDone_Obj->SetActive(false);
    for (const Ref<SceneObject>& tool : dryTools) tool->SetActive(false);
}

Routine BathGameManager::PlayOutro() {
    dryStepClear_Obj->SetActive(true);
    MibboAnimPlay(MIBBO_DRY_ENDING);
    PlaySound(CLAP1);
    PlaySound(BATH_ENDING, 0, true);
    co_await Seconds{4.5};
}

Routine BathGameManager::ShowEnding() {
    const Ref<BathGameManager> self = this;
    shell::PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
        shell::CommonConstant::GameName::Bathe, 0,
        [self] {
            if (self) self->ReplayButton();
        },
        [self] {
            if (self) self->HomeButton();
        });
    co_await Seconds{1};
}

void BathGameManager::MibboItemSetting(bool state) {
    if (state) {
        mibboItemIndex = testMode ? testMibboIndex : RandomIndex(mibboItemList.size() - 1);
        SeletedMibboObjName = mibboItemList.at(mibboItemIndex)->Name();
        bathItemList.at(testMode ? testBathIndex : RandomIndex(bathItemList.size()))->SetActive(true);
        Mibbof_Bath->SetActive(true);
        PlaySound(SPLASH);
    } else if (waterTemperature == 0) {
        // After a tap he is busy glowing or shivering, and does not miss his toy.
        MibboAnimPlay(MIBBO_SUPRISE + SeletedMibboObjName);
        PlaySound(PRESENT);
        PlaySound(BRUSH_OH2, 0.5f);
        PlaySound(BRUSH_HMM, 1.34f);
    }
    mibboItemList.at(mibboItemIndex)->SetActive(state);
    if (mibboItemIndex == std::ssize(mibboItemList) - 2) mibboItemList.back()->SetActive(state);
}

Routine BathGameManager::BathSceneLoop() {
    float idleSeconds = 0;
    while (gameStep == BathStep::Bathing) {
        idleSeconds = Input::TouchCount() > 0 ? 0 : idleSeconds + Time::Delta();
        if (idleSeconds >= kSleepyAfterSeconds) {
            idleSeconds = 0;
            MibboAnimPlay(MIBBO_SLEEPY);
        }
        co_await NextFrame{};
    }
}

Routine BathGameManager::TransitionCor(int index, float delay) {
    transition_Obj->SetActive(true);
    PlaySound(TRANSITION);
    co_await Seconds{kCurtainSeconds};

    cams.at(index)->SetActive(false);
    cams.at(index + 1)->SetActive(true);
    // The two sets stand partly in the same place.
    tubRoom->SetActive(false);
    dryRoom->SetActive(true);
    StartAfter(kCurtainSeconds, [this] { transition_Obj->SetActive(false); });
    co_await Seconds{delay};
}

Routine BathGameManager::DrySceneLoop() {
    HideButton("NextButton");
    gameState = BathGameState::step2_dryroom;
    PlayMusic(DRY_BGM);
    if (dryDuckAnim) dryDuckAnim->Play(DUCK_LEAD_ANIM);

    co_await RunTutorialWhile([this] { return !IsDry(); }, TUTOTIAL_SLICE);
    co_await Seconds{0.5};
    for (const Ref<DryingTool>& tool : Scenes::FindAll<DryingTool>()) tool->DestroyObject();
    PlaySound(PRESENT);
}

Routine BathGameManager::LotionSceneLoop() {
    co_await Seconds{0.5};
    co_await Tweens::Move(cams.at(1), kLotionCameraPosition, 1).SetEase(Ease::Linear);
    lotion->SetActive(true);
    co_await While{[this] { return gameStep == BathStep::Drying; }};

    co_await RunTutorialWhile([this] { return gameStep == BathStep::Rubbing; }, TUTORIAL_ZIGZEG);
    lotionDone_Obj->SetActive(true);
    co_await Seconds{1.5};
}

Routine BathGameManager::RunTutorialWhile(std::function<bool()> condition, std::string tutorialKey) {
    exposeTime = -waitTime;
    while (condition()) {
        if (Time::Now() > exposeTime + waitTime && !tutorial_Obj->IsActiveSelf()) {
            tutorial_Obj->SetActive(true);
            tutorial_Obj->Get<Animator>()->PlayFromStart(tutorialKey);
        }
        co_await NextFrame{};
    }
}

void BathGameManager::PostponeHint() {
    exposeTime = Time::Now();
    tutorial_Obj->SetActive(false);
}

void BathGameManager::StartBathing() {
    gameStep = std::max(gameStep, BathStep::Bathing);
}

void BathGameManager::MibboAnimPlay(std::string_view animName) {
    if (!Mibbof_Bath_Anim) return;
    Mibbof_Bath_Anim->PlayFromStart(animName);
    Log::Info("[BathGame] animation name : {}", animName);
}

void BathGameManager::NextButton() {
    if (gameStep >= BathStep::Drying) return;
    gameStep = BathStep::Drying;
    PlaySound(BUTTON);
}

void BathGameManager::HomeButton() {
    const Ref<framework::OrvSoundManager> sounds = framework::OrvSoundManager::Instance();
    sounds->PlaySound(soundData->GetSFXClip(BUTTON));
    homeButton = true;
    framework::Msg::Send("ClickHomeBtn");
    sounds->StopBGM();
    services::AdsManager::Instance()->HomeBtnAds(
        [] { shell::TransitionManager::Instance()->LoadLevel(shell::CommonConstant::BathRoomScene); });
}

void BathGameManager::ReplayButton() {
    isRepaly = true;
    shell::TransitionManager::Instance()->LoadLevel(SCENE_NAME);
}

}  // namespace mibbo::games::bath
