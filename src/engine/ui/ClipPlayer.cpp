/*
 * Plays keyframed clips on a tree of game objects and switches between them with a small state
 * machine. ParseClips turns JSON into clips, which ClipPlayer keeps by name. Each Update moves
 * time_ forward in Advance, which fires the events the step crossed and then has Apply sample the
 * tracks and write the values to their target objects. StateGraph drives the ClipPlayer it finds
 * through GetComponent: ChangeState plays the state's clip, and LateUpdate picks the next state
 * from triggers, a bool or the clip having ended.
 */
#include "engine/ui/ClipPlayer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

// Takes either a bare list of clips or an object holding one under "clips". Returns the error
// text, or nullopt on success. Finished clips are appended to out as it goes, so after an error
// out still holds the ones before the bad entry.
std::optional<std::string> ParseClips(const nlohmann::json& doc, std::vector<AnimationClip>& out) {
    const nlohmann::json* list = &doc;
    if (doc.is_object() && doc.contains("clips")) list = &doc["clips"];
    if (!list->is_array()) return "expected a \"clips\" list";
    for (size_t ci = 0; ci < list->size(); ++ci) {
        const auto& c = (*list)[ci];
        std::string where = "clips[" + std::to_string(ci) + "]";
        if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
            return where + ": no name";
        AnimationClip clip;
        clip.name = c["name"].get<std::string>();
        where += " '" + clip.name + "'";
        clip.loop = c.value("loop", false);
        float lastKey = 0.f;
        if (c.contains("tracks")) {
            if (!c["tracks"].is_array()) return where + ": tracks must be a list";
            for (size_t ti = 0; ti < c["tracks"].size(); ++ti) {
                const auto& t = c["tracks"][ti];
                std::string tw = where + " tracks[" + std::to_string(ti) + "]";
                if (!t.is_object() || !t.contains("property") || !t["property"].is_string())
                    return tw + ": no property";
                ClipTrack track;
                track.path = t.value("path", std::string());
                track.property = t["property"].get<std::string>();
                // These names must match the branches in Apply: a property added only here would
                // parse and then do nothing.
                static const char* known[] = {"position", "scale", "rotation",
                                              "alpha",    "color", "active"};
                if (std::none_of(std::begin(known), std::end(known),
                                 [&](const char* k) { return track.property == k; }))
                    return tw + ": unknown property '" + track.property + "'";
                if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
                    return tw + ": no keys";
                for (const auto& k : t["keys"]) {
                    if (!k.is_array() || k.size() < 2) return tw + ": a key is [time, value...]";
                    ClipKey key;
                    for (size_t i = 0; i < k.size(); ++i) {
                        if (!k[i].is_number()) return tw + ": key values must be numbers";
                        if (i == 0)
                            key.time = k[i].get<float>();
                        else
                            key.values.push_back(k[i].get<float>());
                    }
                    lastKey = std::max(lastKey, key.time);
                    track.keys.push_back(std::move(key));
                }
                // Sample needs keys in time order. The stable sort keeps keys of equal time in
                // file order, which allows a jump: with [1, 5] then [1, 9], time 1 gives 5 and any
                // later time starts from 9.
                std::stable_sort(
                    track.keys.begin(), track.keys.end(),
                    [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
                clip.tracks.push_back(std::move(track));
            }
        }
        if (c.contains("events")) {
            if (!c["events"].is_array()) return where + ": events must be a list";
            for (const auto& e : c["events"]) {
                if (!e.is_object() || !e.contains("method") || !e["method"].is_string())
                    return where + ": an event needs a method";
                ClipEvent ev{e.value("time", 0.f), e["method"].get<std::string>(), {}};
                if (e.contains("arg")) {
                    if (!e["arg"].is_number_integer())
                        return where + ": event '" + ev.method + "' arg must be an integer";
                    ev.arg = e["arg"].get<int>();
                }
                lastKey = std::max(lastKey, ev.time);
                clip.events.push_back(std::move(ev));
            }
        }
        // Without a numeric length the clip runs to its latest key or event: keys up to 1.0 and an
        // event at 1.2 give 1.2.
        clip.length =
            c.contains("length") && c["length"].is_number() ? c["length"].get<float>() : lastKey;
        out.push_back(std::move(clip));
    }
    return std::nullopt;
}

// A clip of the same name is replaced in place, so names stay unique and Find has one answer.
void ClipPlayer::AddClip(AnimationClip clip) {
    auto it = std::find_if(clips_.begin(), clips_.end(),
                           [&](const AnimationClip& c) { return c.name == clip.name; });
    if (it != clips_.end())
        *it = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

bool ClipPlayer::LoadClips(std::string_view path) {
    auto json = Assets::LoadJson(path);
    if (!json) return false;
    // Parsing into a local list makes the load all or nothing: an error in the third clip leaves
    // the player without the first two as well.
    std::vector<AnimationClip> parsed;
    if (auto err = ParseClips(*json->data, parsed)) {
        Log::Error("clips '" + std::string(path) + "': " + *err);
        return false;
    }
    for (auto& c : parsed) AddClip(std::move(c));
    return true;
}

const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    for (const auto& c : clips_)
        if (c.name == name) return &c;
    return nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const AnimationClip* c = Find(name);
    return c ? c->length : 0.f;
}

// Starts from time 0 even if this clip is already playing, and shows its first pose at once.
// Events at time 0 wait for the next Advance, which firedStart_ = false asks for. An unknown name
// leaves the present clip running.
bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* c = Find(name);
    if (!c) {
        Log::Warning("no clip '" + std::string(name) + "' on " + Owner().Name());
        return false;
    }
    current_ = c->name;
    time_ = 0.f;
    playing_ = true;
    firedStart_ = false;
    Apply(*c, 0.f);
    return true;
}

// Leaves current_, time_ and the pose as they are, and does not call onClipEnd.
void ClipPlayer::Stop() {
    playing_ = false;
}

// Does not touch playing_: a stopped clip shows its first pose and stays stopped.
void ClipPlayer::Rewind() {
    time_ = 0.f;
    firedStart_ = false;
    if (const AnimationClip* c = Find(current_)) Apply(*c, 0.f);
}

float ClipPlayer::NormalizedTime() const {
    float len = ClipLength(current_);
    return len > 0.f ? time_ / len : 0.f;
}

void ClipPlayer::SetNormalizedTime(float t) {
    const AnimationClip* c = Find(current_);
    if (!c) return;
    time_ = std::max(0.f, t) * c->length;
    firedStart_ = true;  // jumping does not replay the events it skipped
    // A looping clip wraps and others hold their end: t = 1.25 on a 2 second clip sets time_ to
    // 2.5 and shows the pose at 0.5 or at 2.
    Apply(*c, c->loop && c->length > 0 ? std::fmod(time_, c->length) : std::min(time_, c->length));
}

void ClipPlayer::CallMethod(const ClipEvent& e) {
    auto plain = methods.find(e.method);
    auto withInt = intMethods.find(e.method);
    bool hasPlain = plain != methods.end() && plain->second;
    bool hasInt = withInt != intMethods.end() && withInt->second;
    // The int handler wins when the event carries an arg or no plain handler exists, and gets 0 if
    // there is no arg. With only a plain handler the arg is dropped, and with neither nothing is
    // called.
    if (hasInt && (e.arg || !hasPlain))
        withInt->second(e.arg.value_or(0));
    else if (hasPlain)
        plain->second();
}

// The range is (from, to], so an event lying exactly on the border of two steps fires in the first
// one only. includeFrom closes the lower end, which is how events at time 0 are reached. Events go
// out in list order, not time order, and each reaches the registered method, then the receivers on
// this object, then onEvent.
void ClipPlayer::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
    for (const ClipEvent& e : clip.events) {
        bool hit = includeFrom ? (e.time >= from && e.time <= to) : (e.time > from && e.time <= to);
        if (!hit) continue;
        CallMethod(e);
        for (const auto& comp : Owner().Components())
            if (auto* r = dynamic_cast<ClipEventReceiver*>(comp.get()); r && comp->IsAlive())
                r->OnClipEvent(e.method, e.arg);
        onEvent(e.method);
    }
}

