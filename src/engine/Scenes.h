// Scenes: registered by name (a layout plus the root component it names, or code that
// builds the objects), loaded in single or additive mode at the end of the frame. A
// single-mode load destroys every object not marked DontDestroyOnLoad.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/SceneArgs.h"

namespace eng {

namespace internal {
struct Access;
}
class Component;
class GameObject;

enum class LoadSceneMode { Single, Additive };

struct SceneDefinition {
    // Layout resource path under layouts/ ("Title" reads layouts/Title.json). Empty with build.
    std::string layout{};
    // Builds the objects in code (runs with the new scene active), for scenes with no layout.
    std::function<void()> build{};
    // Only registered in builds with the debug tools.
    bool debugOnly = false;
};

class Scene {
public:
    int Handle() const { return handle_; }
    const std::string& Name() const { return name_; }
    bool IsLoaded() const { return loaded_; }
    bool IsPersistent() const { return persistent_; }
    const std::vector<GameObject*>& Roots() const { return roots_; }
    // The component the layout names as the scene's root, or null.
    Component* RootComponent() const;
    // What the load that made it carried (empty when it carried nothing); set before any of
    // its objects wake, and kept when the scene is reloaded.
    const SceneArgs& Args() const { return args_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class Scenes;
    friend struct EngineState;
    friend struct internal::Access;
    int handle_ = 0;
    std::string name_;
    bool loaded_ = true;
    bool persistent_ = false;
    std::vector<GameObject*> roots_;
    GameObject* rootObject_ = nullptr;
    std::string rootType_;
    SceneDefinition definition_;  // what ReloadActive loads again
    SceneArgs args_;
};

class Scenes {
public:
    // Registering a name again replaces it. Debug-only scenes are ignored in builds without
    // the debug tools. The registry survives Engine::Reset.
    static void Register(std::string name, SceneDefinition definition);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // Sorted by name.
    static std::vector<std::string> RegisteredNames();
    static void ClearRegistry();

    // Queues a load for the end of the current frame; called between frames, it happens at
    // the end of the next one. False, and an error logged, when the name is not registered.
    static bool Load(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single,
                     SceneArgs args = {});
    // Queues a load of a definition that is not in the registry (the start-up fallback).
    static void LoadDefinition(std::string name, SceneDefinition definition,
                               LoadSceneMode mode = LoadSceneMode::Single, SceneArgs args = {});
    static void ReloadActive();
    // Queues the removal of an additively loaded scene and its objects.
    static void Unload(std::string_view name);
    static bool IsLoadPending();

    static Scene* Active();
    static const std::string& ActiveName();
    static Scene* Find(std::string_view name);
    // Loaded scenes in load order (the scene of DontDestroyOnLoad objects is not listed).
    static std::vector<Scene*> Loaded();
    // The root component of the active scene, typed.
    template <class T>
    static T* ActiveRoot() {
        Scene* s = Active();
        return s ? dynamic_cast<T*>(s->RootComponent()) : nullptr;
    }
    // The active scene's argument when it is a T, else null.
    template <class T>
    static const T* ActiveArgs() {
        Scene* s = Active();
        return s ? s->Args().Get<T>() : nullptr;
    }
};

}  // namespace eng
