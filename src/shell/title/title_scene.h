#pragma once

#include <array>
#include <map>

#include "engine/audio/sound.h"
#include "engine/render/picture.h"
#include "engine/scene/event.h"

namespace mibbo {
class Button;
class Canvas;
class Image;
}  // namespace mibbo

namespace mibbo::shell {

class AppInitializer;

/// Settles the start-up chores, keeps Play hidden until a parent has consented, and greets the child.
class TitleScene final : public Component {
public:
    static void Describe(Fields<TitleScene>& fields);

private:
    void OnCreate() override;
    void OnStart() override;

    void LocalizeTitle();
    Routine InitializeTitleScene();
    Routine AskForConsent();
    Routine ShowPermissionNotice();
    void OnPlay();
    Routine MoveSceneToLivingRoom();
    void OnMoreApps();

    Ref<SceneObject> m_DownloadManagerObj;
    /// Keys of the logos, by "title_" and a language code. Only the one shown is loaded: each is some
    /// megabytes, and the rest would stay in memory as long as the title.
    std::map<std::string, std::string> m_titleAtlas;
    Ref<Image> m_imgTitle;
    Ref<Button> m_btnPlay;
    Ref<Button> m_btnMoreApps;
    /// English, Spanish, Japanese, Korean, Portuguese.
    std::array<Asset<Sound>, 5> m_audioClips;
    Ref<AppInitializer> m_appInitializer;
    Vec2 m_padTitlePosition{-538.4821f, -294};
    /// Fires when the canvas appears: the cue for the music and for the logo's entrance.
    Event<> onShown;

    Ref<Canvas> _titleMainCanvas;
};

}  // namespace mibbo::shell
