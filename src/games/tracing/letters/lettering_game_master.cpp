/*
 * Takes one letter from its appearance to its praise. Enabling draws the effect type from a
 * counter kept in the letter manager, sends the background's number, then colours the letter and
 * sets the tool, so the type must be settled before those last steps. GameEnd starts the ending
 * routine, which branches by tracing type. The ending's sound loops in a second routine beside it,
 * steered by playEndingAudio and endingAudioName. Both routines stop together when the letter is
 * disabled or the game's closing message arrives.
 */
#include "games/tracing/letters/lettering_game_master.h"

#include <algorithm>

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/messages/msg.h"
#include "games/tracing/letters/game_lettering.h"
#include "games/tracing/letters/letter_manager.h"
#include "games/tracing/letters/letters_names.h"
#include "games/tracing/letters/object_pool.h"
#include "games/tracing/letters/trace_cover.h"
#include "shell/praise/praise_motion_panel_ctrl.h"

namespace mibbo::games::letters {

namespace {

constexpr float kBeforeEnding = 1;
// Taken off the length of the car's clip, so the ending moves on shortly before the clip is over:
// a clip of 2.6 seconds is waited for 2 seconds.
constexpr float kCarLead = 0.6f;
constexpr float kAfterEnding = 1.5f;
constexpr float kPraiseSeconds = 3;
constexpr Vec3 kCarPlace{0, 0, 1000};
constexpr Vec3 kSpotPlace{0, 0, 200};

// Expects a hash sign and six hex digits, as the pairs are read at 1, 3 and 5. "#3136CF" gives 49,
// 54 and 207 of 255, about 0.19, 0.21 and 0.81. Other characters make stoi throw.
Color FromHtml(std::string_view hex) {
    const auto channel = [&](int at) {
        return static_cast<float>(std::stoi(std::string(hex.substr(at, 2)), nullptr, 16)) / 255;
    };
    return {channel(1), channel(3), channel(5), 1};
}

}  // namespace

// The rows must keep the order of the enum from Car on. The table is static, so the returned
// pointer stays good for the whole run.
const ParticleTracingLook* LookOf(ParticleTracingType type) {
    static const std::vector<ParticleTracingLook> looks{
        {FromHtml("#6C6C6C"), "bgm_c1", "ani_tracing_toycar", Vec3{1, 1, 121}, 0, "tracec_car_se"},
        {FromHtml("#3136CF"), "bgm_c2", "ani_fx_fireworks_v2", Vec3{80}, 0.35f, "tracec_magic_se"},
        {FromHtml("#265ED0"), "bgm_c4", "fx_soapbubble_end", Vec3{500}, 0.1f, "tracec_bubble_se"},
        {FromHtml("#369859"), "bgm_c3", "ani_fx_flower", Vec3{80}, 0.28f, "tracec_flower_se"},
    };
    // None becomes -1 and yields null, which callers take as no look; Bubble, 3, becomes row 2.
    const int index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(looks.size()) ? &looks[index] : nullptr;
}

MIBBO_REGISTER(LetteringGameMaster);

// particleTracingType is not among the fields: OnEnable sets it for particle tracing, and for
// colour tracing it stays None.
void LetteringGameMaster::Describe(Fields<LetteringGameMaster>& fields) {
    fields("motion_opening", &LetteringGameMaster::motion_opening);
    fields("motion_ending", &LetteringGameMaster::motion_ending);
    fields("fx_ending", &LetteringGameMaster::fx_ending);
    fields("endingAnimator", &LetteringGameMaster::endingAnimator);
    fields("letterSprite", &LetteringGameMaster::letterSprite);
    fields("endingParent", &LetteringGameMaster::endingParent);
    fields("particleMotion", &LetteringGameMaster::particleMotion);
    fields("tracingType", &LetteringGameMaster::tracingType);
    fields("waitTime", &LetteringGameMaster::waitTime);
    fields("intervalTime", &LetteringGameMaster::intervalTime);
    fields("motion_ending_parent0", &LetteringGameMaster::motion_ending_parent0);
    fields("motion_ending_parent", &LetteringGameMaster::motion_ending_parent);
    fields("traceCoverTool", &LetteringGameMaster::traceCoverTool);
    fields("car_animationName", &LetteringGameMaster::car_animationName);
}

void LetteringGameMaster::OnEnable() {
    m_letterManager = LetterManager::Find();
    if (!m_letterManager) return;
    if (tracingType == TracingType::ParticleTracing) {
        // The counter runs from 0 to 3 and outlives this letter, so the next one goes on in the
        // cycle. Drawn 0 gives Car and leaves 1; drawn 3 gives Flower and leaves 0. The background
        // message carries the drawn number, not the type.
        const int drawn = m_letterManager->randomValue;
        particleTracingType = static_cast<ParticleTracingType>(drawn + 1);
        m_letterManager->randomValue = drawn + 1 > 3 ? 0 : drawn + 1;
        framework::Msg::Send(SetBGMessage, drawn);
    }
    SetSpriteColorAndBGM();
    if (traceCoverTool) traceCoverTool->SetTool(particleTracingType, m_letterManager);
}

void LetteringGameMaster::OnStart() {
    framework::Msg::Add(CloseLetterGame, this, &LetteringGameMaster::Cleanup);
}

void LetteringGameMaster::OnDisable() {
    Cleanup();
}

// A colour letter keeps its own colours, the background and the music that it finds.
void LetteringGameMaster::SetSpriteColorAndBGM() {
    if (!letterSprite) return;
    Color color = kWhite;
    if (const ParticleTracingLook* look = LookOf(particleTracingType)) {
        color = look->letterColor;
        m_letterManager->PlayBGM(look->music);
    }
    // Inactive parts are included, so strokes that are shown later already have the colour.
    letterSprite->Visit(Inactive::Include, [&](SceneObject& part) {
        if (LineRenderer* line = part.Find<LineRenderer>()) line->startColor = line->endColor = color;
        if (SpriteRenderer* sprite = part.Find<SpriteRenderer>()) sprite->material.color = color;
    });
}

void LetteringGameMaster::GameEnd(bool ended) {
    if (!ended) return;
    // An ending that still runs is stopped first, so two never run side by side and the praise
    // does not open twice.
    ending.Stop();
    ending = StartRoutine(StartEnding());
}

Routine LetteringGameMaster::StartEnding() {
    co_await Seconds{kBeforeEnding};
    if (tracingType != TracingType::ParticleTracing && motion_opening) motion_opening->SetActive(false);
    if (motion_ending) motion_ending->SetActive(true);
    // Only the rows of effects use the spots' lights, which each effect puts out in turn.
    const bool rowOfEffects =
        tracingType == TracingType::ParticleTracing && particleTracingType != ParticleTracingType::Car;
    if (!rowOfEffects && motion_ending_parent0) motion_ending_parent0->SetActive(false);

    if (tracingType == TracingType::ColorTracing) {
        // Compared with the animator's normalized time below, not counted in seconds as in the
        // other branches.
        waitTime = 2;
        const auto shown = static_cast<std::size_t>(particleMotion);
        if (shown < fx_ending.size() && fx_ending[shown]) fx_ending[shown]->SetActive(true);
        if (endingAnimator) {
            endingAnimator->SetEnabled(true);
            // The animator is tested again on each check, so the wait also ends if it is destroyed
            // meanwhile.
            co_await Until{[this] {
                return !endingAnimator || endingAnimator->CurrentState().normalizedTime >= waitTime;
            }};
        }
    } else if (particleTracingType == ParticleTracingType::Car) {
        const ParticleTracingLook& look = *LookOf(ParticleTracingType::Car);
        endingAudioName = look.endingSound;
        // Without a car the ending still plays its sound and waits for waitTime.
        SceneObject* car = m_letterManager ? m_letterManager->objectPool->Get(look.endingEffect) : nullptr;
        if (car) {
            car->SetParent(endingParent ? endingParent.Get() : &Object(), Keep::LocalPose);
            car->SetLocalPose(kCarPlace, Quat{1, 0, 0, 0}, look.effectScale);
            // The car's road takes it along the letter from here.
            if (endingParent) endingParent->SetActive(true);
        }
        // Must be set before the routine starts, as its loop tests the flag first. A loop left
        // over from an ending that was begun anew goes on instead of being doubled.
        playEndingAudio = true;
        if (!endingAudio.IsRunning()) endingAudio = StartRoutine(PlayEndingAudio(endingAudioName));
        Animator* animator = nullptr;
        if (car) {
            car->Visit(Inactive::Skip, [&](SceneObject& part) {
                if (!animator) animator = part.Find<Animator>();
            });
        }
        // Held as a Ref because the car may be destroyed during the frame's wait, which the plain
        // pointer would not show.
        const Ref<Animator> driving = animator;
        if (driving && driving->HasState(car_animationName)) {
            driving->Play(car_animationName, 0);
            // The state asked for is read a frame later, once the animator has had time to enter
            // it. If it is not the current one by then, waitTime keeps its earlier value.
            co_await NextFrame{};
            if (driving && driving->CurrentState().IsName(car_animationName))
                waitTime = driving->CurrentState().lengthSeconds - kCarLead;
        }
        co_await Seconds{std::max(waitTime, 0.f)};
    } else if (motion_ending_parent0 && m_letterManager) {
        const ParticleTracingLook* look = LookOf(particleTracingType);
        motion_ending_parent->SetActive(true);
        waitTime = 0;
        endingAudioName = look ? look->endingSound : std::string();
        // Bubbles sound once for each spot; the other effects share one looping sound.
        const bool bubbles = particleTracingType == ParticleTracingType::Bubble;
        if (!bubbles) {
            playEndingAudio = true;
            if (!endingAudio.IsRunning()) endingAudio = StartRoutine(PlayEndingAudio(endingAudioName));
        }
        const std::vector<SceneObject*> spots = motion_ending_parent->Children();
        for (std::size_t at = 0; at < spots.size(); ++at) {
            if (!spots[at]->IsActiveSelf()) continue;
            if (look) {
                if (SceneObject* effect = m_letterManager->objectPool->Get(look->endingEffect)) {
                    effect->SetParent(spots[at], Keep::LocalPose);
                    effect->SetLocalPose(kSpotPlace, Quat{1, 0, 0, 0}, look->effectScale);
                }
                // Collects the part of each effect that outlasts the interval, to be waited for
                // after the last spot. With an interval of 0.2, four firework spots add 0.15 each,
                // so 0.6 seconds remain; a bubble's 0.1 is shorter than the interval and adds
                // nothing.
                waitTime += std::max(look->spotSeconds - intervalTime, 0.f);
                if (bubbles) m_letterManager->PlayAudio(endingAudioName);
            }
            // Lights and spots are paired by their place among the children; spots beyond the last
            // light have none to put out.
            if (static_cast<int>(at) < motion_ending_parent0->ChildCount())
                motion_ending_parent0->Child(static_cast<int>(at)).SetActive(false);
            co_await Seconds{intervalTime};
        }
        co_await Seconds{waitTime};
    }

    StopEndingAudio();
    co_await Seconds{kAfterEnding};

    if (m_letterManager) m_letterManager->HidePlayButtons();
    // The callback holds its own reference to the manager and not this component, which may be
    // gone when the praise closes.
    const Ref<LetterManager> letters = m_letterManager;
    shell::PraiseMotionPanelCtrl::ShowPraiseMotionPanel(
        services::CommonConstant::GameName::Tracing, kPraiseSeconds,
        [letters] {
            if (letters) letters->HandlePraiseClosed();
        },
        [] {
            if (const Ref<GameLettering> game = GameLettering::Instance()) game->HomeButtonClick();
        });
}

// The name is taken by value, so the routine has its own copy across its waits.
Routine LetteringGameMaster::PlayEndingAudio(std::string soundName) {
    while (playEndingAudio) {
        if (m_letterManager) co_await m_letterManager->PlayAudioAsync(soundName);
        // Gives up at least one frame in each round; without a letter manager the loop would
        // otherwise never return.
        co_await NextFrame{};
    }
}

// Ends the loop before the clip, so that no new round starts the sound again. The clip is found by
// endingAudioName, which must still be the name the loop was started with.
void LetteringGameMaster::StopEndingAudio() {
    playEndingAudio = false;
    endingAudio.Stop();
    if (m_letterManager) m_letterManager->StopAudio(endingAudioName);
}

void LetteringGameMaster::Cleanup() {
    // Stopped before its last step, the ending no longer opens the praise.
    ending.Stop();
    StopEndingAudio();
}

}  // namespace mibbo::games::letters
