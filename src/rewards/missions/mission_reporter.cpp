/*
 * Listens to signals from games, films and rooms and passes them on as mission events, with ids
 * such as "emotion_" followed by the emotion's key. Missions are matched against the start of
 * these ids, so changing one here can stop a mission from advancing.
 */
#include "engine/scene/scenes.h"
#include "rewards/missions/mission_event.h"
#include "services/ads/ads_manager.h"
#include "shell/common/common_constant.h"
#include "shell/common/common_utilities.h"
#include "shell/common/play_events.h"
#include "video/playback/video_events.h"

namespace mibbo::rewards {

/// Turns what the layers below tell of play into mission events, named as content/docs/rewards.md lists them.
class MissionReporter final : public Component {
    using GameName = shell::CommonConstant::GameName;

    void OnCreate() override {
        // Both signals send the same event, so each of them moves a matching mission on by one.
        services::GameEvents::OnPraisePopupOpened().Connect(this, ReportGame);
        services::GameEvents::OnResultUIShowed().Connect(this, ReportGame);
        video::VideoEvents::FilmWatched().Connect(this, [] { MissionEvent::Trigger("film"); });
        shell::PlayEvents::EmotionShown().Connect(
            this, [](std::string_view key) { MissionEvent::Trigger(fmt::format("emotion_{}", key)); });
        shell::PlayEvents::PropTouched().Connect(this, [](std::string_view prop) {
            // The scene is read at the touch, not at connection, and the prop goes along as the
            // target for missions with a targetParameter.
            MissionEvent::Trigger("touch_" + Scenes::CurrentName(), prop);
        });
        Scenes::Loaded().Connect(this, [](const std::string& scene) {
            if (shell::CommonUtilities::IsRoomScene(scene)) MissionEvent::Trigger("enter_" + scene);
        });
    }

    static void ReportGame(GameName game) { MissionEvent::Trigger(fmt::format("game_{}", EnumName(game))); }
};

MIBBO_REGISTER(MissionReporter);

}  // namespace mibbo::rewards