void ClipPlayer::Advance(float seconds) {
    if (!playing_) return;
    const AnimationClip* clip = Find(current_);
    if (!clip) {
        playing_ = false;
        return;
    }
    // A copy, because a handler may change current_; it is compared after the events and passed to
    // onClipEnd.
    std::string name = clip->name;
    if (!firedStart_) {
        // Set before the events fire, so that a handler calling Play can set it back to false for
        // the new clip.
        firedStart_ = true;
        FireEvents(*clip, 0.f, 0.f, true);
    }
    float step = seconds * speed;
    // A zero or negative speed holds the pose; clips do not run backwards.
    if (step <= 0.f) return;
    float from = time_;
    float to = time_ + step;
    // Zero length is excluded because subtracting it would never end the loop below; such a clip
    // takes the one-shot path and ends at once. With length 1, time_ 0.8 and a step of 0.5, events
    // in (0.8, 1] fire, then those at 0, then those in (0, 0.3], and time_ becomes 0.3.
    if (clip->loop && clip->length > 0.f) {
        // Events in every pass the step crosses, once each.
        while (to > clip->length) {
            FireEvents(*clip, from, clip->length, false);
            to -= clip->length;
            from = 0.f;
            FireEvents(*clip, 0.f, 0.f, true);
        }
        FireEvents(*clip, from, to, false);
        time_ = to;
        Apply(*clip, time_);
        return;
    }
    // Events later than an explicitly shorter length are never reached.
    to = std::min(to, clip->length);
    FireEvents(*clip, from, to, false);
    time_ = to;
    // An event handler may have started another clip.
    if (current_ != name || !playing_) return;
    Apply(*clip, time_);
    if (time_ >= clip->length) {
        // Cleared before the callback, so a Play made from onClipEnd stays in force.
        playing_ = false;
        onClipEnd(name);
    }
}

