/*
 * Draws one paste at random on creation and lets that index decide everything after it: the
 * strip's material, the single tube left active, the animator that receives triggers and the taste
 * whose voice line is silenced. The touch trigger also starts a routine that walks the strip's
 * scale through toothPasteSize. Its handle is kept, so a new press or a stop can end the growth
 * midway.
 */
#include "games/care/brushing/tooth_paste_manager.h"

#include "engine/core/random.h"
#include "engine/render/renderer.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/brush_game_names.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(ToothPasteManager);

void ToothPasteManager::Describe(Fields<ToothPasteManager>& fields) {
    fields("toothPaste", &ToothPasteManager::toothPaste).Required();
    fields("toothPasteFace", &ToothPasteManager::toothPasteFace).Required();
    fields("toothPasteBody", &ToothPasteManager::toothPasteBody).Required();
    fields("toothPasteAnimator", &ToothPasteManager::toothPasteAnimator);
    fields("toothPasteMaterials", &ToothPasteManager::toothPasteMaterials);
    fields("scaleUpDuration", &ToothPasteManager::scaleUpDuration);
    fields("toothPasteSize", &ToothPasteManager::toothPasteSize);
}

// OnCreate and TriggerZuvAnimation use one index for both the materials and the tubes, so the two
// lists must have the same length.
void ToothPasteManager::Check() const {
    if (toothPasteMaterials.empty()) throw DataError("toothPasteMaterials needs a paste");
    if (toothPasteAnimator.size() != toothPasteMaterials.size())
        throw DataError("toothPasteAnimator needs one tube for each of toothPasteMaterials");
    // The first size is only the starting scale and ScaleUp begins at entry 1, so a single entry
    // would leave nothing to grow to.
    if (toothPasteSize.size() < 2) throw DataError("toothPasteSize needs a start and a step");
    if (scaleUpDuration <= 0) throw DataError("scaleUpDuration must be above 0");
    for (const Ref<Animator>& tube : toothPasteAnimator) {
        for (const char* trigger : {BrushAnimationParameter::ToothPasteTouchTrigger,
                                    BrushAnimationParameter::ToothPasteTouchHighTrigger}) {
            if (!tube->HasParameter(trigger))
                throw DataError(fmt::format("each of toothPasteAnimator needs the trigger \"{}\"", trigger));
        }
    }
}

void ToothPasteManager::OnCreate() {
    toothPaste->SetLocalScale(Vec3(toothPasteSize.front()));
    const int count = static_cast<int>(toothPasteMaterials.size());
    toothPasteMatIndex = Random::Game().Range(0, count);
    for (const Ref<SceneObject>& paste : {toothPaste, toothPasteFace}) {
        // Inactive children are included, so a part that is shown later already wears the drawn
        // material.
        for (const Ref<Renderer>& renderer : paste->GetAllInChildren<Renderer>(Inactive::Include))
            renderer->material = toothPasteMaterials.at(toothPasteMatIndex);
    }
    for (int i = 0; i < count; ++i) toothPasteAnimator.at(i)->Object().SetActive(i == toothPasteMatIndex);
}

void ToothPasteManager::OnStart() {
    toothPasteFace->SetActive(false);
}

void ToothPasteManager::TriggerZuvAnimation(std::string_view trigger) {
    const Ref<Animator> tube = toothPasteAnimator.at(toothPasteMatIndex);
    tube->Rebind();
    tube->SetTrigger(trigger);
    if (trigger == BrushAnimationParameter::ToothPasteTouchTrigger) {
        // The running growth ends first; otherwise two routines would write the strip's scale in
        // the same frames.
        growth.Stop();
        growth = StartRoutine(ScaleUp());
    }
}

Routine ToothPasteManager::ScaleUp() {
    BrushGameManager::Instance()->PlayPushToothPasteSound();
    for (std::size_t step = 1; step < toothPasteSize.size(); ++step) {
        // Each step starts from the scale that the strip really has, not from the previous entry,
        // so it doesn't jump after a run that was cut short. With the defaults a fresh strip takes
        // six steps of 0.3 s, and 0.15 s into the first its scale is 0.1.
        const float from = toothPaste->LocalScale().x;
        const float to = toothPasteSize[step];
        for (float elapsed = 0; elapsed < scaleUpDuration; elapsed += Time::Delta()) {
            toothPaste->SetLocalScale(
                Vec3(std::lerp(from, to, std::clamp(elapsed / scaleUpDuration, 0.0f, 1.0f))));
            co_await NextFrame{};
        }
        // The loop leaves before it writes the full value, so the exact size is set here and
        // rounding can't carry into the next step.
        toothPaste->SetLocalScale(Vec3(to));
    }
    // The routine lasts one frame beyond the last size, and IsGrowing() with it.
    co_await NextFrame{};
}

void ToothPasteManager::StopToothPasteScaleUp() {
    growth.Stop();
    if (const Ref<BrushGameManager> game = BrushGameManager::Instance()) game->StopPushToothPasteSound();
}

void ToothPasteManager::IsShowToothPaste(bool show) {
    toothPasteBody->SetActive(show);
}

void ToothPasteManager::StopToothPasteTasteSound() {
    if (const Ref<BrushGameManager> game = BrushGameManager::Instance()) {
        const int first = static_cast<int>(LocBrushSoundData::STRAWBERRY);
        // This sum works only while LocBrushSoundData lists the taste lines in a row, in the order
        // of ToothPasteTaste: mint, at 1, is the entry just after STRAWBERRY.
        game->StopVoice(static_cast<LocBrushSoundData>(first + static_cast<int>(GetToothPasteTaste())));
    }
}

// The taste follows the position in toothPasteMaterials, so reordering that list changes which
// taste each paste has.
ToothPasteTaste ToothPasteManager::GetToothPasteTaste() const {
    switch (toothPasteMatIndex) {
        case 0: return ToothPasteTaste::STRAWBERRY;
        case 1: return ToothPasteTaste::MINT;
        case 2: return ToothPasteTaste::CHOCO;
        default: return ToothPasteTaste::RAINBOW;
    }
}

}  // namespace mibbo::games::brushing
