// The one way scenes change: clears the back-key registrations, logs the change, cancels
// queued bundle loads and asks the engine for the scene. Wraps the engine's scene loader.
#pragma once

#include <string>

#include "engine/SceneArgs.h"
#include "engine/Scenes.h"

namespace Qel {

class SceneManager {
public:
    SceneManager() = delete;

    static void LoadScene(const std::string& sceneName);
    // The load carries args; the new scene's root reads them with ActiveArgs<T>() (or
    // eng::Scenes::ActiveArgs<T>()) from its Awake on.
    static void LoadScene(const std::string& sceneName, eng::SceneArgs args);
    template <class T>
    static void LoadScene(const std::string& sceneName, T args) {
        LoadScene(sceneName, eng::SceneArgs::Of(std::move(args)));
    }
    // The active scene's argument when it is a T, else null.
    template <class T>
    static const T* ActiveArgs() {
        return eng::Scenes::ActiveArgs<T>();
    }
    // Reloads the active scene; no log line, the previous name stays.
    static void LoadNowScene();
    // The name given to the most recent LoadScene ("" before the first).
    static const std::string& BackSceneName() { return _backSceneName; }
    static void ResetForTests() { _backSceneName.clear(); }

private:
    static void ResetServices();
    static inline std::string _backSceneName;
};

}  // namespace Qel
