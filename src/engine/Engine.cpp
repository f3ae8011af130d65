/*
 * Runs the frame loop and takes components through their life: waking, starting, updating,
 * disabling, destroying. Hooks may create, destroy or deactivate objects while a loop is under
 * way, so loops here go by index or over Refs and look again at the state before a call. Destroyed
 * objects and components are marked dead at once, but their memory waits in a graveyard until no
 * hook is running. The flags on a component (awoken_, enabledCalled_, startQueued_, started_) keep
 * its hooks paired and in order.
 */
#include "engine/Engine.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Device.h"
#include "engine/EngineState.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace eng {

namespace {
// Never destroyed. A normal end tears the objects down with Reset; a process ended by exit()
// (a lost display ends it so) leaves them as they are, since their destructors would run
// against the statics that the exit handlers have already ended.
std::unique_ptr<Engine>& Instance() {
    static auto* instance = new std::unique_ptr<Engine>;
    return *instance;
}
}  // namespace

Engine& Engine::Get() {
    auto& instance = Instance();
    if (!instance) instance.reset(new Engine());
    return *instance;
}

Engine::Engine() : state_(std::make_unique<EngineState>()) {
    state_->startMonotonicMillis = Device().MonotonicMillis();
    // The state is passed in, not fetched with State(): Instance() is still empty while this
    // constructor runs, so Get() would start building another Engine.
    internal::SeedRandom(*state_, Random::kDefaultSeed);
}

Engine::~Engine() = default;

void Engine::Reset() {
    auto& instance = Instance();
    if (instance) {
        EngineState& s = instance->State();
        // Tear down as a single-mode load would, persistent objects included.
        s.input.keyboard.reset();
        // The roots are copied into Refs first, because destroying a root takes it out of the list
        // being read, and its hooks may destroy other roots before their turn.
        std::vector<Ref<GameObject>> roots;
        if (s.persistent)
            for (GameObject* r : s.persistent->Roots()) roots.emplace_back(r);
        for (auto& scene : s.scenes)
            for (GameObject* r : scene->Roots()) roots.emplace_back(r);
        for (auto& r : roots)
            if (r) internal::DestroyObjectNow(r.Get());
        for (auto& e : s.routines) e->routine = Routine();
        s.routines.clear();
        s.hookDepth = 0;
        internal::FreeGraveyard();
        // Objects made outside any scene's roots (none should exist) go with the map.
    }
    // Done in two steps so that the old engine is gone before the new one is constructed;
    // reset(new Engine()) alone would construct the new one first.
    instance.reset();
    instance.reset(new Engine());
}

