/*
 * Lays out an animator's state machine as JSON in which states, clips and parameters refer to each
 * other by index. `Read` takes the listed parameters first, then the written transitions, then the
 * states, because conditions look up parameters that must already be there. Reading a state can
 * add more parameters and transitions, through "on" and "then", so the result is put together
 * last. Names become indexes through `IndexOf`, which throws a `Refusal` for an unknown one.
 */
#include "bake/animation/machine_reader.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/animation/pose.h"
#include "engine/animation/animator_controller.h"
#include "engine/scene/codec.h"

namespace mibbo::bake::animation {
namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

int IndexOf(const std::vector<std::string>& names, const std::string& name, std::string_view what,
            const Json& where) {
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    throw Refusal(where, fmt::format("there is no {} '{}'{}", what, name, Suggestion(name, names)));
}

class MachineReader final {
public:
    // The states begin as a copy of the clips, so a clip and its state share an index. With the
    // clips idle and run, and the states run and attack, the list is idle, run, attack: the entry
    // for run changes a state and adds none.
    MachineReader(Job& job, const AnimatorSource& animator)
        : job(job), animator(animator), clipNames(animator.Names("clips")), stateNames(clipNames) {
        if (clipNames.empty()) throw Refusal(*animator.node, "an animator needs a clip");
        for (const std::string& name : animator.Names("states")) {
            if (!Contains(stateNames, name)) stateNames.push_back(name);
        }
    }

    Json Read() {
        // A written transition can use only the parameters listed here, since triggers made by
        // "on" come later, with the states.
        for (const std::string& name : animator.Names("parameters")) {
            AddParameter(name, animator.Entry("parameters", name, *animator.node));
        }
        // Transitions add up along the chain, the animator's own first and then those of each
        // base. Their names are looked up in this animator's lists.
        for (const AnimatorSource* source = &animator; source; source = source->base.get()) {
            for (const Json& transition : (*source->node)["transitions"].Items()) AddTransition(transition);
        }
        Json::Array clips, states;
        for (const std::string& name : clipNames) {
            // An inherited clip goes by the key of the animator that owns it, so the job depends
            // on the owner's clip and not on a copy under this animator.
            const std::string key = animator.OwnerOf("clips", name)->key + "/" + name;
            job.DependOn({"clip", key});
            clips.emplace_back(key);
        }
        for (const std::string& name : stateNames) states.push_back(ReadState(name));

        // Without "start" the machine begins at index 0, the state of the first clip.
        const Json& start = animator.Setting("start");
        return Json::Object{{"clips", clips},
                            {"parameters", parameters},
                            {"states", states},
                            {"transitions", transitions},
                            {"start", start.IsNull() ? 0 : StateIndex(start)},
                            {"fade", DefaultFade()}};
    }

private:
    int StateIndex(const Json& name) const { return IndexOf(stateNames, name.AsString(), "state", name); }

    float DefaultFade() const {
        const Json& fade = animator.Setting("fade");
        return fade.IsNull() ? 0 : fade.AsFloat();
    }

    // Booleans start as 0 or 1 and triggers as 0, so conditions compare nothing but numbers. Both
    // lists grow together here, which keeps an index into `parameterNames` good for `parameters`.
    void AddParameter(const std::string& name, const Json& value) {
        const bool trigger = value == "trigger";
        const float start = trigger          ? 0
                            : value.IsBool() ? static_cast<float>(value.AsBool())
                                             : value.AsFloat();
        parameterNames.push_back(name);
        parameters.emplace_back(Json::Object{{"name", name}, {"trigger", trigger}, {"value", start}});
    }

    /// "open", "not open" or "Speed > 0.1".
    Json ReadCondition(const Json& text) const {
        static const std::map<std::string, Comparison> kSigns{
            {"==", Comparison::Equal},  {"!=", Comparison::Unequal}, {"<", Comparison::Less},
            {">", Comparison::Greater}, {"<=", Comparison::AtMost},  {">=", Comparison::AtLeast}};
        // The short forms are rewritten as three words: "open" becomes "open != 0" and "not open"
        // becomes "open == 0". Signs need spaces around them, because `Words` splits at white
        // space.
        auto words = Words(text.AsString());
        if (words.size() == 1) words = {words[0], "!=", "0"};
        if (words.size() == 2 && words[0] == "not") words = {words[1], "==", "0"};
        if (words.size() != 3 || !kSigns.contains(words[1]) || !ParseNumber(words[2])) {
            throw Refusal(text, "a condition reads 'name', 'not name' or 'name > 1'");
        }
        return Json::Array{IndexOf(parameterNames, words[0], "parameter", text),
                           static_cast<int>(kSigns.at(words[1])), *ParseNumber(words[2])};
    }

    Json ReadConditions(const Json& node) const {
        Json::Array conditions;
        for (const Json& condition : codec::AsList(node)) conditions.push_back(ReadCondition(condition));
        return conditions;
    }

