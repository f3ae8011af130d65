/*
 * Keeps a table of scene definitions and turns load and unload requests into changes of the loaded
 * scenes. Requests are only queued in the engine state; ApplyPendingLoads later takes the whole
 * queue and runs it in order through LoadOne. A queued load carries its own copy of the
 * definition, so changing the registry afterwards does not affect it. LoadOne makes the new scene
 * active before its layout and build code run, and teardown for a single-mode load comes before
 * either.
 */
#include "engine/Scenes.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/EngineState.h"
#include "engine/Layout.h"
#include "engine/Log.h"

namespace eng {

namespace {
std::map<std::string, SceneDefinition, std::less<>>& Registry() {
    // Built on first use, so it is ready even for a registration made during static
    // initialisation. std::less<> lets find take a string_view without building a string.
    static std::map<std::string, SceneDefinition, std::less<>> registry;
    return registry;
}

#ifdef QEL_DEBUG_TOOLS
constexpr bool kDebugTools = true;
#else
constexpr bool kDebugTools = false;
#endif
}  // namespace

// Looks the component up by type name at each call and gives the first live match; a scene whose
// layout set no root gives null.
Component* Scene::RootComponent() const {
    if (!rootObject_ || !rootObject_->IsAlive()) return nullptr;
    for (const auto& c : rootObject_->Components())
        if (c->IsAlive() && c->TypeName() == rootType_) return c.get();
    return nullptr;
}

void Scenes::Register(std::string name, SceneDefinition definition) {
    // Dropped without a message; a later Load of the name then logs that it is not registered.
    if (definition.debugOnly && !kDebugTools) return;
    Registry()[std::move(name)] = std::move(definition);
}

void Scenes::Unregister(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) Registry().erase(it);
}

bool Scenes::IsRegistered(std::string_view name) {
    return Registry().find(name) != Registry().end();
}

std::vector<std::string> Scenes::RegisteredNames() {
    std::vector<std::string> names;
    for (auto& [name, def] : Registry()) names.push_back(name);
    return names;
}

void Scenes::ClearRegistry() {
    Registry().clear();
}

bool Scenes::Load(std::string_view name, LoadSceneMode mode, SceneArgs args) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error(fmt::format("Scene '{}' is not registered and cannot be loaded", name));
        return false;
    }
    LoadDefinition(std::string(name), it->second, mode, std::move(args));
    return true;
}

void Scenes::LoadDefinition(std::string name, SceneDefinition definition, LoadSceneMode mode,
                            SceneArgs args) {
    PendingLoad load;
    load.args = std::move(args);
    load.name = std::move(name);
    load.definition = std::move(definition);
    load.mode = mode;
    internal::State().pendingLoads.push_back(std::move(load));
}

void Scenes::ReloadActive() {
    Scene* active = Active();
    if (!active) return;
    // Uses the definition stored in the scene, so a scene that was never registered can be
    // reloaded too. Single mode means additively loaded scenes are torn down with it.
    LoadDefinition(active->Name(), active->definition_, LoadSceneMode::Single, active->args_);
}

void Scenes::Unload(std::string_view name) {
    PendingLoad load;
    load.kind = PendingLoad::Kind::Unload;
    // The name is not checked here; if no such scene is loaded when the entry runs, it is ignored.
    load.name = std::string(name);
    internal::State().pendingLoads.push_back(std::move(load));
}

bool Scenes::IsLoadPending() {
    // ApplyPendingLoads empties the queue before it runs the entries, so during a load this is
    // true only if something has queued another.
    return !internal::State().pendingLoads.empty();
}

Scene* Scenes::Active() {
    return internal::State().active;
}

const std::string& Scenes::ActiveName() {
    static const std::string none;
    Scene* s = Active();
    return s ? s->Name() : none;
}