namespace {
// A track's values at one time; no property reads more than four, so a frame of a playing
// clip allocates nothing.
struct Sampled {
    std::array<float, 4> values{};
    size_t size = 0;
};

// Values past the fourth are cut off to fit the fixed array.
Sampled Copy(const std::vector<float>& values) {
    Sampled out;
    out.size = std::min(values.size(), out.values.size());
    std::copy_n(values.begin(), out.size, out.values.begin());
    return out;
}

// Needs at least one key, which ParseClips ensures for clips it reads. Times outside the keys hold
// the first or last key's values.
Sampled Sample(const ClipTrack& track, float t, bool stepped) {
    const auto& keys = track.keys;
    if (t <= keys.front().time) return Copy(keys.front().values);
    if (t >= keys.back().time) return Copy(keys.back().values);
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        const ClipKey& a = keys[i - 1];
        const ClipKey& b = keys[i];
        // Stepped tracks keep the earlier key until the next one's time is reached, so an on/off
        // value is never blended.
        if (stepped) return Copy(t >= b.time ? b.values : a.values);
        // Keys at 1 and 3 with values 10 and 20 give u = 0.25 and 12.5 at t = 1.5. A value the
        // later key lacks stays at the earlier key's.
        float span = b.time - a.time;
        float u = span > 0 ? (t - a.time) / span : 1.f;
        Sampled v = Copy(a.values);
        for (size_t k = 0; k < v.size; ++k)
            v.values[k] =
                a.values[k] + ((k < b.values.size() ? b.values[k] : a.values[k]) - a.values[k]) * u;
        return v;
    }
    return Copy(keys.back().values);
}

// Callers pass the target's present value as fallback, so a key with fewer numbers leaves the
// remaining components alone.
float At(const Sampled& v, size_t i, float fallback) {
    return i < v.size ? v.values[i] : fallback;
}
}  // namespace

void ClipPlayer::Apply(const AnimationClip& clip, float t) {
    for (const ClipTrack& track : clip.tracks) {
        // Paths are resolved on each call from the owner, and a track whose object is not found is
        // skipped.
        GameObject* target = track.path.empty() ? &Owner() : Owner().Find(track.path);
        if (!target) continue;
        bool stepped = track.property == "active";
        const Sampled v = Sample(track, t, stepped);
        if (track.property == "position") {
            Vec3 p = target->LocalPosition();
            target->SetLocalPosition({At(v, 0, p.x), At(v, 1, p.y), At(v, 2, p.z)});
        } else if (track.property == "scale") {
            Vec3 s = target->LocalScale();
            // One number scales x and y alike: [2] gives 2 and 2. The z scale is kept.
            target->SetLocalScale({At(v, 0, s.x), At(v, 1, At(v, 0, s.y)), s.z});
        } else if (track.property == "rotation") {
            target->SetLocalRotation(At(v, 0, target->LocalRotation()));
        } else if (track.property == "alpha") {
            if (Widget* w = target->GetComponent<Widget>())
                w->color.a = At(v, 0, w->color.a);
            else if (Panel* panel = target->GetComponent<Panel>())
                panel->alpha = At(v, 0, panel->alpha);
        } else if (track.property == "color") {
            if (Widget* w = target->GetComponent<Widget>())
                w->color = {At(v, 0, w->color.r), At(v, 1, w->color.g), At(v, 2, w->color.b),
                            At(v, 3, w->color.a)};
        } else if (track.property == "active") {
            bool on = At(v, 0, 1.f) >= 0.5f;
            // SetActive is called only on a real change, not on every frame of the track.
            if (target->ActiveSelf() != on) target->SetActive(on);
        }
    }
}

void ClipPlayer::Awake() {
    if (!clipsPath.empty()) LoadClips(clipsPath);
}

void ClipPlayer::Start() {
    if (!playOnStart.empty()) Play(playOnStart);
}

void ClipPlayer::OnEnable() {
    if (!playOnEnable.empty()) Play(playOnEnable);
}

// Only a player that restarts on enable is stopped here; otherwise playing_ survives the disable.
void ClipPlayer::OnDisable() {
    if (!playOnEnable.empty()) Stop();
}

