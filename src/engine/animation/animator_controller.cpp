/*
 * Reads a controller from JSON into lists of clips, parameters, states and transitions that refer
 * to one another by index, and looks items up by name or tests conditions afterwards. Clips are
 * loaded before the states, because a state's implied way on depends on whether its first clip
 * loops. Explicit transitions go in ahead of implied ones, and a last pass moves those from any
 * state to the front. That order matters, since the first transition that can be taken wins.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/assets/assets.h"

namespace mibbo {
namespace {

template <class Item>
std::optional<int> IndexByName(const std::vector<Item>& items, std::string_view name) {
    // With duplicate names the first item wins.
    const auto found = std::ranges::find(items, name, &Item::name);
    return found == items.end() ? std::nullopt : std::optional(static_cast<int>(found - items.begin()));
}

AnimatorController::State ReadState(const Json& data) {
    AnimatorController::State state{.name = data.At("name").AsString(),
                                    .speed = data["speed"].FloatOr(1),
                                    .smoothSeconds = data["smooth"].FloatOr(0)};
    for (const Json& point : data.At("clips").Items()) {
        state.clips.push_back({point.At(0).AsInt(), point.At(1).AsFloat()});
    }
    // Without the entry the optional stays empty, so no blending is distinct from blending by
    // parameter 0.
    if (data.Has("blend")) state.blendParameter = data["blend"].AsInt();
    return state;
}

AnimatorController::Transition ReadTransition(const Json& data) {
    AnimatorController::Transition transition{.from = data.At("from").AsInt(),
                                              .to = data.At("to").AsInt(),
                                              .exitTime = data["exit"].FloatOr(0),
                                              .fadeSeconds = data["fade"].FloatOr(0)};
    // A condition is a triple of parameter index, comparison number and value: `[0, 3, 0.5]` holds
    // while parameter 0 is greater than 0.5. The number follows the order of the `Comparison`
    // enum.
    for (const Json& condition : data["when"].Items()) {
        transition.conditions.push_back({condition.At(0).AsInt(),
                                         static_cast<Comparison>(condition.At(1).AsInt()),
                                         condition.At(2).AsFloat()});
    }
    return transition;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::Decode(const AssetFile& file) {
    const Json data = Json::Parse(file.bytes);
    auto controller = std::make_shared<AnimatorController>();
    controller->startState = data["start"].IntOr(0);
    controller->fadeSeconds = data["fade"].FloatOr(0);
    for (const Json& key : data.At("clips").Items()) {
        controller->clips.push_back(Assets::Load<Clip>(key.AsString()));
        // The loop test below and FindClip dereference the clips unchecked, so the list must not
        // hold an empty one.
        if (!controller->clips.back()) key.Refuse("cannot load the clip " + key.AsString());
    }
    for (const Json& parameter : data["parameters"].Items()) {
        controller->parameters.push_back({parameter.At("name").AsString(), parameter["value"].FloatOr(0),
                                          parameter["trigger"].BoolOr(false)});
    }
    for (const Json& transition : data["transitions"].Items()) {
        controller->transitions.push_back(ReadTransition(transition));
    }
    for (const Json& source : data.At("states").Items()) {
        // Taken before the state is appended, so it is the position that the state is about to
        // get.
        const int index = static_cast<int>(controller->states.size());
        const State& state = controller->states.emplace_back(ReadState(source));
        // The usual way on is only for clips that come to an end.
        const int then = source["then"].IntOr(index);
        // A state that names no successor, or itself, gets no implied transition. For a blend the
        // first clip decides. With `then` 0, state 2 gets a transition to 0 without conditions, at
        // exit time 1, when one pass is over.
        if (then != index && !controller->clips.at(state.clips.at(0).clip)->loops) {
            controller->transitions.push_back({index, then, {}, 1, controller->fadeSeconds});
        }
    }
    // Stable, so that both groups keep their order. Among those leaving the same state, an
    // explicit transition thus still comes before the implied one, which has no conditions.
    std::ranges::stable_partition(controller->transitions,
                                  [](const Transition& transition) { return transition.from == kAnyState; });
    return controller;
}

// Bools and triggers are set as 0 or 1, so `Unequal` to 0 tests for a set one.
bool AnimatorController::Condition::Holds(float number) const {
    switch (comparison) {
        case Comparison::Equal: return number == value;
        case Comparison::Unequal: return number != value;
        case Comparison::Less: return number < value;
        case Comparison::Greater: return number > value;
        case Comparison::AtMost: return number <= value;
        case Comparison::AtLeast: return number >= value;
    }
    // Reached for a comparison number outside the enum; such a condition does not hold.
    return false;
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    return IndexByName(states, name);
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

Asset<Clip> AnimatorController::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, [](const Asset<Clip>& clip) { return clip->Name(); });
    return found == clips.end() ? nullptr : *found;
}

}  // namespace mibbo
