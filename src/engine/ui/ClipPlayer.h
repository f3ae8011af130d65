// Named animation clips per object, in our own small JSON format: keyframed properties of
// children over time, activation of children, and events that call a named method, with an
// optional integer argument ("arg"). A StateGraph runs clips as named states with triggers
// and one bool.
//
// {"clips": [{"name": "Open", "length": 0.5, "loop": false,
//   "tracks": [{"path": "Window", "property": "scale", "keys": [[0, 0.8, 0.8], [0.5, 1, 1]]},
//              {"path": "Window/Shine", "property": "active", "keys": [[0, 0], [0.25, 1]]}],
//   "events": [{"time": 0.5, "method": "OnOpened"}, {"time": 0.5, "method": "Pose", "arg": 2}]}]}
// Properties: position (x, y[, z]), scale (x, y), rotation (deg), alpha, color (r, g, b, a),
// active (0/1, stepped); alpha on an object without a widget is its panel's. Values between keys are linear. An event with "arg" calls the
// method registered in intMethods with it; one without calls methods. Where only the other
// kind is registered it is called instead (a missing argument reads as 0), so a handler that
// ignores the argument need not be registered twice.
#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventListener.h"

namespace eng::ui {

struct ClipKey {
    float time = 0.f;
    std::vector<float> values;
};

struct ClipTrack {
    std::string path;  // child path from the player's object; "" is the object itself
    std::string property;
    std::vector<ClipKey> keys;
};

struct ClipEvent {
    float time = 0.f;
    std::string method;
    std::optional<int> arg = std::nullopt;
};

struct AnimationClip {
    std::string name;
    float length = 0.f;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;
};

// Parses a clip list; an error names the clip and field. Length defaults to the last key.
std::optional<std::string> ParseClips(const nlohmann::json& doc, std::vector<AnimationClip>& out);

// Components on the player's object that receive clip events.
class ClipEventReceiver {
public:
    virtual ~ClipEventReceiver() = default;
    virtual void OnClipEvent(const std::string& method, std::optional<int> arg) = 0;
};

class ClipPlayer : public Component {
public:
    float speed = 1.f;      // 0 pauses
    std::string clipsPath;  // resource path of a clip list, loaded at Awake
    std::string playOnStart;
    // Played from its start each time the object becomes shown (banners that play when
    // they appear); stopped when it is hidden.
    std::string playOnEnable;
    // Methods by name, for events; receivers on the object are called as well.
    std::map<std::string, std::function<void()>, std::less<>> methods;
    std::map<std::string, std::function<void(int)>, std::less<>> intMethods;
    HandlerList<const std::string&> onEvent;
    HandlerList<const std::string&> onClipEnd;

    void AddClip(AnimationClip clip);  // replaces a clip of the same name
    bool LoadClips(std::string_view resourcePath);
    const AnimationClip* Find(std::string_view name) const;
    // False when there is no such clip.
    bool Play(std::string_view name);
    void Stop();
    // Back to time 0 of the current clip, applied at once.
    void Rewind();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
    float ClipLength(std::string_view name) const;
    const std::string& CurrentClip() const { return current_; }
    float Time() const { return time_; }
    float NormalizedTime() const;
    void SetNormalizedTime(float t);
    void Advance(float seconds);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    static void DescribeProperties(PropertyTable& t);

private:
    void Apply(const AnimationClip& clip, float t);
    void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
    void CallMethod(const ClipEvent& e);

    std::vector<AnimationClip> clips_;
    std::string current_;
    float time_ = 0.f;
    bool playing_ = false;
    bool firedStart_ = false;
};

struct GraphTransition {
    std::string from;  // "" or "*": any state
    std::string to;
    std::string trigger;           // fires when this trigger is set
    std::optional<bool> whenBool;  // or when the bool has this value
    bool onEnd = false;            // or when the state's clip has played through
    // With both whenBool and onEnd, the clip's end leaves by this transition only while the
    // bool has that value, so one state can end two ways.
};

// States are clips of the ClipPlayer on the same object.
class StateGraph : public Component {
public:
    std::vector<std::pair<std::string, std::string>> states;  // state name, clip name
    std::vector<GraphTransition> transitions;
    std::string initialState;
    // Off: a trigger no transition used by the end of its frame is dropped. On: it waits
    // until a transition uses it or it is reset, so a trigger may be set ahead of its state.
    bool holdTriggers = false;

    void SetTrigger(const std::string& name) { triggers_.push_back(name); }
    // Withdraws a trigger set this frame before the graph has used it.
    void ResetTrigger(const std::string& name);
    void ResetTriggers() { triggers_.clear(); }
    bool HasTrigger(const std::string& name) const;
    void SetBool(bool value) { boolValue_ = value; }
    bool GetBool() const { return boolValue_; }
    const std::string& CurrentState() const { return current_; }
    float NormalizedTime() const;
    void ForceNormalizedTime(float t);
    void ChangeState(const std::string& state);

    void Start() override;
    void LateUpdate() override;
    static void DescribeProperties(PropertyTable& t);

private:
    ClipPlayer* Player() const;
    std::string current_;
    std::vector<std::string> triggers_;
    bool boolValue_ = false;
};

}  // namespace eng::ui
