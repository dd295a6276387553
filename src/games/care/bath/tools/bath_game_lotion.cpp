/*
 * Runs the lotion in two phases, kept apart by `lotionDone` and the game's `gameStep`. While the
 * bottle touches Mibbo, each physics step shows blobs, swells them and checks whether all are
 * full; taking it away only pauses this, as the blobs keep their weights. Once they are full, the
 * blobs give way to a stopped clip and the game is told. From then on a finger dragged over Mibbo
 * moves that clip forward, and its end is reported to the game too.
 */
#include "games/care/bath/tools/bath_game_lotion.h"

#include "engine/core/random.h"
#include "games/care/bath/bath_game_names.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

namespace {

constexpr int BubbleBlendShapeIndex = 0;
constexpr float kFullWeight = 100;
// Just short of 1, so that rounding in the time read back from the animator can't hold up the end.
constexpr float kRubbedIn = 0.999f;

}  // namespace

MIBBO_REGISTER(BathGameLotion);

void BathGameLotion::Describe(Fields<BathGameLotion>& fields) {
    fields.Inherit<PlaneDragTool>();
    // The methods below use the required references without a null test.
    fields("mibboAnim", &BathGameLotion::mibboAnim).Required();
    fields("lotionModel", &BathGameLotion::lotionModel).Required();
    fields("grapRotation", &BathGameLotion::grapRotation);
    fields("lotionRotation", &BathGameLotion::lotionRotation);
    fields("lotionBubble", &BathGameLotion::lotionBubble).Required();
    fields("removeLotionAnim", &BathGameLotion::removeLotionAnim).Required();
    fields("firstBlobCount", &BathGameLotion::firstBlobCount);
    fields("secondsToFill", &BathGameLotion::secondsToFill);
    fields("squeezeGrowth", &BathGameLotion::squeezeGrowth);
    fields("rubbedPerSecond", &BathGameLotion::rubbedPerSecond);
    fields.Call("TouchBeginMibboLotion", &BathGameLotion::TouchBeginMibboLotion);
    fields.Call("DragMibboLotion", &BathGameLotion::DragMibboLotion);
    fields.Call("TouchEndMibboLotion", &BathGameLotion::TouchEndMibboLotion);
}

void BathGameLotion::OnEnable() {
    ReturnBackRotate = lotionModel->LocalRotation();
    RetrunBackScale = lotionModel->LocalScale();
    // The blobs start hidden, so a search of active children alone would miss them.
    lotionBubbleList = lotionBubble->GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include);
    Game().PlaySound(LOTION_APPEAR);
}

void BathGameLotion::TouchBeginCustom() {
    if (lotionDone) return;
    MoveToFinger();
    lotionModel->SetLocalEuler(grapRotation);
    Game().PlaySound(LOTION_TOUCH);
}

void BathGameLotion::DragCustom(const Touch&) {
    if (!lotionDone) MoveToFinger();
}

void BathGameLotion::ResetPos() {
    BathTool::ResetPos();
    lotionModel->SetLocalRotation(ReturnBackRotate);
    lotionModel->SetLocalScale(RetrunBackScale);
}

void BathGameLotion::OnTriggerEnter(Collider& other) {
    BathTool::OnTriggerEnter(other);
    if (!IsMibbo(other)) return;
    // Grows from the saved scale and not the present one, so touching Mibbo repeatedly doesn't add
    // up: a scale of 1 becomes 1.7 each time.
    lotionModel->SetLocalScale(RetrunBackScale + squeezeGrowth);
    lotionModel->SetLocalEuler(lotionRotation);
    Game().PlaySound(ZUV_OHH);
    mibboAnim->Play(MIBBO_LOTION);
}

void BathGameLotion::OnTriggerStay(Collider& other) {
    // The bottle may still be on Mibbo after the last blob is full. Without the first test, the
    // count would match again and finish the phase on every step.
    if (lotionDone || !IsMibbo(other)) return;
    Game().StayRepeatSound(LOTION);
    AddBlobs();
    GrowBlobs();
    if (FullBlobCount() == std::ssize(lotionBubbleList)) FinishLayingOn();
}

