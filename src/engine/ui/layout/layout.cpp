#include "engine/ui/layout/layout.h"

#include "engine/core/frame.h"
#include "engine/scene/running_set.h"
#include "engine/ui/canvas.h"

namespace mibbo {
namespace {

/// After the cameras have moved, since canvases follow them.
constexpr int kAfterCameras = 100;

RunningSet<LayoutRule> rules;

int DepthOf(const LayoutRule* rule) {
    int depth = 0;
    for (const SceneObject* above = rule->Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

const std::vector<LayoutRule*>& OutermostFirst() {
    static std::vector<LayoutRule*> sorted;
    static std::optional<std::uint64_t> sortedInVersion;
    if (sortedInVersion != SceneObject::TreeVersion() || sorted.size() != rules.Members().size()) {
        sortedInVersion = SceneObject::TreeVersion();
        sorted = rules.Members();
        std::ranges::stable_sort(sorted, {}, DepthOf);
    }
    return sorted;
}

/// True when the rectangle of any rule has changed its size.
bool RunRules() {
    const std::vector<LayoutRule*>& sorted = OutermostFirst();
    bool resized = false;
    const auto run = [&](LayoutRule& rule, void (LayoutRule::*step)()) {
        const Vec2 before = rule.GetRect().SizeDelta();
        (rule.*step)();
        resized |= rule.GetRect().SizeDelta() != before;
    };
    for (auto rule = sorted.rbegin(); rule != sorted.rend(); ++rule) run(**rule, &LayoutRule::FitToContent);
    for (LayoutRule* rule : sorted) run(*rule, &LayoutRule::Arrange);
    return resized;
}

const FrameHook kRefresh{Phase::Present, UiLayout::Refresh, kAfterCameras};

}  // namespace

void UiLayout::Refresh() {
    // A text's height follows from a width that its group gives it only afterwards, and so on outwards.
    constexpr int kMostRounds = 4;
    Canvas::FitAll();
    for (int round = 0; round < kMostRounds && RunRules(); ++round) {
    }
    UiRect::PlaceAll();
}

void LayoutRule::OnEnable() {
    GetRect();
    rules.Add(this);
}

void LayoutRule::OnDisable() {
    rules.Remove(this);
}

}  // namespace mibbo
