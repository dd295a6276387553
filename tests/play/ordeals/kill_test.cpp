/*
 * Kills the app at random moments while it stores something and checks what the next start finds.
 * KillDuring picks the moment and tells whether the last command was still answered; the tests use
 * that to decide how much must have been kept. Each round starts the app again on the same data
 * folder, so damage from one round would show in those after it. The moment depends on real time,
 * so a seed repeats the choices but not the exact point of the kill.
 */
#include <random>
#include <thread>

#include "play/ordeals/ordeal.h"

namespace mibbo {
namespace {

using testing::IsSupersetOf;

class Killed : public Ordeal, public testing::WithParamInterface<int> {
protected:
    /// Kills the app a little after a random one of the commands has begun, and tells whether it got through
    /// them all. Real time only chooses the moment: what the tests expect holds at every moment.
    bool KillDuring(const std::vector<std::string>& commands) {
        // With three commands this gives 0 to 3. The commands before it run undisturbed, and 3
        // means that the kill comes after the last one.
        const std::size_t doomed = random() % (commands.size() + 1);
        // From 2^6 = 64 to 2^17 = 131072 microseconds. The exponent is what is drawn evenly, so
        // very short delays come as often as long ones.
        const std::chrono::microseconds delay(
            std::lround(std::exp2(std::uniform_real_distribution(6., 17.)(random))));
        std::size_t done = 0;
        for (; done < doomed; ++done) Do(commands[done]);
        {
            // The process is read before the thread starts. The thread is joined at the end of the
            // block, so its signal is sent before any new app can be started.
            const std::jthread killer([process = Process(), delay] {
                std::this_thread::sleep_for(delay);
                kill(process, SIGKILL);
            });
            try {
                // The kill may cut off a command, which then throws. Only the message for an ended
                // app is accepted, so another error still fails the test.
                for (; done < commands.size(); ++done) Do(commands[done]);
            } catch (const std::runtime_error& error) {
                EXPECT_THAT(error.what(), testing::EndsWith("the app has ended"));
            }
        }
        Kill();
        return done == commands.size();
    }

    static std::uintmax_t BytesToFetch() {
        std::uintmax_t bytes = 0;
        for (const auto& bundle :
             std::filesystem::directory_iterator(Application::RootFolder() / "site/bundles"))
            bytes += bundle.file_size();
        return bytes;
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
};

TEST_P(Killed, WhileWinningItKeepsEveryPrizeShown) {
    offersLoginGift = false;
    const auto openEgg = [&] {
        Start({"--game", "EggGameData", "--seed", std::to_string(random() % 1000)});
        Do("until idle");
    };
    openEgg();
    for (int round = 0; round < (IsSoak() ? 8 : 2); ++round) {
        const std::set<std::string> before = Prizes();
        // Six taps leave the egg one short of opening. The seventh is made inside KillDuring, so
        // the kill falls around the moment of winning.
        for (int tap = 0; tap < 6; ++tap) Do("tap Canvas/egg");
        const bool shown = KillDuring({"down Canvas/egg", "up", "until sound toy_appear"});
        openEgg();
        EXPECT_THAT(Prizes(), IsSupersetOf(before));
        // A prize that was shown counts as one more: after 3 there must be at least 4. If it was
        // not shown, 3 are enough, though a fourth may have been stored already.
        EXPECT_GE(Prizes().size(), before.size() + shown);
    }
    ExpectToGetHomeAndWalk();
}

TEST_P(Killed, WhileSavingItKeepsTheOldOutfitOrTheNew) {
    offersLoginGift = false;
    const auto openWardrobe = [&] {
        Start({"--scene", kDressingRoom});
        Do("until idle\nwait 1");
    };
    openWardrobe();
    std::string worn = "everyday_set";
    for (int round = 0; round < (IsSoak() ? 6 : 2); ++round) {
        const std::string chosen = worn == "bee_set" ? "dinosaur_set" : "bee_set";
        Do(fmt::format("tap {0}\nuntil active worn_{0}", chosen));
        const bool shown = KillDuring({"down btn_save", "up", "until active Finale"});
        openWardrobe();
        // Once the finale was shown, the new outfit has to be there. Killed earlier, either may
        // be, and the next round goes on from the one that is found.
        if (shown || IsActive("worn_" + chosen)) worn = chosen;
        ASSERT_TRUE(IsActive("worn_" + worn)) << worn;
    }
    ExpectToGetHomeAndWalk();
}

TEST_P(Killed, WhileDownloadingItStartsAgainAndFinishes) {
    for (int round = 0; round < (IsSoak() ? 6 : 2); ++round) {
        Start({"--pref", "policy_agree=1"});
        Do("wait 0.5");
        // This button need not be there in each round, since earlier rounds have left their data
        // behind.
        if (IsActive("Buttons/btn_ok")) Do("tap Buttons/btn_ok");
        Do("until scene Title_Scene\nuntil idle\nwait 1\ntap btn_play\nuntil active btn_download\nwait 0.5");
        // So slowly that all the rounds together leave some of it to fetch.
        Do(fmt::format("net slow {}\ntap btn_download", BytesToFetch() / 20));
        // The answer is not needed here, as the kill may come at any point of the download. The
        // start after the loop has no slowed network and must finish what is left.
        KillDuring(std::vector<std::string>(20, "wait 0.1"));
    }
    Start();
    ExpectToGetHomeAndWalk();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Killed, Seeds(1, 10));

}  // namespace
}  // namespace mibbo