Scene* Scenes::Find(std::string_view name) {
    // Names need not be unique among loaded scenes: the earliest loaded match wins, and so it is
    // also the one Unload removes.
    for (auto& s : internal::State().scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> Scenes::Loaded() {
    std::vector<Scene*> out;
    for (auto& s : internal::State().scenes) out.push_back(s.get());
    return out;
}

Scene* Scenes::Persistent() {
    return internal::State().persistent.get();
}

namespace internal {

namespace {
void DestroySceneObjects(Scene* scene) {
    // Works on a copy, so the loop stays valid if destroying one object changes the scene's root
    // list; the check skips references that have become empty meanwhile.
    std::vector<Ref<GameObject>> roots(scene->Roots().begin(), scene->Roots().end());
    for (auto& r : roots)
        if (r) DestroyObjectNow(r.Get());
}

void RemoveScene(EngineState& s, Scene* scene) {
    // Cleared before the erase below frees the scene, so active never points at a deleted one.
    if (s.active == scene) s.active = nullptr;
    std::erase_if(s.scenes, [scene](const std::unique_ptr<Scene>& p) { return p.get() == scene; });
}

// The screen just torn down freed its pictures and objects, but the allocator keeps the
// pages they were in for later requests: the process would stay at the size of its largest
// screen so far. Given back here, the next screen starts from what is really in use.
void ReturnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void LoadOne(EngineState& s, PendingLoad& load) {
    if (load.kind == PendingLoad::Kind::Unload) {
        Scene* scene = Scenes::Find(load.name);
        if (!scene) return;
        DestroySceneObjects(scene);
        RemoveScene(s, scene);
        // Only when the active scene was the one removed: the oldest scene still loaded takes
        // over.
        if (!s.active && !s.scenes.empty()) s.active = s.scenes.front().get();
        Log::Info(fmt::format("Scene unloaded: {}", load.name));
        return;
    }
    if (load.mode == LoadSceneMode::Single) {
        // Objects made by teardown hooks land in a fresh scene, torn down next round.
        for (int round = 0; round < 8 && !s.scenes.empty(); ++round) {
            // Moved out first, so teardown hooks see no loaded or active scene, while old keeps
            // the Scene objects alive until their contents are destroyed. The limit of eight
            // rounds stops hooks that keep creating objects from looping forever.
            auto old = std::move(s.scenes);
            s.scenes.clear();
            s.active = nullptr;
            for (auto& scene : old) DestroySceneObjects(scene.get());
        }
        ReturnFreedMemory();
    }
    auto fresh = Access::NewScene(load.name, false);
    Scene* scene = fresh.get();
    Access::SetDefinition(*scene, load.definition);
    Access::SetArgs(*scene, std::move(load.args));
    s.scenes.push_back(std::move(fresh));
    Scene* previous = s.active;
    s.active = scene;
    if (!load.definition.layout.empty()) {
        LayoutResult result = Layouts::Instantiate(load.definition.layout);
        // A layout that fails is logged and the load goes on: the scene stays in the list, without
        // a root, and its build function still runs.
        if (!result.ok())
            Log::Error(fmt::format("Scene '{}' could not be built: {}", load.name, result.error));
        else
            Access::SetSceneRoot(*scene, result.rootObject, result.rootType);
    }
    if (load.definition.build) {
        try {
            load.definition.build();
        } catch (const std::exception& e) {
            Log::Error(fmt::format("Scene '{}' could not be built: {}", load.name, e.what()));
        }
    }
    // An additive scene is active only while it is being built, then the earlier one is restored.
    // If none was active, the new scene stays active.
    if (load.mode == LoadSceneMode::Additive && previous) s.active = previous;
    Log::Info(fmt::format("Scene loaded: {}{}", load.name,
                          load.mode == LoadSceneMode::Additive ? " (additive)" : ""));
}
}  // namespace

void ApplyPendingLoads() {
    EngineState& s = State();
    // A scene's Awake may queue another load; it runs at the next boundary, not now.
    auto loads = std::move(s.pendingLoads);
    // A moved-from container has unspecified contents, so it is emptied explicitly before loads
    // queue new entries.
    s.pendingLoads.clear();
    for (auto& load : loads) LoadOne(s, load);
}

}  // namespace internal

}  // namespace eng
