#include "engine/particles/effect.h"
#include "engine/render/picture.h"
#include "support/baking_test.h"

namespace mibbo::bake {
namespace {

class EffectCompilerTest : public BakingTest {
protected:
    EffectCompilerTest() {
        Put("fx/dot.svg", R"(<svg viewBox="0 0 8 8"><rect width="8" height="8"/></svg>)");
    }
};

TEST_F(EffectCompilerTest, PicturesAndColoursAreResolved) {
    Put("fx/all.effects.yaml", "pop: {emitters: [{picture: dot, burst: 2, color: [coral, sky]}]}");
    BakeCleanly();
    const auto effect = Assets::Load<Effect>("pop");
    EXPECT_EQ(effect->emitters.at(0).pictures.at(0)->key, "fx/dot");
    EXPECT_EQ(effect->emitters.at(0).colors.at(1), Color::FromHex("#4aa8f0"));
}

TEST_F(EffectCompilerTest, MistakesAreRefusedAtTheirLine) {
    for (const std::string emitter :
         {"picture: missing", "picture: []", "picture: dot, brust: 1", "picture: dot, life: 0",
          "picture: dot, size: [2, 1]", "picture: dot, delay: 3", "picture: dot, color: mud"}) {
        Put("fx/all.effects.yaml", "pop:\n  emitters:\n    - {" + emitter + "}\n");
        EXPECT_THAT(BakeAll().refusals, testing::ElementsAre(testing::HasSubstr("all.effects.yaml:3:")))
            << emitter;
    }
}

}  // namespace
}  // namespace mibbo::bake
