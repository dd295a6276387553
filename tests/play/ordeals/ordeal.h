#pragma once

#include <gmock/gmock.h>

#include <set>

#include "shell/collection/local_data.h"
#include "support/playthrough.h"

namespace mibbo {

/// bench/soak runs these same tests in their long forms.
inline bool IsSoak() {
    return std::getenv("MIBBO_SOAK") != nullptr;
}

inline auto Seeds(int inShortForm, int inSoak) {
    return testing::Range(0, IsSoak() ? inSoak : inShortForm);
}

/// Rough treatment, after which a child must be able to play on.
class Ordeal : public Playthrough {
protected:
    static constexpr char kLivingRoom[] = "LivingRoom_Space_Scene";
    static constexpr char kDressingRoom[] = "BabyRoom_Ingame_Costume_Scene";

    Ordeal() { offersLoginGift = true; }

    void TearDown() override {
        if (HasFailure() && IsRunning()) Try("shot " + testing::TempDir() + "mibbo-" + FileName() + ".png");
        Playthrough::TearDown();
    }

    /// From wherever the app is, the first start included, by touch alone.
    void ExpectToGetHomeAndWalk() {
        constexpr int kMostSteps = 90;
        std::string wanderings;
        for (int step = 0; step < kMostSteps; ++step) {
            const std::string way = NextWayHome(step);
            if (way == "Joystick" && Walks()) return;
            if (!way.empty() && way != "Joystick") Try("tap " + way);
            wanderings += fmt::format("{} {}; ", Do("wait 1")["scene"].AsString(), way);
        }
        FAIL() << "a dead end: " << wanderings << '\n' << Do("targets").Dump();
    }

    std::set<std::string> Prizes() {
        std::set<std::string> prizes;
        for (const auto& prize :
             shell::LocalData::Parse(Pref("PP_LOCAL_DATA").StringOr()).listGambleCollection)
            prizes.insert(prize.nameKey);
        return prizes;
    }

private:
    /// Each is preferred to those after it. The joystick in the living room is the goal.
    static constexpr std::array kWaysHome{
        "btn_leave",           "btn_ok",    "btn_download", "btn_close_preview",
        "btn_close_inventory", "btn_close", "btn_back",     "btn_home",
        "HomeButton",          "btn_play",  "Joystick",     "btn_map"};

    static std::string FileName() {
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        std::string name = fmt::format("{}.{}", test.test_suite_name(), test.name());
        std::ranges::replace(name, '/', '_');
        return name;
    }

    /// Empty when there is nothing to do but wait.
    std::string NextWayHome(int step) {
        const Json reply = Do("targets");
        const auto pointOn = [&](const std::string& name) -> std::string {
            for (const Json& target : reply["targets"].Items()) {
                if ((target["path"].AsString() + '/').find('/' + name + '/') != std::string::npos)
                    return fmt::format("{},{}", target["x"].AsInt(), target["y"].AsInt());
            }
            return "";
        };
        if (!pointOn("check_btn").empty()) {
            // Boxes may have been ticked already: count through every combination.
            Do("tap ok_btn\nwait 0.5");
            if (!IsActive("privacy/check_btn")) return "";
            return pointOn(step % 2   ? "privacy/check_btn"
                           : step % 4 ? "terms/check_btn"
                                      : "terms_app/check_btn");
        }
        const std::string& scene = reply["scene"].AsString();
        // The map has no hallway, and marks the living room as the place where he is.
        const std::string onMap = pointOn(scene == "Hallway_Space_Scene" ? "map_kitchen" : "map_livingroom");
        if (scene != kLivingRoom && !onMap.empty()) return onMap;
        for (const std::string name : kWaysHome) {
            const std::string point = pointOn(name);
            if (point.empty() || (name == "Joystick" && scene != kLivingRoom)) continue;
            return name == "Joystick" ? name : point;
        }
        // The film player hides its controls until it is touched.
        return scene == "VideoPlayer" ? "200,200" : "";
    }

    bool Walks() {
        const Vec3 start = Position("Player_mibbo");
        for (const char* towards : {"2000,600", "0,2000", "0,0"}) {
            if (!Try("down Joystick")["ok"].AsBool()) return false;
            Do(fmt::format("move {} 0\nwait 0.2", towards));
            const bool isHome = Scene() == kLivingRoom;
            const float distance = isHome ? glm::distance(Position("Player_mibbo"), start) : 0;
            Do("up");
            if (!isHome) return false;
            if (distance > 0.2f) return true;
        }
        return false;
    }
};

}  // namespace mibbo
