/*
 * Leads the bath from the tub through the dry room and the lotion to the ending. PlayGameCore
 * awaits one scene loop after another, and most of them poll gameStep, which StartBathing,
 * NextButton, LotionLaidOn and LotionRubbedIn move on from buttons and tools. TransitionCor swaps
 * cameras and rooms behind a curtain between the scenes. Mibbof_Bath_Anim points at the figure of
 * the current room, so MibboAnimPlay and the ending need not know which one it is.
 */
#include "games/care/bath/bath_game_manager.h"

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "games/care/bath/bath_game_names.h"
#include "games/care/bath/tools/drying_tool.h"
#include "shell/common/common_constant.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

namespace {

/// In single precision 16:9 is a hair above the bound, and so a phone.
bool IsTablet() {
    // A 4:3 screen gives about 1.33 and counts as a tablet; a 2:1 screen does not.
    return static_cast<double>(Screen::Aspect()) <= 16.0 / 9.0;
}

void HideButton(std::string_view name) {
    // A scene without that button is fine: nothing is found, and nothing is hidden.
    if (const Ref<SceneObject> button = Scenes::Find(name)) button->SetActive(false);
}

int RandomIndex(std::size_t count) {
    // The upper bound is left out, so a count of 4 gives 0 to 3. The count must be at least 1,
    // which Check ensures for the lists drawn from here.
    return Random::Game().Range(0, static_cast<int>(count));
}

}  // namespace

MIBBO_REGISTER(BathGameManager);

BathGameManager::BathGameManager() {
    gameName = "bath";
    exitGameName = GAME_NAME_LOG;
    homeSceneName = shell::CommonConstant::BathRoomScene;
    homeSound = BUTTON;
    sendsHomeMessage = true;
    praiseGame = shell::CommonConstant::GameName::Bathe;
}

void BathGameManager::Describe(Fields<BathGameManager>& fields) {
    fields.Inherit<GameBase>();
    fields("cams", &BathGameManager::cams);
    fields("tabletCameraSpot", &BathGameManager::tabletCameraSpot).Required();
    fields("lotionCameraSpot", &BathGameManager::lotionCameraSpot).Required();
    fields("transition_Obj", &BathGameManager::transition_Obj).Required();
    fields("curtainSeconds", &BathGameManager::curtainSeconds);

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
    fields("sleepyAfterSeconds", &BathGameManager::sleepyAfterSeconds);
    fields("dyeSeconds", &BathGameManager::dyeSeconds);
    fields("cleanSeconds", &BathGameManager::cleanSeconds);
    fields("foamsPerBurst", &BathGameManager::foamsPerBurst);

    fields("dryRoom", &BathGameManager::dryRoom).Required();
    fields("dryMibboAnim", &BathGameManager::dryMibboAnim).Required();
    fields("dryDuckAnim", &BathGameManager::dryDuckAnim);
    fields("dryTools", &BathGameManager::dryTools);
    fields("lotion", &BathGameManager::lotion).Required();
    fields("lotionDone_Obj", &BathGameManager::lotionDone_Obj).Required();
    fields("dryStepClear_Obj", &BathGameManager::dryStepClear_Obj).Required();
    fields("tutorial_Obj", &BathGameManager::tutorial_Obj).Required();
    fields("waitTime", &BathGameManager::waitTime);
    fields("beatSeconds", &BathGameManager::beatSeconds);
    fields("cameraMoveSeconds", &BathGameManager::cameraMoveSeconds);
    fields("lotionDoneSeconds", &BathGameManager::lotionDoneSeconds);
    fields("maxDryProgress", &BathGameManager::maxDryProgress);

    fields("testMode", &BathGameManager::testMode);
    fields("testMibboIndex", &BathGameManager::testMibboIndex);
    fields("testBathIndex", &BathGameManager::testBathIndex);

    fields.Call("NextButton", &BathGameManager::NextButton);
    fields.Call("FaucetButton", &BathGameManager::FaucetButton);
    fields.Call("BathMibboButton", &BathGameManager::BathMibboButton);
    fields.Call("ChangeColorButton", &BathGameManager::ChangeColorButton);
    fields.Call("DuckButton", &BathGameManager::DuckButton);
    fields.Call("BubbleWashAnim", &BathGameManager::BubbleWashAnim);
}

