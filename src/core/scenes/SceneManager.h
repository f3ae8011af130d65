// The one way scenes change: clears the back-key registrations, logs the change, cancels
// queued bundle loads and asks the engine for the scene. Wraps the engine's scene loader.
#pragma once

#include <string>

namespace Qel {

class SceneManager {
public:
    SceneManager() = delete;

    static void LoadScene(const std::string& sceneName);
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
