/*
 * Runs the start of the app: a question about notifications, then a film in front of the next
 * scene's loading. The scene is requested before the film starts and held back until the film has
 * ended or failed, so loading and playing share the same time. The film's path is put together
 * from the screen's orientation and ratio and from a language. The camera's background changes
 * along with the film, to match what is seen around it.
 */
#include "shell/title/intro_script.h"

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/text/terms.h"
#include "engine/ui/image.h"
#include "engine/video/video_player.h"
#include "framework/language/system_language.h"
#include "platform/device/device.h"
#include "services/ads/ads_manager.h"
#include "services/push/push_agree_dialog.h"

namespace mibbo::shell {
namespace {

// What shows round the film follows the film's own background.
constexpr Color kCream{253 / 255.f, 244 / 255.f, 179 / 255.f};
constexpr Color kPink{253 / 255.f, 75 / 255.f, 120 / 255.f};
constexpr float kPinkAfterSeconds = 2.65f;

void SetBackground(Color color) {
    if (const Ref<Camera> camera = Camera::Main()) camera->background = color;
}

/// The film is made in these; the others see the English one.
constexpr std::string_view kFilmLanguages[] = {"ko", "zh", "en"};
static_assert(Terms::AreLanguages(kFilmLanguages));

// The three Chinese settings share one code. English leaves the switch and gets the fallback code
// below.
std::string_view CodeOf(IntroScript::Language language) {
    using enum IntroScript::Language;
    switch (language) {
        case Chinese:
        case ChineseSimplified:
        case ChineseTraditional: return "zh";
        case Japanese: return "ja";
        case Korean: return "ko";
        case English: break;
    }
    return Terms::kEnglish.code;
}

// "zh" gives "res-zh", while "ja", which has no film, gives "res-en".
std::string LanguageFolder(std::string_view code) {
    return fmt::format("res-{}", std::ranges::count(kFilmLanguages, code) > 0 ? code : Terms::kEnglish.code);
}

}  // namespace

void IntroScript::Describe(Fields<IntroScript>& fields) {
    fields("skipIntro", &IntroScript::skipIntro);
    fields("languageUsage", &IntroScript::languageUsage);
    fields("defaltLanguage", &IntroScript::defaltLanguage);
    fields("nextSceneName", &IntroScript::nextSceneName);
    fields("Video_root", &IntroScript::Video_root);
    fields("prepareLimitSeconds", &IntroScript::prepareLimitSeconds);
    fields("videoPlayer", &IntroScript::videoPlayer).Required();
    fields("screen", &IntroScript::screen).Required();
}
MIBBO_REGISTER(IntroScript);

void IntroScript::OnStart() {
    platform::Device::KeepAwake(true);
    if (skipIntro) {
        // Skipping the intro also skips the question about notifications.
        Scenes::Load(nextSceneName);
    } else {
        StartRoutine(InitializeIntro());
    }
    services::AdsManager::Instance()->InitializeAds();
}

void IntroScript::OnUpdate() {
    if (Input::KeyPressed("escape")) Application::Quit();
}

Routine IntroScript::InitializeIntro() {
    // The dialog is created just when none exists yet, as the wait below relies on it.
    if (!services::PushAgreeDialog::Instance()) {
        SceneObject::Create("PushAgreeDialog").Add<services::PushAgreeDialog>();
    }
    // The next scene is requested after this wait, so it cannot replace the question while it is
    // still open.
    co_await services::PushAgreeDialog::CorCheckPushNotificationPermission();

    const std::string path = GetVideoPath();
    const Asset<VideoClip> introClip =
        Assets::Exists<VideoClip>(path) ? Assets::Load<VideoClip>(path) : nullptr;
    // Requested before the clip is tested: with no clip the routine ends here and the load, not
    // being held, goes on by itself.
    const SceneLoad sceneAsync = Scenes::Load(nextSceneName);
    if (!introClip) {
        Log::Error("인트로 파일 경로가 존재하지 않습니다. : {}", path);
        co_return;
    }

    // No co_await stands between the request and this hold, so the routine gives the scene no
    // frame in which to take over.
    sceneAsync.Hold(true);
    videoPlayer->SetClip(introClip);
    // Comes back after a failure as well as after a full showing, so the release at the end is
    // reached either way.
    co_await PlayVideo();
    // Set before the picture is hidden, so that the cream is already there when the background is
    // uncovered.
    SetBackground(kCream);
    videoPlayer->Stop();
    screen->SetEnabled(false);
    sceneAsync.Hold(false);
}

Routine IntroScript::PlayVideo() {
    co_await NextFrame{};
    videoPlayer->Prepare();
    // Counts unscaled time, so a changed game speed does not stretch the limit. With the default
    // of 4 a film that is neither ready nor in error is given up after about four seconds.
    for (float waited = 0; !videoPlayer->IsPrepared(); waited += Time::UnscaledDelta()) {
        if (!videoPlayer->Error().empty() || waited >= prepareLimitSeconds) {
            Log::Error("[Intro] The film did not open. {}", videoPlayer->Error());
            co_return;
        }
        co_await NextFrame{};
    }

    // The texture is fetched once the player is prepared, and the image is enabled after receiving
    // it, so it does not show without a picture.
    screen->SetTexture(videoPlayer->GetTexture());
    screen->SetEnabled(true);
    videoPlayer->Play();
    const RoutineHandle colorChange = StartAfter(kPinkAfterSeconds, [] { SetBackground(kPink); });
    co_await While{[this] { return videoPlayer->IsPlaying(); }};
    // If the film ends before 2.65 seconds, the pending change would otherwise turn the background
    // pink after the caller has made it cream.
    colorChange.Stop();
}

std::string IntroScript::GetVideoPath() const {
    const bool isLandscape = Screen::Height() < Screen::Width();
    const float ratio = Screen::Aspect();
    // 1920x1080 is 1.78 and gives "16_9"; 1280x800 is 1.6 and gives "4_3". Upright, 1080x1920 is
    // 0.56 and gives "9_16", 1536x2048 is 0.75 and gives "3_4". A square screen counts as
    // portrait. In English the first becomes "Intro/Videos/Landscape/res-en/16_9" with the default
    // root.
    const char* shape = isLandscape ? (ratio > 1.7f ? "16_9" : "4_3") : (ratio > 0.7f ? "3_4" : "9_16");
    return fmt::format("{}{}/{}/{}", Video_root, isLandscape ? "Landscape" : "Portrait",
                       LanguageFolder(VideoLanguage()), shape);
}

// May name a language without a film; LanguageFolder then settles on English.
std::string_view IntroScript::VideoLanguage() const {
    if (languageUsage == LanguageUsage::UseDefaltLanguage) return CodeOf(defaltLanguage);
    return framework::LanguageCode::GetCode(framework::DeviceLanguage());
}

}  // namespace mibbo::shell
