#include <gmock/gmock.h>

#include <random>

#include "support/playthrough.h"

namespace mibbo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GateTest : public Playthrough {
protected:
    void SetUp() override {
        Start({"--scene", "LivingRoom_Space_Scene", "--pref", "EndedLoginRewardKey=1"});
        Do("until idle\n wait 1");
    }

    void OpenGate() { Do("tap btn_settings\n until active ParentalGate(Clone)\n wait 0.4"); }
    void Answer(const std::string& digits) {
        for (const char digit : digits) Do(std::string("tap key_") + digit);
        Do("wait 0.5");
    }

    /// What the gate's clock shows, in seconds; 0 when it asks for a code.
    double SecondsToWait() {
        if (!IsActive("txt_countdown")) return 0;
        double seconds = 0;
        std::istringstream reading(TextOf("txt_countdown"));
        for (std::string part; std::getline(reading, part, ':');) seconds = seconds * 60 + std::stod(part);
        return seconds;
    }
};

TEST_F(GateTest, AGrownUpWhoSlipsOnceIsLetInAtOnce) {
    OpenGate();
    Answer("1111");
    EXPECT_FALSE(IsActive("ParentalGate(Clone)"));
    EXPECT_FALSE(IsActive("popup_title"));

    OpenGate();
    EXPECT_EQ(SecondsToWait(), 0);
    PassGate();
    EXPECT_TRUE(IsActive("popup_title"));
    EXPECT_THAT(TracedNames("gate"), ElementsAre("failed", "passed"));
}

TEST_F(GateTest, AfterTheFreeTriesEachWrongAnswerPutsTheNextCodeTwiceAsFarOff) {
    for (int wrong = 0; wrong < 2; ++wrong) {
        OpenGate();
        Answer("1111");
    }
    OpenGate();
    // A moment has gone by since the answer.
    EXPECT_NEAR(SecondsToWait(), 15, 2);
    // Mashing the locked keys neither answers nor makes a sound to enjoy.
    Traced("sound");
    Traced("gate");
    Answer("12345678");
    EXPECT_THAT(Traced("sound"), IsEmpty());
    EXPECT_THAT(Traced("gate"), IsEmpty());
    EXPECT_TRUE(IsActive("ParentalGate(Clone)"));

    Do("wait 16");
    EXPECT_EQ(SecondsToWait(), 0);
    Answer("1111");
    OpenGate();
    EXPECT_NEAR(SecondsToWait(), 30, 2);

    // A right answer ends the wait for the next time.
    Do("wait 30");
    PassGate();
    Do("tap btn_close\n until gone popup_title");
    OpenGate();
    Answer("1111");
    OpenGate();
    EXPECT_EQ(SecondsToWait(), 0);
}

// A toddler taps the keys at random and without rest, and the clock is moved on over every wait, as though
// the child stayed at the gate for a hundred years.
TEST_F(GateTest, RandomTappingGetsFewTriesInALifetime) {
    constexpr double kLifetimeSeconds = 100 * 365.25 * 86400;
    // A random code of four digits passes once in ten thousand tries, so this many is a chance of 1 in 250.
    constexpr int kMostTries = 40;
    std::mt19937 random(7);
    const std::vector<std::string> keys{"key_0", "key_1", "key_2", "key_3", "key_4",    "key_5",
                                        "key_6", "key_7", "key_8", "key_9", "btn_erase"};
    double skipped = 0;
    int tries = 0;
    for (; skipped + Do("wait 0")["t"].AsDouble() < kLifetimeSeconds && tries < kMostTries; ++tries) {
        OpenGate();
        if (const double wait = SecondsToWait(); wait > 0) {
            skipped += wait;
            Do("clock +" + std::to_string(wait) + "\n wait 0.2");
        }
        while (IsActive("ParentalGate(Clone)"))
            Do("tap " + keys[std::uniform_int_distribution<std::size_t>(0, keys.size() - 1)(random)]);
        ASSERT_THAT(TracedNames("gate"), ElementsAre("failed"));
    }
    EXPECT_LT(tries, kMostTries);
    RecordProperty("tries", tries);
}

}  // namespace
}  // namespace mibbo