namespace internal {

EngineState& State() {
    return Engine::Get().State();
}

void LogHookException(Component* component, const char* hookName, const char* what) {
    std::string type = component ? component->TypeName() : std::string("?");
    std::string object =
        component && component->gameObject() ? component->gameObject()->Name() : "";
    Log::Error(fmt::format("Exception in {}.{} (object \"{}\"): {}", type, hookName, object, what));
}

namespace {
// Index loops: a visitor may add children while the walk goes on.
bool Walk(GameObject* o, const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    if (!o->IsAlive()) return false;
    // This leaves out the whole subtree, so a child whose own flag is active is not visited below
    // an inactive parent.
    if (!includeInactive && !o->ActiveSelf()) return false;
    // True from the visitor ends the entire walk, through the remaining scenes as well.
    if (visit(o)) return true;
    for (size_t i = 0; i < o->Children().size(); ++i)
        if (Walk(o->Children()[i], visit, includeInactive)) return true;
    return false;
}

bool WalkScene(Scene* scene, const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    if (!scene) return false;
    for (size_t i = 0; i < scene->Roots().size(); ++i)
        if (Walk(scene->Roots()[i], visit, includeInactive)) return true;
    return false;
}
}  // namespace

void VisitObjects(const std::function<bool(GameObject*)>& visit, bool includeInactive) {
    EngineState& s = State();
    // Persistent objects come before those of the loaded scenes, which also puts their Update and
    // LateUpdate first.
    if (WalkScene(s.persistent.get(), visit, includeInactive)) return;
    for (size_t i = 0; i < s.scenes.size(); ++i)
        if (WalkScene(s.scenes[i].get(), visit, includeInactive)) return;
}

void Access::QueueStart(Component* c) {
    // startQueued_ keeps a component that is disabled and enabled again before its Start from
    // being queued twice. StepLogic clears it on taking the entry.
    if (c->started_ || c->startQueued_) return;
    c->startQueued_ = true;
    State().startQueue.emplace_back(c);
}

void Access::Activate(GameObject* object) {
    // Pre-order: a parent's components wake before its children's.
    if (!object->IsAlive() || !object->ActiveInHierarchy()) return;
    // Awake and OnEnable may add components, so the size is read anew on each turn and c points at
    // the component, not at its slot in the vector.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (!c->IsAlive() || c->destroyQueued_) continue;
        if (!c->awoken_) {
            c->awoken_ = true;
            Call(c, "Awake", [c] { c->Awake(); });
        }
        // Everything is tested again because Awake may have destroyed or disabled the component or
        // switched the object off. The flag is set before the call, so an Activate nested in
        // OnEnable does not send it twice.
        if (c->IsAlive() && c->enabled_ && !c->enabledCalled_ && object->ActiveInHierarchy()) {
            c->enabledCalled_ = true;
            Call(c, "OnEnable", [c] { c->OnEnable(); });
            QueueStart(c);
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i];
        if (child->activeSelf_) Activate(child);
    }
}

// Unlike Activate, this does not ask for ActiveInHierarchy, so it still works once the object's
// own active flag has been cleared.
void Access::Deactivate(GameObject* object) {
    if (!object->IsAlive()) return;
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (!c->IsAlive()) continue;
        StopRoutinesOf(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Call(c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    for (size_t i = 0; i < object->children_.size(); ++i) {
        GameObject* child = object->children_[i];
        if (child->activeSelf_) Deactivate(child);
    }
}

namespace {
void CollectSubtree(GameObject* o, std::vector<GameObject*>& out) {
    out.push_back(o);
    for (GameObject* c : o->Children()) CollectSubtree(c, out);
}

void Unlink(GameObject* o) {
    if (GameObject* p = o->Parent()) {
        auto& siblings = Access::Children(*p);
        siblings.erase(std::remove(siblings.begin(), siblings.end(), o), siblings.end());
    } else if (Scene* scene = o->GetScene()) {
        auto& roots = Access::Roots(*scene);
        roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
    }
}
}  // namespace

// Goes over the subtree in passes: OnDisable throughout, then OnDestroy throughout, and only then
// unlinking and marking dead. An OnDestroy hook can therefore still reach its parent and children,
// unless another hook has destroyed them.
void Access::DestroyObjectNow(GameObject* object) {
    EngineState& s = State();
    if (!object || !object->IsAlive()) return;
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
    for (GameObject* o : subtree) o->destroyQueued_ = true;
    // OnDisable for what was enabled, then OnDestroy for what woke; hooks may destroy more.
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            // Activate and the start queue pass over a component with this flag, so a hook cannot
            // get it woken or started in the middle of its destruction.
            c->destroyQueued_ = true;
            StopRoutinesOf(c);
            if (c->enabledCalled_) {
                // Cleared before the call, so that a Deactivate or destruction nested in OnDisable
                // does not send it again.
                c->enabledCalled_ = false;
                Call(c, "OnDisable", [c] { c->OnDisable(); });
            }
        }
    }
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && c->IsAlive()) {
                c->awoken_ = false;
                Call(c, "OnDestroy", [c] { c->OnDestroy(); });
                StopRoutinesOf(c);  // one started from OnDestroy
            }
        }
    }
    if (!object->IsAlive()) return;  // a hook destroyed it already
    // Only the top of the subtree is unlinked; the links inside it go together with the objects.
    Unlink(object);
    for (auto& r : refs) {
        GameObject* o = r.Get();
        if (!o) continue;
        for (auto& c : o->components_) c->MarkDead();
        o->MarkDead();
    }
    for (GameObject* o : subtree) {
        const size_t slot = o->slot_;
        // An object that a hook destroyed earlier has already left the list, and its old slot may
        // be past the end or hold another object.
        if (slot >= s.objects.size() || s.objects[slot].get() != o) continue;
        s.graveyardObjects.push_back(std::move(s.objects[slot]));
        // The last object fills the gap: with 5 objects and slot 1, the one at 4 moves to 1 and
        // its slot_ is updated. If the slot is itself the last, its pointer has just been moved
        // out and is null, so there is nothing to move or update.
        if (slot + 1 != s.objects.size()) {
            s.objects[slot] = std::move(s.objects.back());
            s.objects[slot]->slot_ = slot;
        }
        s.objects.pop_back();
    }
    // Within a hook the object may still have a method on the call stack, so freeing waits until
    // the hooks are done.
    if (s.hookDepth == 0) FreeGraveyard();
}

