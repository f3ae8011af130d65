/*
 * The build callback makes a small labelled screen, and its root component logs the arrival only
 * when the standalone start did not take over in Awake.
 */
#include "app/StandInMainMenu.h"

#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"

namespace Qel::App {

void StandInMainMenu::Awake() {
    // Kept for Start, which would otherwise report the home screen as reached while the scene is
    // being left.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void StandInMainMenu::Start() {
    if (detoured_) return;
    eng::Log::Info("MainMenu (stand-in): home screen reached");
}

void StandInMainMenu::RegisterIfMissing() {
    // The first registration of the name stays, so the real home scene must be registered before
    // this runs.
    if (eng::Scenes::IsRegistered(kSceneName)) return;
    eng::Scenes::Register(
        kSceneName, {.layout = {}, .build = [] {
                         eng::GameObject* root = eng::GameObject::Create("UI Root");
                         eng::GameObject* camera = eng::GameObject::Create("Camera", root);
                         camera->AddComponent<eng::Camera>();
                         camera->AddComponent<eng::ui::UICamera>();
                         eng::GameObject* title = eng::GameObject::Create("Title", root);
                         title->AddComponent<eng::ui::Label>()->SetText("MainMenu (stand-in)");
                         root->AddComponent<StandInMainMenu>();
                     }});
}

}  // namespace Qel::App
