#include "stage_select/StageSelectComponents.h"

#include "engine/ComponentRegistry.h"
#include "stage_select/Dungeon.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"

namespace Qel {

void RegisterStageSelectComponents() {
    eng::ComponentRegistry::Register<Dungeon>("Dungeon");
    eng::ComponentRegistry::Register<WorldMapManager>("WorldMapManager");
    eng::ComponentRegistry::Register<WorldMapItem>("WorldMapItem");
}

}  // namespace Qel
