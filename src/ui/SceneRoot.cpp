/*
 * Builds the common frame of a scene behind a covered screen and later leads the player out of it.
 * Open covers the screen, then hands the login user's progress to the tutorial and sets up the
 * frame and blur. Leave stores the exit in exit_ and starts the fade; UpdateLeaving waits for
 * black and lets Go load the next scene. Managers and layout objects that are absent are skipped.
 */
#include "ui/SceneRoot.h"

#include "core/assets/AssetBundleManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "ui/BlurManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel {

namespace {

constexpr const char* kOverCamera = "OverUIRoot/Camera";

// The part before the first slash is looked up by name among all objects, the rest below it:
// "OverUIRoot/Camera" finds "OverUIRoot", then its "Camera". A path without a slash gives the root
// itself.
eng::GameObject* FindPath(std::string_view path) {
    const size_t slash = path.find('/');
    eng::GameObject* root = eng::GameObject::FindByName(std::string(path.substr(0, slash)));
    if (!root || slash == std::string_view::npos) return root;
    return root->Find(path.substr(slash + 1));
}

// Null when the root, the object or the component is absent, so callers need one check.
template <class T>
T* ComponentAt(eng::GameObject* root, std::string_view path) {
    eng::GameObject* obj = root ? root->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

}  // namespace

// The order matters: the header is given the advice window and the message box is given the
// header. A part the layout lacks stays null in the frame and the others are still set up.
SceneFrame SetUpSceneFrame(MenuButtonType selected) {
    SceneFrame frame;
    eng::GameObject* over = FindPath(kOverCamera);
    frame.advice = ComponentAt<PuzzleMessage>(over, "AdviceWindow");
    if (PuzzleMessage* advice = frame.advice.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
        advice->EndMessage();
    }
    frame.header = ComponentAt<MenuInfoManager>(over, "MenuInfomation");
    if (MenuInfoManager* info = frame.header.Get()) {
        info->Initialize(selected, frame.advice.Get(), true);
        GlobalVariable* global = GlobalVariable::Instance();
        if (global && global->GetLoginUserInfo()) info->InitPlayerInfo(*global->GetLoginUserInfo());
    }
    if (eng::GameObject* dialog = over ? over->Find("DialogBox") : nullptr) {
        dialog->SetActive(true);
        frame.dialog = dialog->GetComponent<DialogBoxManager>();
        if (DialogBoxManager* box = frame.dialog.Get()) {
            box->Initialize();
            box->SetMenuInfoManager(frame.header.Get());
        }
    }
    return frame;
}

void CoverScreen() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    Screen::AttachFade(kOverCamera);
}

}  // namespace Qel

namespace Qel::Screen {

eng::GameObject* SceneRoot::OverCamera() {
    return FindPath(kOverCamera);
}

SceneFrame SceneRoot::Open(MenuButtonType selected) {
    CoverScreen();
    // The tutorial goes on from where the login (or the home) left the player.
    GlobalVariable* global = GlobalVariable::Instance();
    if (TutorialManager* tutorial = TutorialManager::Instance();
        tutorial && global && global->GetLoginUserInfo())
        tutorial->ApplyPlayerInfo(*global->GetLoginUserInfo());
    SceneFrame frame = SetUpSceneFrame(selected);
    if (BlurManager* blur = BlurManager::Instance()) {
        blur->Initialize();
        blur->SetCameraBlur("UI Root/Camera");
        blur->SetMaskPanel("UI Root/Camera/MinePanel/MaskPanel");
    }
    return frame;
}

void SceneRoot::Leave(const Exit& exit, int fadeMs) {
    // Exit holds its scene name as a string_view, so the text must live until Go has run; the
    // shared exits use literals.
    exit_ = exit;
    FadeOut(fadeMs);
}

bool SceneRoot::Covered() const {
    // The exit_ test comes first because the screen is also covered while a scene opens, and that
    // black must not count as leaving.
    return exit_ && !IsFading() && FadedOut();
}

bool SceneRoot::Go() {
    if (!exit_) return false;
    // Copied before the reset, which destroys the stored exit. Clearing it first makes a second Go
    // return false.
    const Exit exit = *exit_;
    exit_.reset();
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    // An exit without a scene still unloads the bundles and ends the leaving, but stores no home
    // mode.
    if (exit.scene.empty()) return false;
    if (GlobalVariable* global = GlobalVariable::Instance()) {
        // Stored before the load, for the next scene to read. kHome stores Mine with page 0;
        // kHomeAsSet has no mode and leaves the last one.
        if (exit.homeMode) global->SetDispMenuMode(*exit.homeMode, exit.homePage);
        if (exit.worldMapTop) global->SetDispDungeonMenuMode(DispDungeonMenuMode::Top);
    }
    SceneManager::LoadScene(std::string(exit.scene));
    return true;
}

bool SceneRoot::UpdateLeaving() {
    // Can be called every frame: false during the fade, true in the one call that loads the scene,
    // then false again as exit_ is empty.
    return Covered() && Go();
}

}  // namespace Qel::Screen
