/*
 * Finds and starts the parts of the shared frame in the order they depend on each other: the
 * advice window, then the header that is given it, then the dialog box that is given the header. A
 * part that isn't found leaves its reference empty, so callers have to test before use.
 * CoverScreen works on the same camera path but is called on its own.
 */
#include "title_home/title/SceneFrame.h"

#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace Qel {

SceneFrame SetUpSceneFrame(MenuButtonType selected) {
    SceneFrame frame;
    eng::GameObject* over = TitleScene::FindPath("OverUIRoot/Camera");
    frame.advice = TitleScene::ComponentAt<PuzzleMessage>(over, "AdviceWindow");
    if (PuzzleMessage* advice = frame.advice.Get()) {
        advice->Initialize(PuzzleMessage::WindowTypeWorldMap);
        advice->EndMessage();
    }
    frame.header = TitleScene::ComponentAt<MenuInfoManager>(over, "MenuInfomation");
    if (MenuInfoManager* info = frame.header.Get()) {
        info->Initialize(selected, frame.advice.Get(), true);
        GlobalVariable* global = GlobalVariable::Instance();
        // Without a login user the header is still initialised, just not filled with player info.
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

eng::Ref<FadeTask> CoverScreen() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    FadeTask* fade = FadeTask::Instance();
    if (fade) {
        fade->Initialize("OverUIRoot/Camera");
        // Zero duration: the cover is there with no visible fade.
        fade->fadeout(0, nullptr);
    }
    return fade;
}

}  // namespace Qel
