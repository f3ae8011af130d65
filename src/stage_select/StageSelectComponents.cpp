#include "stage_select/StageSelectComponents.h"

#include "engine/ComponentRegistry.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageSelectPanels.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "title_home/FirstReward.h"

namespace Qel {

void RegisterStageSelectComponents() {
    eng::ComponentRegistry::Register<Dungeon>("Dungeon");
    // The stage entries carry the first-clear reward icon.
    eng::ComponentRegistry::Register<FirstReward>("FirstReward");
    eng::ComponentRegistry::Register<WorldMapManager>("WorldMapManager");
    eng::ComponentRegistry::Register<WorldMapItem>("WorldMapItem");
    eng::ComponentRegistry::Register<DungeonManager>("DungeonManager");
    eng::ComponentRegistry::Register<DungeonItem>("DungeonItem");
    eng::ComponentRegistry::Register<StageManager>("StageManager");
    eng::ComponentRegistry::Register<StageItem>("StageItem");
}

void InstallStageSelectPanels() {
    StageSelectPanelMakers& makers = StageSelectPanelMakers::Get();
    makers.dungeon = MakeDungeonListPanel;
    makers.stage = MakeStageListPanel;
}

}  // namespace Qel
