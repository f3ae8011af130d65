// The frame the scenes past the home share under the over camera: the advice window for the
// world map ended at once, the header and footer with the scene's own button selected (or
// none) and filled from the login user, and the message box activated and linked to them.
#pragma once

#include "engine/Ref.h"
#include "ui/MenuInfoManager.h"

namespace Qel {
class DialogBoxManager;
class FadeTask;
class MenuInfoManager;
class PuzzleMessage;
}  // namespace Qel

namespace Qel {

struct SceneFrame {
    eng::Ref<PuzzleMessage> advice;
    eng::Ref<MenuInfoManager> header;
    eng::Ref<DialogBoxManager> dialog;
};

SceneFrame SetUpSceneFrame(MenuButtonType selected = MenuButtonType::None);

// Touch input initialised and the fade taken, put under the over camera and covering the
// screen at once: a scene that loads before it shows.
eng::Ref<FadeTask> CoverScreen();

}  // namespace Qel
