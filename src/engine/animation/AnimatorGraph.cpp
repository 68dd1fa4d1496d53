/*
 * Reads an animator's XML into states, tracks and transitions, and samples a track at a given
 * time. Load parses a name once, keeps the graph in a service of the scene and hands out
 * references to it. Read checks the result, so a graph has at least one state and its transitions
 * lead to states that exist. Track::Sample relies on the reading code for keys that are present
 * and in rising time.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <map>

#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/LayoutFiles.h"

namespace {

using Property = AnimatorGraph::Property;

// ReadTracks tries each of these names on a Track element, so one element can give several tracks
// that share a node and an ease.
constexpr std::pair<const char*, Property> kProperties[] = {
    {"x", Property::X},
    {"y", Property::Y},
    {"scale", Property::Scale},
    {"scale-x", Property::ScaleX},
    {"scale-y", Property::ScaleY},
    {"rotation", Property::Rotation},
    {"alpha", Property::Alpha},
    {"active", Property::Active},
};

// A map keeps its entries in place when others are added, so references from Load stay valid as
// more graphs are read.
struct LoadedGraphs {
    std::map<std::string, AnimatorGraph> byName;
};

/// "0:1 0.5:1.2", or one value that holds throughout.
std::vector<AnimatorGraph::Key> ReadKeys(const LayoutElement& element, const char* attribute) {
    std::vector<AnimatorGraph::Key> keys;
    for (const std::string& word : element.Words(attribute)) {
        const std::vector<std::string> halves = Strings::Split(word, ':');
        // A word without a colon is a value at time 0, so "1" reads as "0:1".
        const auto time = halves.size() == 2 ? Strings::ToFloat(halves.front()) : 0.f;
        const auto value = Strings::ToFloat(halves.back());
        // Equal times are allowed and make a jump: with "0:1 0.5:2 0.5:3" the value at 0.5 is 3.
        if (!time || !value || (!keys.empty() && *time < keys.back().time)) {
            Fail("{}: \"{}\" is not a key; write seconds:value, in rising time", element.where, word);
        }
        keys.push_back({*time, *value});
    }
    return keys;
}

void ReadTracks(const LayoutElement& element, AnimatorGraph::State& state) {
    const auto ease = ParseEase(element.String("ease", "in-out-sine"));
    if (element.tag != "Track" || !ease) Fail("{}: expected a Track with a known ease", element.where);
    for (const auto& [attribute, property] : kProperties) {
        AnimatorGraph::Track track{element.String("node"), element.Bool("optional"), property, *ease,
                                   ReadKeys(element, attribute)};
        // An attribute that is left out gives no track, which also keeps empty key lists away from
        // Sample.
        if (track.keys.empty()) continue;
        // The written length is a minimum. With seconds at 0.5 and a last key at 0.8 the state
        // lasts 0.8.
        state.seconds = std::max(state.seconds, track.keys.back().time);
        state.tracks.push_back(std::move(track));
    }
    element.ReportUnreadAttributes();
}

AnimatorGraph::State ReadState(const LayoutElement& element) {
    AnimatorGraph::State state{element.String("name"), element.String("next"), element.Float("seconds"),
                               element.Bool("loop")};
    for (const LayoutElement& track : element.children) ReadTracks(track, state);
    return state;
}

AnimatorGraph::Transition ReadTransition(const LayoutElement& element) {
    const std::string when = element.String("when");
    const bool negated = when.starts_with('!');
    // The bool serves as the number of characters to skip: "!open" gives the flag "open" wanted
    // false, and "open" wants it true.
    return {element.String("from"), element.String("to"), element.String("trigger"), when.substr(negated), !negated};
}

}  // namespace

// The first value holds before the first key and the last value after the last. With a linear
// ease, "0:1 0.5:1.2" gives 1.1 at 0.25. The divisor can't be zero, because the next key is later
// than `time` and the last one is not.
float AnimatorGraph::Track::Sample(float time) const {
    const auto next = std::find_if(keys.begin(), keys.end(), [time](Key key) { return key.time > time; });
    if (next == keys.begin()) return next->value;
    const Key last = *(next - 1);
    // Active is never blended; it keeps a key's value until the next key is reached.
    if (next == keys.end() || property == Property::Active) return last.value;
    return Lerp(last.value, next->value, Evaluate(ease, (time - last.time) / (next->time - last.time)));
}

const AnimatorGraph& AnimatorGraph::Load(const std::string& name) {
    auto& loaded = Scene::Current().Service<LoadedGraphs>().byName;
    if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
    const std::string file = "animators/" + name + ".xml";
    return loaded.emplace(name, Read(LayoutFiles::Parse(Assets::Read(file), file))).first->second;
}

AnimatorGraph AnimatorGraph::Read(const LayoutElement& root) {
    AnimatorGraph graph;
    for (const LayoutElement& element : root.children) {
        if (element.tag == "State") {
            graph.states.push_back(ReadState(element));
        } else if (element.tag == "Transition") {
            graph.transitions.push_back(ReadTransition(element));
        } else {
            Fail("{}: expected a State or a Transition", element.where);
        }
        element.ReportUnreadAttributes();
    }
    if (graph.states.empty()) Fail("{}: an animator needs a state", root.where);
    // Checked once everything is read, so a transition may stand before the state it leads to.
    for (const Transition& transition : graph.transitions) {
        if (!graph.Find(transition.to)) Fail("{}: there is no state \"{}\"", root.where, transition.to);
    }
    return graph;
}

// Gives the first state of that name, or null. The pointer goes into the vector, so it holds only
// while the states are left unchanged.
const AnimatorGraph::State* AnimatorGraph::Find(std::string_view name) const {
    const auto found = std::find_if(states.begin(), states.end(), [name](const State& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}