// The same sequence as DestroyObjectNow for a single component, whose object lives on.
void Access::DestroyComponentNow(Component* c) {
    EngineState& s = State();
    if (!c || !c->IsAlive()) return;
    c->destroyQueued_ = true;
    StopRoutinesOf(c);
    if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        Call(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awoken_ && c->IsAlive()) {
        c->awoken_ = false;
        Call(c, "OnDestroy", [c] { c->OnDestroy(); });
        StopRoutinesOf(c);
    }
    // OnDisable or OnDestroy may have destroyed the component, or its whole object, by a nested
    // call.
    if (!c->IsAlive()) return;
    GameObject* owner = c->gameObject();
    c->MarkDead();
    auto& list = owner->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == c) {
            s.graveyardComponents.push_back(std::move(*it));
            list.erase(it);
            break;
        }
    }
    if (s.hookDepth == 0) FreeGraveyard();
}

void FreeGraveyard() {
    EngineState& s = State();
    // Freeing runs destructors, which may not touch the engine, so swap first.
    auto objects = std::move(s.graveyardObjects);
    auto components = std::move(s.graveyardComponents);
    s.graveyardObjects.clear();
    s.graveyardComponents.clear();
    components.clear();
    // Children before parents is not needed: hierarchy links are plain pointers.
    objects.clear();
}

std::unique_ptr<Scene> Access::NewScene(std::string name, bool persistent) {
    EngineState& s = State();
    auto scene = std::make_unique<Scene>();
    // The persistent scene takes no number from the counter.
    scene->handle_ = persistent ? -1 : s.nextSceneHandle++;
    scene->name_ = std::move(name);
    scene->persistent_ = persistent;
    return scene;
}

Scene* EnsureActiveScene() {
    EngineState& s = State();
    if (!s.active) {
        auto scene = Access::NewScene("Untitled", false);
        s.active = scene.get();
        s.scenes.push_back(std::move(scene));
    }
    return s.active;
}

}  // namespace internal

namespace {
// Deferred destruction; hooks run here may queue more.
void DestroyQueued() {
    EngineState& s = internal::State();
    // Hooks that queue more destruction get another round at once. The bound of 64 rounds keeps
    // hooks that go on queueing from hanging the frame; what is left stays queued for the next
    // call.
    for (int guard = 0; guard < 64 && (!s.destroyComponents.empty() || !s.destroyObjects.empty());
         ++guard) {
        auto components = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& c : components)
            if (c) internal::DestroyComponentNow(c.Get());
        auto objects = std::move(s.destroyObjects);
        s.destroyObjects.clear();
        for (auto& o : objects)
            if (o) internal::DestroyObjectNow(o.Get());
    }
}
}  // namespace

