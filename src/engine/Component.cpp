/*
 * Keeps a component's enabled state in step with its hooks and runs the routines it hosts.
 * Routines live in one engine-wide list, each entry tied to its host, and starting, stopping and
 * resuming all work on that list. Stopping only marks an entry and drops its coroutine; the entry
 * itself is not erased here.
 */
#include "engine/Component.h"

#include <fmt/format.h>

#include "engine/ComponentRegistry.h"
#include "engine/EngineState.h"
#include "engine/Log.h"

namespace eng {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || !IsAlive()) return;
    enabled_ = enabled;
    // The new value is already stored at this point, so a component that is not awake, is inactive
    // or is queued for destruction changes its flag without any hook running.
    if (!owner_ || !awoken_ || destroyQueued_ || !owner_->ActiveInHierarchy()) return;
    if (enabled && !enabledCalled_) {
        // Set before the hook, so a SetEnabled(false) made inside OnEnable finds it true and still
        // sends the matching OnDisable.
        enabledCalled_ = true;
        internal::Call(this, "OnEnable", [this] { OnEnable(); });
        internal::QueueStart(this);
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        internal::Call(this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return IsAlive() && enabled_ && owner_ && owner_->ActiveInHierarchy();
}

std::string Component::TypeName() const {
    std::string name = ComponentRegistry::NameOf(*this);
    return name.empty() ? DemangledName(typeid(*this)) : name;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) return 0;
    // enabled_ is not tested: a disabled component on an active object may start routines. A
    // refusal returns 0, as an invalid routine does.
    if (!IsAlive() || !owner_ || !owner_->ActiveInHierarchy() || destroyQueued_) {
        Log::Warning(fmt::format("{}: a routine cannot start while its object \"{}\" is inactive",
                                 TypeName(), owner_ ? owner_->Name() : ""));
        return 0;
    }
    EngineState& s = internal::State();
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = s.nextRoutineId++;
    entry->host = this;
    entry->hostRef = Ref<Component>(this);
    entry->routine = std::move(routine);
    RoutineEntry* e = entry.get();
    RoutineId id = e->id;
    s.routines.push_back(std::move(entry));
    // Runs at once up to its first wait, as the game's routines expect.
    // The entry may be stopped from inside; it stays in the list (erased only after a
    // routine pass), so e stays valid.
    internal::ResumeRoutine(*e);
    return id;
}

// Ids come from one counter shared by the whole engine, so the id alone picks the entry and the
// host is not compared.
void Component::StopRoutine(RoutineId id) {
    for (auto& e : internal::State().routines) {
        if (e->id != id || e->stopped) continue;
        e->stopped = true;
        // A routine that stops itself is still executing its own frame here; ResumeRoutine drops
        // it once control has come back.
        if (!e->running) e->routine = Routine();
    }
}

void Component::StopAllRoutines() {
    internal::StopRoutinesOf(this);
}

// False for a routine that finished, threw or was stopped, and equally for an id no longer in the
// list.
bool Component::IsRoutineRunning(RoutineId id) const {
    for (auto& e : internal::State().routines)
        if (e->id == id) return !e->stopped;
    return false;
}

namespace internal {
void StopRoutinesOf(Component* component) {
    EngineState& s = State();
    for (auto& e : s.routines) {
        if (e->host != component || e->stopped) continue;
        e->stopped = true;
        // A routine cannot be freed while it is the one running; the pass frees it.
        if (!e->running) e->routine = Routine();
    }
}

void ResumeRoutine(RoutineEntry& e) {
    EngineState& s = State();
    e.running = true;
    // Stays false if Resume throws, so a routine that failed is ended below and not resumed again.
    // Both handlers let control go on, which brings hookDepth and running back to their former
    // state after an exception too.
    bool alive = false;
    ++s.hookDepth;
    try {
        alive = e.routine.Resume();
    } catch (const std::exception& ex) {
        LogHookException(e.host, "routine", ex.what());
    } catch (...) {
        LogHookException(e.host, "routine", "unknown exception");
    }
    --s.hookDepth;
    e.running = false;
    if (!alive || e.stopped) {
        e.stopped = true;
        e.routine = Routine();
    }
}
}  // namespace internal

}  // namespace eng
