#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_names.h"
#include "engine/scene/component.h"
#include "engine/scene/scenes.h"

namespace mibbo {
class Image;
class VideoPlayer;
}  // namespace mibbo

namespace mibbo::shell {

/// The app's first scene: asks about notifications, then plays the logo film while the title loads. A film
/// that is missing, broken or slow to open never keeps the title waiting.
class IntroScript final : public Component {
public:
    enum class LanguageUsage { UseDefaltLanguage, UseSystemLanguage };
    enum class Language { Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Korean };

    static void Describe(Fields<IntroScript>& fields);

    /// The key of the clip for this screen and language.
    std::string GetVideoPath() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine InitializeIntro();
    Routine PlayVideo();
    /// The code of the language in which the film is wanted.
    std::string_view VideoLanguage() const;

    bool skipIntro = false;
    LanguageUsage languageUsage = LanguageUsage::UseSystemLanguage;
    Language defaltLanguage = Language::English;
    std::string nextSceneName = "Title_Scene";
    std::string Video_root = "Intro/Videos/";
    float prepareLimitSeconds = 4;
    Ref<VideoPlayer> videoPlayer;
    Ref<Image> screen;
};

MIBBO_ENUM(IntroScript::LanguageUsage, UseDefaltLanguage, UseSystemLanguage);
MIBBO_ENUM(IntroScript::Language, Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Korean);

}  // namespace mibbo::shell
