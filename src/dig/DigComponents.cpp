/*
 * Ties the dig scene's component classes to string names in the engine's registry, with one
 * Register call for each class and the name spelled exactly like the class.
 */
#include "dig/DigComponents.h"

#include "dig/Dig.h"
#include "dig/DigDialog.h"
#include "dig/DigMain.h"
#include "dig/DigMainData.h"
#include "dig/DigMainDialog.h"
#include "dig/DigPanelManager.h"
#include "dig/DigSelectBoxSort.h"
#include "dig/DigSelectButton.h"
#include "dig/DigSelectPage.h"
#include "dig/GachaAnimManager.h"
#include "dig/buttons/GachaDialogButton.h"
#include "dig/buttons/GachaMainButton.h"
#include "engine/ComponentRegistry.h"

namespace Qel {

// The calls are explicit rather than done by static objects, so nothing is registered until this
// function runs. It has to run before anything looks one of these names up.
void RegisterDigComponents() {
    // The string is the lookup key and the template argument the class behind it, so renaming a
    // class here leaves its key as it was unless the string is changed too.
    eng::ComponentRegistry::Register<Dig>("Dig");
    eng::ComponentRegistry::Register<DigPanelManager>("DigPanelManager");
    eng::ComponentRegistry::Register<DigMain>("DigMain");
    eng::ComponentRegistry::Register<DigMainData>("DigMainData");
    eng::ComponentRegistry::Register<DigMainDialog>("DigMainDialog");
    eng::ComponentRegistry::Register<DigDialog>("DigDialog");
    eng::ComponentRegistry::Register<DigSelectPage>("DigSelectPage");
    eng::ComponentRegistry::Register<DigSelectButton>("DigSelectButton");
    eng::ComponentRegistry::Register<DigSelectBoxSortButton>("DigSelectBoxSortButton");
    eng::ComponentRegistry::Register<GachaAnimManager>("GachaAnimManager");
    eng::ComponentRegistry::Register<GachaDialogButton>("GachaDialogButton");
    eng::ComponentRegistry::Register<GachaMainButton>("GachaMainButton");
}

}  // namespace Qel