void ClipPlayer::Update() {
    Advance(Time::DeltaTime());
}

void ClipPlayer::DescribeProperties(PropertyTable& t) {
    // This property is the resource path of a clip file, not the clips themselves.
    t.Value("clips", &ClipPlayer::clipsPath);
    t.Value("playOnStart", &ClipPlayer::playOnStart);
    t.Value("playOnEnable", &ClipPlayer::playOnEnable);
    t.Value("speed", &ClipPlayer::speed);
}

ClipPlayer* StateGraph::Player() const {
    return GetComponent<ClipPlayer>();
}

// The state changes even without a player or a clip for it; in the latter case the previous clip
// simply goes on.
void StateGraph::ChangeState(const std::string& state) {
    current_ = state;
    ClipPlayer* p = Player();
    if (!p) return;
    for (const auto& [name, clip] : states)
        if (name == state) p->Play(clip);
}

void StateGraph::ResetTrigger(const std::string& name) {
    std::erase(triggers_, name);
}

bool StateGraph::HasTrigger(const std::string& name) const {
    return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

float StateGraph::NormalizedTime() const {
    ClipPlayer* p = Player();
    return p ? p->NormalizedTime() : 0.f;
}

void StateGraph::ForceNormalizedTime(float t) {
    if (ClipPlayer* p = Player()) p->SetNormalizedTime(t);
}

void StateGraph::Start() {
    // States read from JSON come in key order, not file order: with "idle" and "appear" and no
    // initialState, "appear" is first.
    std::string first =
        initialState.empty() && !states.empty() ? states.front().first : initialState;
    if (!first.empty()) ChangeState(first);
}

// Takes at most one transition per call, the first in list order that fires, so that order is the
// priority.
void StateGraph::LateUpdate() {
    ClipPlayer* p = Player();
    // True for any player that is not playing, including one that was stopped or never started.
    bool ended = p && !p->IsPlaying();
    for (const GraphTransition& t : transitions) {
        if (!t.from.empty() && t.from != "*" && t.from != current_) continue;
        // A from-anywhere transition into the present state would restart its clip again and
        // again. Naming the state in from still allows a deliberate restart.
        if (t.to == current_ && (t.from.empty() || t.from == "*")) continue;
        bool fire = false;
        // A trigger decides alone: whenBool and onEnd are not looked at when one is named. Firing
        // uses up one queued entry.
        if (!t.trigger.empty()) {
            auto it = std::find(triggers_.begin(), triggers_.end(), t.trigger);
            if (it != triggers_.end()) {
                triggers_.erase(it);
                fire = true;
            }
        } else if (t.whenBool) {
            // With onEnd also set, both must hold: the bool matches and the clip has ended.
            fire = boolValue_ == *t.whenBool && (!t.onEnd || ended);
        } else if (t.onEnd) {
            fire = ended;
        }
        if (fire) {
            ChangeState(t.to);
            break;
        }
    }
    // Triggers nobody used this frame do not linger into later states, unless held.
    if (!holdTriggers) triggers_.clear();
}

void StateGraph::DescribeProperties(PropertyTable& t) {
    t.Value("initialState", &StateGraph::initialState);
    t.Value("holdTriggers", &StateGraph::holdTriggers);
    t.Value("states", &StateGraph::states,
            [](const nlohmann::json& s, auto& out) -> std::optional<std::string> {
                if (!s.is_object()) return "expected {\"state\": \"clip\", ...}";
                // Cleared only after the type check, so a rejected value leaves the old states in
                // place. Entries whose clip is not a string are skipped.
                out.clear();
                for (auto it = s.begin(); it != s.end(); ++it)
                    if (it->is_string()) out.emplace_back(it.key(), it->get<std::string>());
                return std::nullopt;
            });
    t.Value("transitions", &StateGraph::transitions,
            [](const nlohmann::json& ts,
               std::vector<GraphTransition>& out) -> std::optional<std::string> {
                if (!ts.is_array()) return "expected a list of transitions";
                out.clear();
                for (const auto& tr : ts) {
                    if (!tr.is_object()) continue;
                    GraphTransition g;
                    g.from = tr.value("from", std::string());
                    g.to = tr.value("to", std::string());
                    g.trigger = tr.value("trigger", std::string());
                    // whenBool stays unset when "bool" is absent, which differs from false: false
                    // waits for the bool to be false, unset ignores it.
                    if (tr.contains("bool") && tr["bool"].is_boolean())
                        g.whenBool = tr["bool"].get<bool>();
                    g.onEnd = tr.value("onEnd", false);
                    out.push_back(std::move(g));
                }
                return std::nullopt;
            });
}

}  // namespace eng::ui
