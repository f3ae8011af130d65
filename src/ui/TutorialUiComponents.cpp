#include "ui/TutorialUiComponents.h"

#include "engine/ComponentRegistry.h"
#include "ui/KeyboardManager.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace Qel {

void RegisterTutorialUiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<TutorialManager>("TutorialManager");
    ComponentRegistry::Register<TutorialPanelManager>("TutorialPanelManager");
    ComponentRegistry::Register<TutorialPanelPageBtnItem>("TutorialPanelPageBtnItem");
    ComponentRegistry::Register<KeyboardManager>("KeyboardManager");
}

void InstallTutorialUiHooks() {
    TutorialManager::InstallHooks();
}

}  // namespace Qel
