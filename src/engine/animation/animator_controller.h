#pragma once

// The states, parameters and transitions that an Animator runs through. Numbers index the lists here.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"

namespace mibbo {

inline constexpr int kAnyState = -1;

enum class Comparison { Equal, Unequal, Less, Greater, AtMost, AtLeast };

class AnimatorController final : public AssetData {
public:
    static constexpr std::string_view kKind = "animator";
    static std::shared_ptr<AnimatorController> Decode(const AssetFile& file);

    /// Bools, ints and floats are all numbers. A trigger is a bool that the transition it causes clears.
    struct Parameter {
        std::string name;
        float start = 0;
        bool isTrigger = false;
    };

    struct BlendPoint {
        int clip = 0;
        float value = 0;
    };

    struct State {
        std::string name;
        float speed = 1;
        std::vector<BlendPoint> clips;  ///< One, unless it blends; by rising value.
        std::optional<int> blendParameter;
        float smoothSeconds = 0;  ///< How long the blend takes from one end to the other.
    };

    struct Condition {
        bool Holds(float number) const;

        int parameter = 0;
        Comparison comparison = Comparison::Unequal;
        float value = 0;
    };

    struct Transition {
        int from = kAnyState;
        int to = 0;
        std::vector<Condition> conditions;
        float exitTime = 0;  ///< The normalised time before which it is not taken.
        float fadeSeconds = 0;
    };

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;
    /// Empty when there is none of that name.
    Asset<Clip> FindClip(std::string_view name) const;

    std::vector<Asset<Clip>> clips;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Transition> transitions;  ///< The first that can be taken is; those from any state lead.
    int startState = 0;
    float fadeSeconds = 0;  ///< Softens the change when another state is played.
};

}  // namespace mibbo
