/*
 * Passes the UI start-up call on to the tutorial manager's hooks.
 */
#include "ui/TutorialUiComponents.h"

#include "ui/TutorialManager.h"

namespace Qel {

void InstallTutorialUiHooks() {
    TutorialManager::InstallHooks();
}

}  // namespace Qel
