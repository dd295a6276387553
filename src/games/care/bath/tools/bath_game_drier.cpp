#include "games/care/bath/tools/bath_game_drier.h"

#include "engine/core/screen.h"
#include "games/care/bath/bath_game_names.h"
#include "shell/games/tools/restart_effect.h"

namespace mibbo::games::bath {

using namespace BathGameNames;

namespace {

constexpr char kMoveParameter[] = "Move";
/// By the value of that parameter.
constexpr std::string_view kSides[] = {"L", "M", "R"};

}  // namespace

MIBBO_REGISTER(BathGameDrier);

void BathGameDrier::Describe(Fields<BathGameDrier>& fields) {
    fields.Inherit<PlaneDragTool>();
    fields("mibboAnim", &BathGameDrier::mibboAnim);
    fields("centerLeftLimit", &BathGameDrier::centerLeftLimit);
    fields("centerRightLimit", &BathGameDrier::centerRightLimit);
    fields("drierModel", &BathGameDrier::drierModel).Required();
    fields("targetPivot", &BathGameDrier::targetPivot).Required();
    fields("DrierRotation", &BathGameDrier::DrierRotation);
    fields("DrierOffset", &BathGameDrier::DrierOffset);
    fields("aimLean", &BathGameDrier::aimLean);
    fields("overMibbo", &BathGameDrier::overMibbo);
    fields("slideRate", &BathGameDrier::slideRate);
    fields("restingRotation", &BathGameDrier::restingRotation);
    fields("windFx", &BathGameDrier::windFx).Required();
}

void BathGameDrier::OnCreate() {
    DryingTool::OnCreate();
    ReturnBackRotate = Object().Rotation();
}

void BathGameDrier::TouchBeginCustom() {
    if (Game().IsDry()) return;
    MoveToFinger();
    StartBlowing();
    Game().PlaySound(TOUCH_MOVER);
}

void BathGameDrier::StartBlowing() {
    blowing = true;
    drierModel->SetLocalEuler(DrierRotation);
    windFx->loop = true;
    shell::RestartEffect(windFx->Object());
    Game().EnableRepeatSound(VACUUM, true);
}

void BathGameDrier::DragCustom(const Touch& touch) {
    if (Game().IsDry()) return;
    // A finger that rests drops it, and picks it up again by moving on.
    if (!blowing) StartBlowing();
    Game().PostponeHint();
    MoveToFinger();
    AimAtMibbo();
    // It slides back along its aim to be held by the nozzle, rather than leaping there from under the finger.
    drierModel->SetLocalPosition(Lerp(drierModel->LocalPosition(), DrierOffset, Time::Delta() * slideRate));
    Game().AddDrying(Time::Delta());
    MibboAnimationDis(touch.position.x - static_cast<float>(Screen::Width()) / 2);
    if (Game().IsDry()) TouchEndCustom();
}

// Aimed straight at him from in front, it would turn its back to the camera and hide his face. So it aims
// across the screen and only leans into it, and over his face it blows from the side that it came from.
void BathGameDrier::AimAtMibbo() {
    const Vec3 toMibbo = targetPivot->Position() - Object().Position();
    if (const Vec2 across{toMibbo.x, toMibbo.y}; glm::length(across) > overMibbo)
        aimAcross = glm::normalize(across);
    Object().LookAt(Object().Position() + Vec3(aimAcross, aimLean));
}

void BathGameDrier::MibboAnimationDis(float offset) {
    const int side = offset < kDesignScreen.Width(centerLeftLimit)    ? 0
                     : offset > kDesignScreen.Width(centerRightLimit) ? 2
                                                                      : 1;
    if (kSides[side] == posStirng) return;
    if (mibboAnim) {
        mibboAnim->SetInt(kMoveParameter, side);
        if (posStirng.empty()) mibboAnim->Play(fmt::format("{}{}{}", MIBBO_DRIER, kSides[side], MIBBO_START));
    }
    posStirng = kSides[side];
}

void BathGameDrier::TouchEndCustom() {
    blowing = false;
    windFx->loop = false;
    Game().EnableRepeatSound(VACUUM, false);
    DryingTool::TouchEndCustom();
    if (mibboAnim) mibboAnim->Play(MIBBO_DRIER + posStirng + MIBBO_END);
    posStirng.clear();
}

void BathGameDrier::ResetPos() {
    Object().SetPose(ReturnBackPos, ReturnBackRotate);
    drierModel->SetLocalPose(Vec3{0}, FromEuler(restingRotation), drierModel->LocalScale());
}

}  // namespace mibbo::games::bath
