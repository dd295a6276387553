/*
 * Asks the one download manager for pictures and records the answers in order, each as a name with
 * "fresh", "cached" or "failed". The host's record of requests tells whether an answer cost a
 * download. TakeAnswers lets time pass and then empties the list, so each check sees only what
 * came since the one before.
 */
#include "engine/net/network.h"
#include "video/video_host_test.h"
#include "video/zone/thumbnail_download_manager.h"

namespace mibbo::video {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class Thumbnails : public VideoHostTest {
protected:
    static ThumbnailDownloadManager& Downloads() { return *ThumbnailDownloadManager::Instance(); }

    ThumbnailDownloadManager::RequestId Ask(const std::string& name, const std::string& host = {}) {
        return Downloads().RequestDownload(
            " " + (host.empty() ? origin : host) + "/" + name,
            [this, name](const auto&, bool cached) {
                answers.push_back(name + (cached ? " cached" : " fresh"));
            },
            [this, name] { answers.push_back(name + " failed"); });
    }

    std::vector<std::string> TakeAnswers(double afterSeconds = 0.5) {
        RunFor(afterSeconds);
        return std::exchange(answers, {});
    }

private:
    std::vector<std::string> answers;
};

TEST_F(Thumbnails, OneDownloadServesAllWhoStillWantIt) {
    Serve("/a", Png());
    Serve("/b", Png());
    const auto first = Ask("a");
    Ask("a");
    Ask("a");
    // The cancelled asker gets no answer, but the download goes on for the other two. On the next
    // line b loses its sole asker, and no answer comes for it.
    Downloads().CancelDownload(first);
    Downloads().CancelDownload(Ask("b"));

    EXPECT_THAT(TakeAnswers(), ElementsAre("a fresh", "a cached"));
    EXPECT_EQ(TakeRequests("/a").size(), 1u);
}

TEST_F(Thumbnails, TheyWaitTheirTurnAndTheLeastRecentlyWantedIsDropped) {
    Downloads().maxConcurrentDownloads = Downloads().maxCachedSprites = 2;
    for (const char* name : {"/a", "/b", "/c"}) Serve(name, Png());
    for (const char* name : {"a", "b", "c"}) Ask(name);
    Step();
    EXPECT_THAT(TakeTargets(), UnorderedElementsAre("/a", "/b"));
    EXPECT_THAT(TakeAnswers(), ElementsAre("a fresh", "b fresh", "c fresh"));

    // The cache now holds b and c. Asking for b renews it, so the arrival of a pushes out c, and
    // the last pair finds b cached and c gone.
    Ask("b");
    Ask("a");
    EXPECT_THAT(TakeAnswers(), ElementsAre("b cached", "a fresh"));
    Ask("b");
    Ask("c");
    EXPECT_THAT(TakeAnswers(), ElementsAre("b cached", "c fresh"));
}

TEST_F(Thumbnails, WhatIsMissingBrokenHugeOrSlowFailsAndMayBeAskedAgain) {
    Serve("/text", "no picture");
    // 5000 pixels wide but only 2 high, so it is the width that fails and not the amount of data.
    Serve("/huge", Png(5000));
    Serve("/slow", Png());
    for (const char* name : {"missing", "text", "text", "huge"}) Ask(name);
    EXPECT_THAT(TakeAnswers(),
                UnorderedElementsAre("missing failed", "text failed", "text failed", "huge failed"));

    Network::SetSpeedLimit(1);
    Ask("slow");
    EXPECT_THAT(TakeAnswers(9.5), ElementsAre());
    // The attempt is given up between 9.5 and 10.5 seconds after it was asked for.
    EXPECT_THAT(TakeAnswers(1), ElementsAre("slow failed"));
    Network::SetSpeedLimit(0);
    Ask("slow");
    EXPECT_THAT(TakeAnswers(), ElementsAre("slow fresh"));
}

TEST_F(Thumbnails, APictureOnAnotherHostIsNeverAskedFor) {
    Serve("/a", Png());
    // The same server by another name, which a catalogue could give.
    const std::string otherName = "http://localhost:" + origin.substr(origin.rfind(':') + 1);
    Ask("a", otherName);
    EXPECT_THAT(TakeAnswers(), ElementsAre("a failed"));
    EXPECT_THAT(TakeRequests("/a"), testing::IsEmpty());
    // The refusal hangs on the host's name and is not remembered for the picture.
    Ask("a");
    EXPECT_THAT(TakeAnswers(), ElementsAre("a fresh"));
}

}  // namespace
}  // namespace mibbo::video