void Engine::StepLogic() {
    EngineState& s = *state_;
    s.inFrame = true;
    ++s.frame;
    s.unscaledDeltaTime = static_cast<float>(kStepSeconds);
    // At timeScale 0.5 deltaTime is about 0.0167 while unscaledDeltaTime stays at 0.0333. At 0
    // game time stands still, but the hooks below still run.
    s.deltaTime = static_cast<float>(kStepSeconds * s.timeScale);
    s.time += kStepSeconds * s.timeScale;
    s.unscaledTime += kStepSeconds;

    for (size_t i = 0; i < s.frameStartHooks.size(); ++i) {
        auto hook = s.frameStartHooks[i].hook;  // a hook may remove itself
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in a frame-start hook: {}", e.what()));
        }
    }

    internal::BeginInputFrame(s.frame);

    // Start of components that became enabled since; those made during Start wait no longer.
    for (int guard = 0; guard < 64 && !s.startQueue.empty(); ++guard) {
        // Start may enable further components, which append to s.startQueue, so each round works
        // on a list of its own. After 64 rounds the rest waits for the next frame.
        auto queue = std::move(s.startQueue);
        s.startQueue.clear();
        for (auto& ref : queue) {
            Component* c = ref.Get();
            if (!c) continue;
            c->startQueued_ = false;
            // A component disabled before its turn drops out here with startQueued_ already
            // cleared, so enabling it later can queue it again.
            if (c->started_ || !c->IsActiveAndEnabled() || c->destroyQueued_) continue;
            c->started_ = true;
            internal::Call(c, "Start", [c] { c->Start(); });
        }
    }

    // Takes a snapshot of the started, enabled components as Refs, so that hooks may change the
    // hierarchy while the list is worked through. A component made during Update has not started
    // yet and is left out until a later frame.
    auto collect = [&s] {
        s.scratch.clear();
        internal::VisitObjects(
            [&s](GameObject* o) {
                for (auto& c : o->components_)
                    if (c->started_ && c->enabled_ && c->IsAlive()) s.scratch.emplace_back(c.get());
                return false;
            },
            false);
    };

    collect();
    for (size_t i = 0; i < s.scratch.size(); ++i) {
        Component* c = s.scratch[i].Get();
        if (c && c->IsActiveAndEnabled()) internal::Call(c, "Update", [c] { c->Update(); });
    }

    // Routines, in the order they were started; those started now already ran to a wait.
    s.inRoutinePass = true;
    // Routines appended during this pass lie beyond count and wait for the next frame. The second
    // test in the loop covers a list that has become shorter.
    const size_t count = s.routines.size();
    for (size_t i = 0; i < count && i < s.routines.size(); ++i) {
        RoutineEntry* e = s.routines[i].get();
        if (e->stopped) continue;
        // hostRef is tested first, since host is a raw pointer to a component that may be gone. An
        // inactive object ends its routines for good; a host that is merely disabled does not.
        if (!e->hostRef || !e->host->gameObject()->ActiveInHierarchy()) {
            e->stopped = true;
            e->routine = Routine();
            continue;
        }
        bool ready = false;
        try {
            // A wait condition that throws ends its own routine, and the others carry on.
            ready = e->routine.IsReady();
        } catch (const std::exception& ex) {
            internal::LogHookException(e->host, "routine", ex.what());
            e->stopped = true;
        }
        if (!ready || e->stopped) {
            if (e->stopped) e->routine = Routine();
            continue;
        }
        internal::ResumeRoutine(*e);
    }
    s.inRoutinePass = false;
    // Stopped entries are dropped after the loop, as erasing inside it would shift the entries
    // still to come.
    std::erase_if(s.routines, [](const std::unique_ptr<RoutineEntry>& e) { return e->stopped; });

    // Collected again because Update and the routines may have switched on objects whose
    // components started in earlier frames; these get LateUpdate too.
    collect();
    for (size_t i = 0; i < s.scratch.size(); ++i) {
        Component* c = s.scratch[i].Get();
        if (c && c->IsActiveAndEnabled()) internal::Call(c, "LateUpdate", [c] { c->LateUpdate(); });
    }
    s.scratch.clear();

    // Runs before the pending loads, so that Awake in a new scene does not find objects destroyed
    // during this frame.
    DestroyQueued();
    internal::ApplyPendingLoads();
    // A copy that a fresh scene brought along and that removed itself in Awake goes now,
    // before it ever starts.
    DestroyQueued();
    internal::FreeGraveyard();
    s.inFrame = false;
}

