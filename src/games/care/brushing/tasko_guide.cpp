/*
 * Slides Tasko in when brushing starts, lets him cheer at intervals, and slides him out at the
 * end. The start event begins a tween whose completion sets the start trigger and launches the
 * Cheer routine; the end event stops that routine and sends him back to the place noted in
 * OnCreate.
 */
#include "games/care/brushing/tasko_guide.h"

#include "engine/core/random.h"
#include "games/care/brushing/brush_game_manager.h"
#include "games/care/brushing/vcam_manager.h"

namespace mibbo::games::brushing {

MIBBO_REGISTER(TaskoGuide);

namespace {

constexpr std::array kCheers{LocBrushSoundData::DOINGGREAT, LocBrushSoundData::LEFTSIDE,
                             LocBrushSoundData::JUSTALITTLE, LocBrushSoundData::ALMOST};

}  // namespace

void TaskoGuide::Describe(Fields<TaskoGuide>& fields) {
    fields("taskoGuideAnimator", &TaskoGuide::taskoGuideAnimator).Required();
    fields("taskoCharacter", &TaskoGuide::taskoCharacter).Required();
    fields("reactionRepeatTime", &TaskoGuide::reactionRepeatTime);
    fields("reactionParameterList", &TaskoGuide::reactionParameterList);
    fields("taskoShowTargetPositionPhone", &TaskoGuide::taskoShowTargetPositionPhone);
    fields("taskoShowTargetPositionTablet", &TaskoGuide::taskoShowTargetPositionTablet);
    fields("tabletScale", &TaskoGuide::tabletScale);
    fields("slideSeconds", &TaskoGuide::slideSeconds);
    fields("firstCheerSeconds", &TaskoGuide::firstCheerSeconds);
    fields.Call("BrushGameManager_BrushingGameStartEvent",
                &TaskoGuide::BrushGameManager_BrushingGameStartEvent);
    fields.Call("BrushGameManager_BrushingGameEndEvent", &TaskoGuide::BrushGameManager_BrushingGameEndEvent);
}

void TaskoGuide::Check() const {
    // Cheer picks from this list on each round, so it must hold something.
    if (reactionParameterList.empty()) throw DataError("reactionParameterList needs a cheer");
    // This is the only wait inside Cheer's endless loop.
    if (reactionRepeatTime <= 0) throw DataError("reactionRepeatTime must be above 0");
    std::vector<std::string_view> triggers(reactionParameterList.begin(), reactionParameterList.end());
    // The two fixed triggers are tested along with those from the content, so a missing one shows
    // up here and not in the middle of the game.
    triggers.insert(triggers.end(), {BrushStartParameter, FinishParameter});
    for (const std::string_view trigger : triggers) {
        if (!taskoGuideAnimator->HasParameter(trigger))
            throw DataError(fmt::format("taskoGuideAnimator needs the trigger \"{}\"", trigger));
    }
}

void TaskoGuide::OnCreate() {
    // Must be noted before the first slide, as the end event returns him here.
    beginTransform = taskoCharacter->LocalPosition();
    if (VCamManager::IsTablet()) {
        taskoShowTargetPosition = taskoShowTargetPositionTablet;
        Object().SetLocalScale(Vec3(tabletScale));
    } else {
        taskoShowTargetPosition = taskoShowTargetPositionPhone;
    }
}

void TaskoGuide::BrushGameManager_BrushingGameStartEvent() {
    Tweens::MoveLocal(taskoCharacter, taskoShowTargetPosition, slideSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete([self = Ref<TaskoGuide>(this)] {
            // The guide may be gone by the time the slide ends, so the callback holds a Ref and
            // tests it.
            if (!self) return;
            self->taskoGuideAnimator->SetTrigger(BrushStartParameter);
            self->cheering = self->StartRoutine(self->Cheer());
        });
}

// The first cheer comes after both waits: with the defaults, 2 + 6 = 8 s after the slide ends,
// then one every 6 s. It runs until its handle is stopped.
Routine TaskoGuide::Cheer() {
    co_await Seconds{firstCheerSeconds};
    while (true) {
        co_await Seconds{reactionRepeatTime};
        Random& random = Random::Game();
        const std::string& trigger = random.Pick(reactionParameterList);
        // The spoken line is picked apart from the gesture, so any line can go with any gesture.
        // With no game manager he cheers without a voice.
        if (const Ref<BrushGameManager> game = BrushGameManager::Instance())
            game->PlayVoice(random.Pick(kCheers));
        taskoGuideAnimator->SetTrigger(trigger);
    }
}

void TaskoGuide::BrushGameManager_BrushingGameEndEvent() {
    cheering.Stop();
    Tweens::MoveLocal(taskoCharacter, beginTransform, slideSeconds).SetEase(Ease::InOutQuad);
    // Set as the slide begins, so the finishing animation plays while he moves out.
    taskoGuideAnimator->SetTrigger(FinishParameter);
}

}  // namespace mibbo::games::brushing
