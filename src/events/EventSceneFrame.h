// The frame the event scenes share under the over camera: the advice window for the world
// map ended at once, the header and footer with no button selected and filled from the login
// user, and the message box activated and linked to them.
#pragma once

#include "engine/Ref.h"

namespace Qel {
class DialogBoxManager;
class MenuInfoManager;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Event {

struct SceneFrame {
    eng::Ref<PuzzleMessage> advice;
    eng::Ref<MenuInfoManager> header;
    eng::Ref<DialogBoxManager> dialog;
};

SceneFrame SetUpSceneFrame();

}  // namespace Qel::Event