void Engine::Draw() {
    EngineState& s = *state_;
    for (size_t i = 0; i < s.drawers.size(); ++i) {
        // A copy, so that a drawer removing itself does not destroy the function it is running in.
        auto drawer = s.drawers[i].hook;
        try {
            drawer();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Exception in a drawer: {}", e.what()));
        }
    }
}

void Engine::Step(int frames) {
    // A quit requested during a frame still lets that frame finish and be drawn.
    for (int i = 0; i < frames && !state_->quit; ++i) {
        StepLogic();
        Draw();
    }
}

int Engine::Advance(double realSeconds, int maxSteps, int speed) {
    EngineState& s = *state_;
    // A tape's touches are counted in frames already; only a held live touch slows down.
    if (internal::LiveTouchDownOrComing()) speed = 1;
    if (realSeconds > 0) s.accumulator += realSeconds * speed;
    int steps = 0;
    // The 1e-9 allows for rounding: elapsed times meant to add up to 1/30 may fall a hair short
    // and would otherwise put the step off to the next call.
    while (s.accumulator + 1e-9 >= kStepSeconds && steps < maxSteps && !s.quit) {
        s.accumulator -= kStepSeconds;
        StepLogic();
        ++steps;
    }
    // Too far behind: drop the backlog instead of running ever longer frames.
    if (s.accumulator >= kStepSeconds) s.accumulator = 0;
    return steps;
}

namespace {
int AddHook(EngineState& s, std::vector<HookEntry>& list, Engine::Hook hook, int order) {
    // Drawers and frame-start hooks share one counter, so an id from one list matches nothing in
    // the other, and removing an unknown id does nothing.
    int id = s.nextHookId++;
    // upper_bound lands behind equal orders: adding order 0 to 0, 0, 5 inserts at index 2, which
    // keeps ties in the order added.
    auto pos = std::upper_bound(list.begin(), list.end(), order,
                                [](int o, const HookEntry& e) { return o < e.order; });
    list.insert(pos, HookEntry{id, order, std::move(hook)});
    return id;
}
void RemoveHook(std::vector<HookEntry>& list, int id) {
    std::erase_if(list, [id](const HookEntry& e) { return e.id == id; });
}
}  // namespace

int Engine::AddDrawer(Hook drawer, int order) {
    return AddHook(*state_, state_->drawers, std::move(drawer), order);
}
void Engine::RemoveDrawer(int id) {
    RemoveHook(state_->drawers, id);
}
int Engine::AddFrameStartHook(Hook hook) {
    return AddHook(*state_, state_->frameStartHooks, std::move(hook), 0);
}
void Engine::RemoveFrameStartHook(int id) {
    RemoveHook(state_->frameStartHooks, id);
}

void Engine::SetApplicationPaused(bool paused) {
    EngineState& s = *state_;
    if (s.paused == paused) return;
    // Set before the hooks run, so that they read the new value from ApplicationPaused and a
    // nested call with the same value returns at once.
    s.paused = paused;
    std::vector<Ref<Component>> targets;
    internal::VisitObjects(
        [&](GameObject* o) {
            for (auto& c : o->components_)
                if (c->awoken_ && c->IsAlive()) targets.emplace_back(c.get());
            return false;
        },
        false);
    for (auto& r : targets)
        if (Component* c = r.Get())
            internal::Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
}

bool Engine::ApplicationPaused() const {
    return state_->paused;
}
void Engine::RequestQuit() {
    // Only a flag: Step and Advance read it before starting another logic frame.
    state_->quit = true;
}
bool Engine::QuitRequested() const {
    return state_->quit;
}
bool Engine::InFrame() const {
    return state_->inFrame;
}

}  // namespace eng
