/*
 * Registration stores a build callback under the scene's name. The root it builds carries the
 * component that moves the flow on: Awake notes the scene and tries the standalone start, and
 * Start goes to "Puzzle" only if that start did not take over.
 */
#include "app/StandInBattleScenes.h"

#include "core/scenes/SceneManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UICamera.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/PuzzleUnsentResult.h"

namespace Qel::App {

void StandInBattleScene::Awake() {
    scene_ = eng::Scenes::ActiveName();
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

void StandInBattleScene::Start() {
    // Once the standalone start has taken over, a load from here would compete with its own.
    if (detoured_) return;
    eng::Log::Info(scene_ + " (stand-in): reached");
    if (scene_ != kIntroduction) return;
    Puzzle::PuzzleUnsentResult::ClearBareMarker();
    SceneManager::LoadScene("Puzzle", PuzzleStartData::FromActiveScene());
}

void StandInBattleScene::RegisterIfMissing() {
    for (const char* name : {kIntroduction}) {
        // An earlier registration wins, so real scenes must be registered before this call;
        // repeating it adds nothing.
        if (eng::Scenes::IsRegistered(name)) continue;
        // The callback outlives the loop, so it copies the pointer, which refers to a string
        // literal.
        eng::Scenes::Register(
            name,
            {.layout = {}, .build = [name] {
                 eng::GameObject* root = eng::GameObject::Create("UI Root");
                 eng::GameObject* camera = eng::GameObject::Create("Camera", root);
                 camera->AddComponent<eng::Camera>();
                 camera->AddComponent<eng::ui::UICamera>();
                 eng::GameObject* title = eng::GameObject::Create("Title", root);
                 title->AddComponent<eng::ui::Label>()->SetText(std::string(name) + " (stand-in)");
                 root->AddComponent<StandInBattleScene>();
             }});
    }
}

}  // namespace Qel::App
