/*
 * Leads a fruit from line to line and then through its ending. The handle's report comes in at
 * CheckTracingEnd, which retires the current line; that line calls back into ChangeTracingLine
 * once it is done. There the next line is switched on, or, after the last, the finishing animation
 * and effect are shown and CorResumeGame plays the closing sounds and destroys the fruit. Each
 * line names itself as curLineController when it is enabled.
 */
#include "games/tracing/shapes/tracing_object_controller.h"

#include "games/tracing/shapes/tracing_draw_manager.h"
#include "games/tracing/shapes/tracing_game_manager.h"
#include "games/tracing/shapes/tracing_line_controller.h"

namespace mibbo::games::shapes {

namespace {

constexpr float kBeforeEnd01 = 0.5f;
constexpr float kAfterEnd01 = 2;
constexpr float kAfterName = 2.5f;
constexpr float kBeforeGoing = 0.5f;
constexpr char kEndState[] = "tracing_end";

Ref<TracingGameManager> Game() {
    return TracingGameManager::Instance();
}

/// Its name as its template gives it, in lower case: "shape_apple".
std::string SpokenName(const SceneObject& object) {
    // The name is cut at the first bracket, so "shape_Apple(Clone)" becomes "shape_apple"; without
    // a bracket the whole name is kept.
    std::string name = object.Name().substr(0, object.Name().find('('));
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

}  // namespace

MIBBO_REGISTER(TracingObjectController);

void TracingObjectController::Describe(Fields<TracingObjectController>& fields) {
    fields("listTracingLines", &TracingObjectController::listTracingLines);
    fields("matIndex", &TracingObjectController::matIndex);
}

void TracingObjectController::OnStart() {
    if (const Ref<TracingDrawManager> drawing = TracingDrawManager::Instance()) drawing->matIndex = matIndex;
    anim = Object().Get<Animator>();
    if (Object().ChildCount() >= 2) {
        animObj = Object().Child(0).Get<Animator>();
        animFx = Object().Child(1).Get<Animator>();
        // The effect stays hidden until ChangeTracingLine has run out of lines.
        Object().Child(1).SetActive(false);
    }
}

void TracingObjectController::CheckTracingEnd() {
    if (const Ref<TracingGameManager> game = Game()) game->PlaySound_TracingDone();
    if (curLineController && curLineController->target) curLineController->target->SetActive(false);
    DisableCurrentTracingLine();
}

void TracingObjectController::DisableCurrentTracingLine() {
    if (!curLineController) return;
    // The line calls back about 1.5 seconds later, so the reference to the fruit is tested then,
    // before it is used.
    const Ref<TracingObjectController> self = this;
    curLineController->DisableTracingLine([self] {
        if (self) self->ChangeTracingLine();
    });
}

void TracingObjectController::ChangeTracingLine() {
    // With three lines the index goes 0, 1, 2, and the third call falls through to the ending. The
    // cast to int makes an empty list compare 0 with -1, which also leads to the ending.
    if (tracingLineIndex < static_cast<int>(listTracingLines.size()) - 1) {
        ++tracingLineIndex;
        if (listTracingLines[tracingLineIndex]) listTracingLines[tracingLineIndex]->SetActive(true);
        return;
    }
    if (const Ref<TracingGameManager> game = Game()) game->PlaySound_TracingEnding();
    if (animObj) {
        animObj->Object().SetActive(true);
        animObj->SetEnabled(true);
    }
    if (Object().ChildCount() >= 2) Object().Child(1).SetActive(true);
    Object().Child(Object().ChildCount() - 1).SetActive(false);
    const std::string name = Object().Name();
    if (animFx && animFx->HasParameter("isCarrotCucumber") &&
        (name.find("Carrot") != std::string::npos || name.find("Cucumber") != std::string::npos))
        animFx->SetBool("isCarrotCucumber", true);
    StartRoutine(CorResumeGame());
}

// Counted from the start, the sounds come at 0.5, 2.5 and 5 seconds, and the fruit is destroyed at
// 5.5. The touch ban is lifted at 5. The manager is fetched afresh after each wait, as it may have
// gone meanwhile.
Routine TracingObjectController::CorResumeGame() {
    co_await Seconds{kBeforeEnd01};
    if (const Ref<TracingGameManager> game = Game()) game->PlaySound_End01();
    co_await Seconds{kAfterEnd01};
    Log::Info("object name {}", Object().Name());
    // Each fruit says its own name.
    if (const Ref<TracingGameManager> game = Game()) game->PlaySound_EndWithName(SpokenName(Object()));
    co_await Seconds{kAfterName};
    if (const Ref<TracingGameManager> game = Game()) {
        game->IsTouchBan = false;
        game->PlaySound_End02();
    }
    if (anim && anim->HasState(kEndState)) anim->Play(kEndState);
    co_await Seconds{kBeforeGoing};
    Object().Destroy();
}

}  // namespace mibbo::games::shapes