void BathGameManager::Check() const {
    // Throws at the first rule that fails, so content with several mistakes reports them one at a
    // time.
    const auto expect = [](bool holds, std::string_view what) {
        if (!holds) throw DataError(std::string(what));
    };
    expect(cams.size() == 3, "cams needs the tub's, the dry room's and the ending's camera, in that order");
    expect(mibboItemList.size() >= 2,
           "mibboItemList needs a toy and, last, the companion of the toy before it");
    expect(!bathItemList.empty(), "bathItemList needs a toy");
    // FaucetButton picks a face by the temperature, with cold raised to 0, so indices 0, 1 and 2
    // must exist.
    expect(mibboFaceMaterials.size() == 3, "mibboFaceMaterials needs three: cold or neutral, warm, hot");
    expect(!bubbleColors.empty(), "bubbleColors needs a colour");
    // ChangeColorCor uses one index for both the colour and its burst, so the two counts must
    // match.
    expect(fxParent && fxParent->ChildCount() == std::ssize(bubbleColors),
           "fxParent needs one burst for each of bubbleColors");
    expect(foamsPerBurst > 0, "foamsPerBurst must be above 0");
}

void BathGameManager::OnCreate() {
    hint.object = tutorial_Obj;
    hint.waitSeconds = waitTime;
    // Only the tub's camera has a second spot for tablets.
    if (IsTablet()) cams.at(0)->SetPosition(tabletCameraSpot->Position());
    Game::OnCreate();
}

Routine BathGameManager::PrepareGame() {
    co_await NextFrame{};
    Mibbof_Bath_Anim = Mibbof_Bath->Child(0).Get<Animator>();
    // Must come before the animation below, whose name ends in the SeletedMibboObjName that is
    // chosen here.
    MibboItemSetting(true);
    MibboAnimPlay(MIBBO_BATHIN + SeletedMibboObjName);
}

Routine BathGameManager::PlayIntro() {
    sounds.PlayMusic(BATH_BGM);
    sounds.Voice(BATH_BUBBLY);
    co_await NextFrame{};
}

Routine BathGameManager::PlayGameCore() {
    // The first tap ends this wait, and so does NextButton. The latter goes straight to Drying,
    // and then BathSceneLoop ends at once.
    co_await While{[this] { return gameStep == BathStep::Waiting; }};
    MibboItemSetting(false);
    co_await BathSceneLoop();

    // The second curtainSeconds lets the curtain finish before the drying starts.
    co_await TransitionCor(0, curtainSeconds);
    // From here on, MibboAnimPlay and PlayOutro move the dry room's figure.
    Mibbof_Bath_Anim = dryMibboAnim;
    co_await DrySceneLoop();
    co_await LotionSceneLoop();

    // With no delay this goes on as soon as the cameras have changed, so the tidying below happens
    // while the curtain still covers it.
    co_await TransitionCor(1, 0);
    HideButton("HomeButton");
    gameState = BathGameState::step3_ending;
    lotionDone_Obj->SetActive(false);
    for (const Ref<SceneObject>& tool : dryTools) tool->SetActive(false);
}

Routine BathGameManager::PlayOutro() {
    dryStepClear_Obj->SetActive(true);
    sounds.Play(CLAP1);
    sounds.Voice(BATH_ENDING);
    Log::Info("[BathGame] animation name : {}", MIBBO_DRY_ENDING);
    co_await Mibbof_Bath_Anim->PlayToEnd(MIBBO_DRY_ENDING);
}

void BathGameManager::MibboItemSetting(bool state) {
    if (state) {
        // The last item is a companion and is left out of the draw: with four items the toy is 0,
        // 1 or 2.
        mibboItemIndex = testMode ? testMibboIndex : RandomIndex(mibboItemList.size() - 1);
        // The object's name becomes the end of several animation names, so renaming a toy in
        // content needs matching clips.
        SeletedMibboObjName = mibboItemList.at(mibboItemIndex)->Name();
        bathItemList.at(testMode ? testBathIndex : RandomIndex(bathItemList.size()))->SetActive(true);
        Mibbof_Bath->SetActive(true);
        sounds.Play(SPLASH);
    } else if (waterTemperature == 0) {
        // After a tap he is busy glowing or shivering, and does not miss his toy. The clip has the sounds.
        MibboAnimPlay(MIBBO_SUPRISE + SeletedMibboObjName);
    }
    mibboItemList.at(mibboItemIndex)->SetActive(state);
    // With four items, the companion at 3 appears and leaves together with the toy at 2.
    if (mibboItemIndex == std::ssize(mibboItemList) - 2) mibboItemList.back()->SetActive(state);
}