    void Link(int from, int to, const Json& conditions, float exitTime, float fade) {
        transitions.emplace_back(Json::Object{
            {"from", from}, {"to", to}, {"when", conditions}, {"exit", exitTime}, {"fade", fade}});
    }

    void AddTransition(const Json& node) {
        CheckKeys(node, {"from", "to", "when", "exit", "fade"});
        const int to = StateIndex(Require(node, "to"));
        const Json conditions = ReadConditions(node["when"]);
        // Without "exit", a transition with conditions gets 0 and one without them gets 1, the
        // exit that a "then" link also has.
        const float exitTime = node.Has("exit") ? node["exit"].AsFloat() : node.Has("when") ? 0 : 1;
        const float fade = node.Has("fade") ? node["fade"].AsFloat() : DefaultFade();
        // A missing "from" means any state; a list of them makes one link for each, all with the
        // same conditions.
        if (!node.Has("from")) Link(kAnyState, to, conditions, exitTime, fade);
        for (const Json& from : codec::AsList(node["from"]))
            Link(StateIndex(from), to, conditions, exitTime, fade);
    }

    /// A state is a clip under its own name, unless "states" says otherwise.
    Json ReadState(const std::string& name) {
        // `stateNames` holds only names from "clips" and "states", so a name that is not described
        // is a clip, and the clip's node stands in for the state's. `ClipReader` checks the keys
        // of that node, so they are not checked here.
        const bool described = animator.OwnerOf("states", name) != nullptr;
        const Json& node = animator.Entry(described ? "states" : "clips", name, *animator.node);
        if (described && !node.IsString())
            CheckKeys(node, {"clip", "blend", "clips", "smooth", "speed", "then", "on"});

        Json state = Json::Object{{"name", name}, {"speed", node.Has("speed") ? node["speed"].AsFloat() : 1}};
        if (state["speed"].AsFloat() <= 0) throw Refusal(node, "a state's speed must be above 0");
        if (node.Has("blend")) {
            ReadBlend(node, state);
            // A blend follows only its own "then"; neither its clips' nor the animator's usual one
            // applies.
            AddShortcuts(name, node, node["then"]);
            return state;
        }

        const std::string clip = node.IsString()    ? node.AsString()
                                 : node.Has("clip") ? node["clip"].AsString()
                                                    : name;
        // A single clip is written as a blend of one, a clip's index with the threshold 0.
        state.Set("clips", Json()).Append(Json::Array{IndexOf(clipNames, clip, "clip", node), 0});
        const Json& clipNode = animator.Entry("clips", clip, node);
        // The state's "then" wins over its clip's, and either becomes a transition. The animator's
        // usual one applies only if both lack the key, and is stored in the state instead, so
        // writing "stay" also keeps the usual one away. "on" has no such fallback: a described
        // state does not take over its clip's.
        AddShortcuts(name, node, node.Has("then") ? node["then"] : clipNode["then"]);
        const Json& usual = animator.Setting("then");
        if (!node.Has("then") && !clipNode.Has("then") && !usual.IsNull())
            state.Set("then", StateIndex(usual));
        return state;
    }

    void ReadBlend(const Json& node, Json& state) const {
        state.Set("blend", IndexOf(parameterNames, node["blend"].AsString(), "parameter", node["blend"]));
        state.Set("smooth", node.Has("smooth") ? node["smooth"].AsFloat() : 0);
        Json::Array clips;
        for (const auto& [clip, threshold] : Require(node, "clips").Members()) {
            // Values must rise strictly: 0, 2, 5 is accepted, while 0, 2, 2 is refused.
            if (!clips.empty() && threshold.AsFloat() <= clips.back().At(1).AsFloat()) {
                throw Refusal(threshold, "list a blend's clips by rising value");
            }
            clips.emplace_back(Json::Array{IndexOf(clipNames, clip, "clip", threshold), threshold});
        }
        if (clips.empty()) throw Refusal(node, "a blend needs clips");
        state.Set("clips", clips);
    }

    void AddShortcuts(const std::string& name, const Json& node, const Json& then) {
        const int state = IndexOf(stateNames, name, "state", node);
        // Each condition gets a link of its own from any state, so "jump" and "Speed > 5" make two
        // links. An unknown single word is declared as a trigger first, because `ReadCondition`
        // refuses a parameter that is not listed.
        for (const Json& condition : codec::AsList(node["on"])) {
            const std::string& text = condition.AsString();
            if (Words(text).size() == 1 && !Contains(parameterNames, text)) AddParameter(text, "trigger");
            Link(kAnyState, state, ReadConditions(condition), 0, DefaultFade());
        }
        if (!then.IsNull() && then != "stay") Link(state, StateIndex(then), Json::Array(), 1, DefaultFade());
    }

    Job& job;
    const AnimatorSource& animator;
    std::vector<std::string> clipNames;
    std::vector<std::string> stateNames;
    std::vector<std::string> parameterNames;
    Json::Array parameters;
    Json::Array transitions;
};

}  // namespace

Json ReadMachine(Job& job, const AnimatorSource& animator) {
    return MachineReader(job, animator).Read();
}

}  // namespace mibbo::bake::animation
