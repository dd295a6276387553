/*
 * Defines the shared touch and motion flags and ties them to the life of scenes: an unload drops
 * what the old scene held, and shutdown resets all three flags. The other functions keep no state
 * of their own: they test names, pointers and languages, or turn the screen. Both public turns run
 * through one coroutine and differ only in the orientation they pass.
 */
#include "shell/common/common_utilities.h"

#include <algorithm>
#include <array>

#include "engine/core/frame.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/text/terms.h"
#include "engine/ui/pointers.h"
#include "shell/common/shell_analytics.h"

namespace mibbo::shell::CommonUtilities {

TouchLock canTouch;
bool stopEndTransition = false;
bool isMonitoring = false;

namespace {

/// The title's voices are authored in this order.
constexpr std::array<std::string_view, 5> kTitleVoiceLanguages{"en", "es", "ja", "ko", "pt"};
static_assert(Terms::AreRequired(kTitleVoiceLanguages),
              "the title needs a voice in every required language of Terms::kLanguages");

// Globals outlive a run that ends without the process ending, so they are put back by hand.
const FrameHook kReset{Phase::Shutdown, [] {
                           canTouch = TouchLock();
                           stopEndTransition = false;
                           isMonitoring = false;
                       }};

// The holders, and whatever was acting with the character, went with their scene and cannot let go.
[[maybe_unused]] const ConnectionId kLetGo = Scenes::Unloaded().Connect([](const std::string&) {
    // Only the holds that belong to a scene go. stopEndTransition is left alone, because it is set
    // before a load and must last until the arriving scene reads it.
    canTouch.DropSceneHolds();
    isMonitoring = false;
});

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

Routine SetOrientation(Screen::Orientation orientation, std::function<void()> complete, float delay) {
    Screen::SetOrientation(orientation);
    // At least a frame, as a real screen takes: a scene that turns it as it starts must not open the mask
    // before its own load has ended.
    float waited = 0;
    // The wait comes before the test, so even a screen that already stands right costs one frame.
    do {
        co_await NextFrame{};
        waited += Time::Delta();
    } while (Screen::CurrentOrientation() != orientation && waited < OrientationTimeoutSeconds);
    if (delay > 0) co_await Seconds{delay};
    // Also reached after the timeout, so the callback does not prove that the screen has turned.
    if (complete) complete();
}

}  // namespace

bool CheckTouchable() {
    return canTouch && !IsPointerOverUI();
}

// With fingers down, one on the interface is enough to give true, even if another touches the
// room. Without any, the pointer's position is tested instead.
bool IsPointerOverUI() {
    if (Input::TouchCount() == 0) return static_cast<bool>(Pointers::TopmostAt(Input::PointerPosition()));
    return std::ranges::any_of(Input::Touches(),
                               [](const Touch& touch) { return Pointers::IsOverInterface(touch.finger); });
}

void SendLogObjectTouch(std::string_view sceneName, std::string_view objectName) {
    ShellAnalytics::LogPropTouch(sceneName, objectName);
}

bool IsRoomScene(std::string_view sceneName) {
    return Contains(sceneName, "Space_Scene");
}

// The first token in list order that occurs anywhere in the text decides, and case matters.
// "BathRoom_Ingame_Brush_Scene" gives 2 through "BathRoom", and a key with "bathroom" gives 2
// through "bath". A key that held both "kitchen" and "bath" would give 1.
int GetSpaceIndex(std::string_view str) {
    constexpr std::pair<std::string_view, int> kTokens[] = {
        {"LivingRoom", 0}, {"livingroom", 0}, {"Kitchen", 1}, {"kitchen", 1},  {"BathRoom", 2},
        {"bath", 2},       {"BabyRoom", 3},   {"zuvroom", 3}, {"babyroom", 3}, {"clothes", 3},
        {"Yard", 4},       {"yard", 4},       {"HallWay", 5}, {"hallway", 5}};
    for (const auto& [token, index] : kTokens) {
        if (Contains(str, token)) return index;
    }
    return 0;
}

// The index is the place in kTitleVoiceLanguages, so reordering that list changes which voice is
// picked. Since 0 means both "en" and unknown, ask IsValidLanguage to tell them apart.
int GetLanguageIndex(std::string_view language) {
    const auto found = std::ranges::find(kTitleVoiceLanguages, language);
    return found == kTitleVoiceLanguages.end() ? 0 : static_cast<int>(found - kTitleVoiceLanguages.begin());
}

bool IsValidLanguage(std::string_view language) {
    return std::ranges::find(kTitleVoiceLanguages, language) != kTitleVoiceLanguages.end();
}

void RecursiveChangeLayer(SceneObject& obj, int layer) {
    obj.SetLayerOfTree(layer);
}

Routine SetPortraitOrientation(std::function<void()> complete, float delay) {
    return SetOrientation(Screen::Orientation::Portrait, std::move(complete), delay);
}

Routine SetLandscapeOrientation(std::function<void()> complete, float delay) {
    return SetOrientation(Screen::Orientation::Landscape, std::move(complete), delay);
}

}  // namespace mibbo::shell::CommonUtilities
