/*
 * Presents the guide dots of one stroke at a time and puts the cursor, item, on the first of them.
 * The first stroke starts by itself once the letter's opening animation has run through; later
 * ones start through StartGuidePoints, which hides the stroke before. Two routines work side by
 * side for a stroke, one revealing the dots and one replaying the animation of its last dot, the
 * star.
 */
#include "games/tracing/letters/letter_ui_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letters_names.h"

namespace mibbo::games::letters {

namespace {

// All in seconds. A stroke of 10 dots takes about 0.2 + 10 * 0.02 + 0.1 = 0.5 before the cursor
// appears.
constexpr float kBeforeDots = 0.2f;
constexpr float kBetweenDots = 0.02f;
constexpr float kAfterDots = 0.1f;
constexpr float kStarBeat = 2;
constexpr char kStarState[] = "motion_target";

}  // namespace

MIBBO_REGISTER(LetterUIManager);

void LetterUIManager::Describe(Fields<LetterUIManager>& fields) {
    fields("item", &LetterUIManager::item);
    fields("letterAnimator", &LetterUIManager::letterAnimator);
    fields("guidePointList", &LetterUIManager::guidePointList);
    fields("wait_for_start_anim_end", &LetterUIManager::wait_for_start_anim_end);
    fields("spriteOrder", &LetterUIManager::spriteOrder);
    fields.Call("StartGuidePoints", &LetterUIManager::StartGuidePoints);
}

void LetterUIManager::OnStart() {
    letterManager = LetterManager::Find();
    if (!letterManager) Log::Warning("LetterManager not found in scene!");
}

void LetterUIManager::OnUpdate() {
    // The flag means that the wait is over, so a letter whose data sets it true never starts its
    // dots from here. Neither does one without an animator.
    if (wait_for_start_anim_end || !letterAnimator) return;
    if (letterAnimator->CurrentState().normalizedTime < 1) return;
    // Set before the dots start, so that the following frames do not start them again.
    wait_for_start_anim_end = true;
    StartGuidePoints(0);
}

bool LetterUIManager::IsValidGuidePointIndex(int index) const {
    return index >= 0 && index < static_cast<int>(guidePointList.size());
}

void LetterUIManager::StartGuidePoints(int index) {
    if (!IsValidGuidePointIndex(index)) return;
    if (index > 0) HideLastHideGuidePoints(index - 1);
    const std::vector<Ref<SceneObject>>& dots = guidePointList[index].points;
    if (dots.empty()) return;
    presenting = StartRoutine(StartPresentGuideLine(index));
    // Only one star is animated at a time, so the previous stroke's loop ends here.
    twinkling.Stop();
    twinkling = StartRoutine(ShowStarAnimation(dots.back()));
}

Routine LetterUIManager::StartPresentGuideLine(int index) {
    // The cursor is out of sight until all dots stand, and comes back at the first dot of this
    // stroke.
    if (item && item->IsActiveSelf()) item->SetActive(false);
    co_await Seconds{kBeforeDots};
    if (letterManager) letterManager->PlayAudio(LetterSounds::Dots);
    // A copy, because the routine is suspended between dots and must not depend on the member list
    // staying unchanged.
    const std::vector<Ref<SceneObject>> dots = guidePointList[index].points;
    for (std::size_t at = 0; at < dots.size(); ++at) {
        if (!dots[at]) continue;
        dots[at]->SetActive(true);
        // The star, being last, keeps the order from its template.
        if (at + 1 < dots.size()) {
            if (SpriteRenderer* sprite = dots[at]->Find<SpriteRenderer>()) sprite->order = spriteOrder;
        }
        co_await Seconds{kBetweenDots};
    }
    // Raised after each presentation, so the dots of a later one get a higher order than those
    // before.
    ++spriteOrder;
    co_await Seconds{kAfterDots};
    if (item && !item->IsActiveSelf() && dots.front()) {
        const Vec3 first = dots.front()->Position();
        item->SetPosition({first.x, first.y, item->Position().z});
        item->SetActive(true);
    }
}

Routine LetterUIManager::ShowStarAnimation(Ref<SceneObject> star) {
    if (!star) {
        Log::Warning("Star object is null");
        co_return;
    }
    SpriteRenderer* sprite = GetPointSprite(*star);
    const Ref<Animator> animator = star->Get<Animator>();
    if (!sprite || !animator) {
        Log::Warning("Missing components on star object: {}", star->Name());
        co_return;
    }
    // Held as a reference and tested at every beat, so the loop ends when the sprite is destroyed
    // or disabled.
    const Ref<SpriteRenderer> shown = sprite;
    while (shown && shown->IsEnabled()) {
        animator->Play(kStarState, 0.1f);
        co_await Seconds{kStarBeat};
    }
}

// Expects the sprite on or below the first child of the point's first child; a template with a
// flatter build gets a warning and no star animation.
SpriteRenderer* LetterUIManager::GetPointSprite(const SceneObject& point) const {
    if (point.ChildCount() == 0 || point.Child(0).ChildCount() == 0) {
        Log::Warning("No sprite could be taken from the guide point {}", point.Name());
        return nullptr;
    }
    return point.Child(0).Child(0).Find<SpriteRenderer>();
}

void LetterUIManager::RestartGuidePoints(int index) {
    if (!IsValidGuidePointIndex(index)) return;
    for (const Ref<SceneObject>& dot : guidePointList[index].points) {
        if (!dot) continue;
        // Enables sprites that were switched off since the last showing. Without this the dots
        // would stay invisible, and the star's loop would end at its first test.
        dot->Visit(Inactive::Include, [](SceneObject& part) {
            if (SpriteRenderer* sprite = part.Find<SpriteRenderer>()) sprite->SetEnabled(true);
        });
        // Hidden again so that the presentation can reveal them one after another.
        dot->SetActive(false);
    }
    // A presentation still running would go on revealing dots and moving the cursor alongside the
    // new one.
    presenting.Stop();
    presenting = StartRoutine(StartPresentGuideLine(index));
    if (!guidePointList[index].points.empty()) {
        twinkling.Stop();
        twinkling = StartRoutine(ShowStarAnimation(guidePointList[index].points.back()));
    }
}

// Hides the star along with the other dots, and leaves the sprites' enabled state as it is.
void LetterUIManager::HideLastHideGuidePoints(int index) {
    if (!IsValidGuidePointIndex(index)) return;
    for (const Ref<SceneObject>& dot : guidePointList[index].points) {
        if (dot) dot->SetActive(false);
    }
}

void LetterUIManager::DisableCursor() {
    if (item) item->SetActive(false);
}

}  // namespace mibbo::games::letters