void BathGameLotion::OnTriggerExit(Collider& other) {
    BathTool::OnTriggerExit(other);
    if (!IsMibbo(other)) return;
    // The held angle returns only while `nowTouch` is set, but the scale returns either way.
    if (nowTouch) lotionModel->SetLocalEuler(grapRotation);
    lotionModel->SetLocalScale(RetrunBackScale);
    mibboAnim->PlayFromStart(MIBBO_IDLE2);
    if (lotionDone) TouchEndCustom();
}

// With five blobs and the defaults, three random ones come first. When exactly those three are
// full, the whole list is shown, which adds the other two. With three or fewer in the list, all
// come at once.
void BathGameLotion::AddBlobs() {
    std::vector<Ref<SkinnedMeshRenderer>> due;
    if (ShownBlobCount() == 0) {
        due = lotionBubbleList;
        Random::Game().Shuffle(due);
        // Only ever cuts the list down. Resizing a shorter one would append empty references,
        // which the loop below would then use.
        if (std::ssize(due) > firstBlobCount) due.resize(firstBlobCount);
    } else if (FullBlobCount() == firstBlobCount) {
        due = lotionBubbleList;
    }
    for (const Ref<SkinnedMeshRenderer>& blob : due) blob->Object().SetActive(true);
}

void BathGameLotion::GrowBlobs() {
    // A blob fills in `secondsToFill` of contact, whatever the step: at 0.02 seconds and the
    // default 3, each step adds about 0.67 of 100. Two rounds of blobs thus take about six
    // seconds.
    const float growth = kFullWeight * Time::kFixedSeconds / secondsToFill;
    for (const Ref<SkinnedMeshRenderer>& blob : lotionBubbleList) {
        // Hidden blobs must not swell, or the second round would be full before it is shown.
        if (!blob->Object().IsActiveSelf()) continue;
        const float weight = blob->BlendShapeWeight(BubbleBlendShapeIndex) + growth;
        blob->SetBlendShapeWeight(BubbleBlendShapeIndex, std::min(weight, kFullWeight));
    }
}

int BathGameLotion::ShownBlobCount() const {
    return static_cast<int>(std::ranges::count_if(
        lotionBubbleList, [](const auto& blob) { return blob->Object().IsActiveSelf(); }));
}

int BathGameLotion::FullBlobCount() const {
    return static_cast<int>(std::ranges::count_if(lotionBubbleList, [](const auto& blob) {
        return blob->BlendShapeWeight(BubbleBlendShapeIndex) >= kFullWeight;
    }));
}

void BathGameLotion::FinishLayingOn() {
    TouchEndCustom();
    lotionDone = true;
    lotionBubble->SetActive(false);
    removeLotionAnim->Object().SetActive(true);
    // Stops the clip from playing by itself; DragMibboLotion sets its position directly.
    removeLotionAnim->speed = 0;
    Game().LotionLaidOn();
}

void BathGameLotion::TouchBeginMibboLotion() {
    if (Game().gameStep == BathStep::Rubbing) mibboAnim->Play(MIBBO_LOTION);
}

void BathGameLotion::DragMibboLotion() {
    if (Game().gameStep != BathStep::Rubbing) return;
    Game().StayRepeatSound(RUB);
    Game().PostponeHint();

    const AnimatorStateInfo rubbing = removeLotionAnim->CurrentState();
    // The animator itself holds the progress, so a pause in rubbing loses nothing. At 0.35 a
    // second the clip takes nearly three seconds of dragging.
    const float progress = Clamp01(rubbing.normalizedTime + Time::Delta() * rubbedPerSecond);
    removeLotionAnim->Play(rubbing.name, progress);
    if (progress < kRubbedIn) return;

    removeLotionAnim->Object().SetActive(false);
    Game().LotionRubbedIn();
    mibboAnim->PlayFromStart(LOTION_DONE);
    Game().PlaySound(LOTION_DONE_SOUND);
}

void BathGameLotion::TouchEndMibboLotion() {
    // The test also keeps a finger lifted after the Rubbing step from cutting off the LOTION_DONE
    // state with the idle one.
    if (Game().gameStep == BathStep::Rubbing) mibboAnim->PlayFromStart(MIBBO_IDLE2);
}

}  // namespace mibbo::games::bath
