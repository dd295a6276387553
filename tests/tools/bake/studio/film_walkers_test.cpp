// The shipped films, read as written.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "bake/staging.h"
#include "bake/yaml.h"

namespace mibbo::bake {
namespace {

namespace fs = std::filesystem;

Json Read(const fs::path& file) {
    // A file that cannot be opened leaves the text empty. The path handed to the parser is
    // relative to the content folder.
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return ParseYaml(text.str(), fs::relative(file, MIBBO_CONTENT_FOLDER).string());
}

// What the test tracks of one figure as it steps through a film's cues. The clip's pace is the
// stride of the current state times speed; a state without a stride is not a walk.
struct Walker {
    std::map<std::string, float> strides;  // units a second, by state
    Vec3 at;
    std::string state;
    float speed = 1;  // the animator's
};

/// Each figure that walks in a film's scene, by name, where it stands.
std::map<std::string, Walker> WalkersOf(const Json& scene) {
    // The paces that the cast's foot test measures, times each figure's size.
    const std::map<std::string, float> bears{{"film_mibbo", 1},
                                             {"film_pemi", 1.1f},
                                             {"film_tasko", 1.2f},
                                             {"film_mum", 1.5f},
                                             {"film_dad", 1.65f}};
    std::map<std::string, Walker> walkers;
    for (const Json& object : scene["objects"].Items()) {
        const std::string kind = object["template"].StringOr();
        const float scale = object["scale"].FloatOr(1);
        Walker walker;
        if (const auto bear = bears.find(kind); bear != bears.end()) {
            // A film_dad at scale 1 walks 5 * 1.65 = 8.25 units a second and strolls 0.8 * 1.65 =
            // 1.32.
            walker.strides = {{"walk", 5 * bear->second * scale}, {"stroll", 0.8f * bear->second * scale}};
        } else if (kind == "cast/cat") {
            walker.strides = {{"walk", 0.67f * scale}};
        } else {
            continue;
        }
        walker.at = ReadOr(object["at"], Vec3{0});
        // An unnamed figure goes by what follows the underscore, so film_mibbo becomes mibbo. In
        // cast/cat there is none: npos + 1 wraps to 0 and the whole kind is the name. A repeated
        // name replaces the earlier figure.
        walkers[object["name"].StringOr(kind.substr(kind.find('_') + 1))] = walker;
    }
    return walkers;
}

// A walk moves linearly at its clip's pace, so that the feet stand still while they are down. It stops
// out-quad, starting at that pace, while the clip's speed glides linearly to nothing in the same seconds.
TEST(ShippedFilms, WalkersMoveAtThePaceOfTheirSteps) {
    int walks = 0;
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(MIBBO_CONTENT_FOLDER) / "video/films")) {
        if (!entry.path().string().ends_with(".film.yaml")) continue;
        const Json film = Read(entry.path());
        const fs::path sceneFile = entry.path().parent_path() / (film["scene"].AsString() + ".scene.yaml");
        std::map<std::string, Walker> walkers = WalkersOf(Read(sceneFile));

        std::vector<const Json*> cues;
        for (const Json& cue : film["timeline"].Items()) cues.push_back(&cue);
        // Sorting puts the cues of one moment side by side, which the grouping below relies on.
        // Being stable, it keeps their written order, so the later of two plays for one figure
        // wins.
        std::ranges::stable_sort(cues, {}, [](const Json* cue) { return (*cue)["at"].AsFloat(); });
        const auto walkerOf = [&](const Json& cue) {
            const auto walker = walkers.find(cue["object"].StringOr());
            return walker == walkers.end() ? nullptr : &walker->second;
        };
        // Looks for a partner to the stopping move: same moment, figure and duration, bringing the
        // animator's speed to 0 linearly. A cue that sets no speed counts as 1 and cannot match.
        const auto glidesToRest = [&](const Json& stop) {
            return std::ranges::any_of(cues, [&](const Json* cue) {
                return (*cue)["at"] == stop["at"] && (*cue)["object"] == stop["object"] &&
                       (*cue)["set"]["Animator"]["speed"].FloatOr(1) == 0 &&
                       (*cue)["seconds"] == stop["seconds"] && (*cue)["ease"].StringOr() == "linear";
            });
        };
        // The cues of one moment play and set at once before anything moves; glides end later.
        for (auto moment = cues.begin(); moment != cues.end();) {
            const auto next = std::ranges::find_if(
                moment, cues.end(), [&](const Json* cue) { return (*cue)["at"] != (**moment)["at"]; });
            const std::span now(moment, next);
            for (const Json* cue : now) {
                Walker* walker = walkerOf(*cue);
                if (!walker) continue;
                if (cue->Has("play")) walker->state = (*cue)["play"].AsString();
                // Only instant changes count here. A glide that starts now must not lower the
                // speed yet, because the walk starting beside it is judged by the speed at its
                // start.
                if ((*cue)["seconds"].FloatOr(0) == 0)
                    walker->speed = (*cue)["set"]["Animator"]["speed"].FloatOr(walker->speed);
            }
            for (const Json* cue : now) {
                Walker* walker = walkerOf(*cue);
                if (!walker || !cue->Has("move")) continue;
                const Vec3 to = ReadOr((*cue)["move"], Vec3{0});
                const auto stride = walker->strides.find(walker->state);
                // Jumps and moves in a state without a stride skip the check, but still update the
                // position below, from which the next walk is measured.
                if (stride != walker->strides.end() && !cue->Has("jump")) {
                    SCOPED_TRACE(cue->Where().Prefix("a walk"));
                    ++walks;
                    // This is the average pace. Without seconds the division gives no finite
                    // number, so moving a figure instantly while it is in a walking state fails.
                    const float pace = glm::distance(walker->at, to) / (*cue)["seconds"].FloatOr(0);
                    const float clip = stride->second * walker->speed;
                    // The default ease is one that fails below, so a walk has to name its ease.
                    const std::string ease = (*cue)["ease"].StringOr("in-out-sine");
                    if (ease == "linear") {
                        // Walking 10 units in 2 seconds is a pace of 5, which suits a stride of 5
                        // at speed 1, give or take 0.15.
                        EXPECT_NEAR(pace, clip, clip * 0.03f);
                    } else if (ease == "out-quad") {
                        // Out-quad starts at twice its average pace: 5 units in 2 seconds average
                        // 2.5 but start at 5.
                        EXPECT_NEAR(2 * pace, clip, clip * 0.03f);
                        EXPECT_TRUE(glidesToRest(*cue)) << "the steps go on after the walker stops";
                    } else {
                        ADD_FAILURE() << "a walker eases " << ease;
                    }
                }
                walker->at = to;
            }
            for (const Json* cue : now) {
                Walker* walker = walkerOf(*cue);
                // Now the glides take effect, for later moments only. Done before the moves, a
                // glide to rest would make the expected pace 0 for the very stop it belongs to.
                if (walker) walker->speed = (*cue)["set"]["Animator"]["speed"].FloatOr(walker->speed);
            }
            moment = next;
        }
    }
    // Guards against passing by finding no walks, as after a renamed state or figure.
    EXPECT_GE(walks, 14);
}

}  // namespace
}  // namespace mibbo::bake