Routine BathGameManager::BathSceneLoop() {
    float idleSeconds = 0;
    while (gameStep == BathStep::Bathing) {
        // Any finger on the screen starts the idle time again, not only one on a button.
        idleSeconds = Input::TouchCount() > 0 ? 0 : idleSeconds + Time::Delta();
        if (idleSeconds >= sleepyAfterSeconds) {
            // Counting starts over, so he gets sleepy again after each further sleepyAfterSeconds
            // without a touch.
            idleSeconds = 0;
            MibboAnimPlay(MIBBO_SLEEPY);
        }
        co_await NextFrame{};
    }
}

Routine BathGameManager::TransitionCor(int index, float delay) {
    transition_Obj->SetActive(true);
    sounds.Play(TRANSITION);
    // The curtain gets this long to close before anything behind it changes.
    co_await Seconds{curtainSeconds};

    // Index 0 goes from the tub's camera to the dry room's, and 1 from there to the ending's. With
    // three cameras, no other index fits.
    cams.at(index)->SetActive(false);
    cams.at(index + 1)->SetActive(true);
    // The two sets stand partly in the same place.
    tubRoom->SetActive(false);
    // The second transition finds the rooms already swapped, and repeating it changes nothing.
    dryRoom->SetActive(true);
    // Runs beside this routine, so the curtain goes after curtainSeconds whatever the delay is.
    // The delay only decides when the caller continues.
    StartAfter(curtainSeconds, [this] { transition_Obj->SetActive(false); });
    co_await Seconds{delay};
}

Routine BathGameManager::DrySceneLoop() {
    HideButton("NextButton");
    gameState = BathGameState::step2_dryroom;
    sounds.PlayMusic(DRY_BGM);
    if (dryDuckAnim) dryDuckAnim->Play(DUCK_LEAD_ANIM);

    // Awaiting the hint is also what holds the scene here until IsDry is true.
    co_await hint.RunWhile([this] { return !IsDry(); }, TUTOTIAL_SLICE);
    co_await Seconds{beatSeconds};
    for (const Ref<DryingTool>& tool : Scenes::FindAll<DryingTool>()) tool->PutAway();
    sounds.Play(PRESENT);
}

Routine BathGameManager::LotionSceneLoop() {
    co_await Seconds{beatSeconds};
    // The move is awaited, so the lotion appears only when the camera has arrived.
    co_await Tweens::Move(cams.at(1), lotionCameraSpot->Position(), cameraMoveSeconds).SetEase(Ease::Linear);
    lotion->SetActive(true);
    // LotionLaidOn ends this wait by raising the step to Rubbing, and LotionRubbedIn then ends the
    // hint below by setting Done.
    co_await While{[this] { return gameStep == BathStep::Drying; }};

    co_await hint.RunWhile([this] { return gameStep == BathStep::Rubbing; }, TUTORIAL_ZIGZEG);
    lotionDone_Obj->SetActive(true);
    co_await Seconds{lotionDoneSeconds};
}

void BathGameManager::StartBathing() {
    // The taps call this each time. The larger step wins, so a tap after NextButton does not lead
    // from Drying back to Bathing.
    gameStep = std::max(gameStep, BathStep::Bathing);
}

void BathGameManager::LotionLaidOn() {
    // A further call once the lotion is rubbed in leaves the step at Done.
    gameStep = std::max(gameStep, BathStep::Rubbing);
}

void BathGameManager::LotionRubbedIn() {
    gameStep = BathStep::Done;
}

void BathGameManager::AddFoam(Ref<MeshRenderer> foam) {
    // The foam goes into two lists: ChangeColorCor tints those in bubbleList, and bubbleMask has
    // its own in maskObj. The caller sets up the mask after the last one.
    bubbleList.push_back(foam);
    bubbleMask->maskObj.emplace_back(foam->Object());
}

void BathGameManager::MibboAnimPlay(std::string_view animName) {
    // There is no animator until PrepareGame has found the figure. A call before that does nothing
    // and logs nothing.
    if (!Mibbof_Bath_Anim) return;
    Mibbof_Bath_Anim->PlayFromStart(animName);
    Log::Info("[BathGame] animation name : {}", animName);
}

void BathGameManager::NextButton() {
    // Pressing again is ignored, without a sound. A press while still Waiting is accepted and
    // skips the bathing.
    if (gameStep >= BathStep::Drying) return;
    gameStep = BathStep::Drying;
    sounds.Play(BUTTON);
}

}  // namespace mibbo::games::bath
