/*
 * Routes scene changes through one place, so that back-key handlers and queued bundle requests of
 * the old scene are dropped before the engine is asked for the next; either manager may be absent
 * and is then skipped.
 */
#include "core/scenes/SceneManager.h"

#include "core/assets/AssetBundleManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Scenes.h"

namespace Qel {

void SceneManager::ResetServices() {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetAll();
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->CancelRequestAll();
}

void SceneManager::LoadScene(const std::string& sceneName) {
    LoadScene(sceneName, eng::SceneArgs{});
}

void SceneManager::LoadScene(const std::string& sceneName, eng::SceneArgs args) {
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetAll();
    // Logged before the name is overwritten, so the line shows both ends of the change; on the
    // first load the left side is empty.
    eng::Log::Info("##### シーン遷移：" + _backSceneName + " -> " + sceneName);
    _backSceneName = sceneName;
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->CancelRequestAll();
    eng::Scenes::Load(sceneName, eng::LoadSceneMode::Single, std::move(args));
}

// Goes to the engine directly, so arguments are not passed here.
void SceneManager::LoadNowScene() {
    ResetServices();
    eng::Scenes::ReloadActive();
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: SceneManager.
[[maybe_unused]] const bool kSceneManagerReset =
    eng::AddProcessReset("SceneManager", [] { Qel::SceneManager::ResetForTests(); });
}  // namespace
