/*
 * Taps one prop after another in three rooms and checks that each hands over a different video,
 * names its own room as the scene to return to, and brings up the video player.
 */
#include <set>

#include "play/rooms/room_tour.h"
#include "video/playback/video_playback_context.h"

namespace mibbo {
namespace {

using FilmProps = RoomTour;

TEST_F(FilmProps, EachLeadsToItsOwnFilmOfTheShippedCatalogue) {
    const std::pair<const char*, const char*> props[] = {{"LivingRoom_Space_Scene", "pr_livingroom_tv"},
                                                         {"Kitchen_Space_Scene", "pr_fruitbowl"},
                                                         {"Kitchen_Space_Scene", "pr_cookie_Grp"},
                                                         {"BabyRoom_Space_Scene", "pr_babyroom_storybook"}};
    std::set<std::string> films;
    for (const auto& [room, prop] : props) {
        SCOPED_TRACE(prop);
        Enter(room);
        RunFor(1);
        WalkUntilInView(prop);
        Tap(prop);
        const auto context = video::VideoPlaybackContext::Instance();
        ASSERT_TRUE(context);
        EXPECT_EQ(context->ReturnScene(), room);
        // The insert reports false for a title already in the set, so two props that share a film
        // fail here.
        EXPECT_TRUE(films.insert(context->VideoTitle()).second);
        EXPECT_TRUE(RunUntil([] { return Scenes::CurrentName() == "VideoPlayer"; }));
    }
}

}  // namespace
}  // namespace mibbo
