/*
 * Binds component names to their C++ types and fills the table of list makers. The two functions
 * share no state: one writes to the component registry, the other to the single
 * StageSelectPanelMakers object. The reset hook empties that whole table, the event island's maker
 * included, so the lists are absent afterwards until makers are installed again.
 */
#include "stage_select/StageSelectComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ProcessState.h"
#include "events/special/EventSpecialComponents.h"
#include "stage_select/Dungeon.h"
#include "stage_select/DungeonItem.h"
#include "stage_select/DungeonManager.h"
#include "stage_select/PartyHeroItem.h"
#include "stage_select/PartyItem.h"
#include "stage_select/PartyManager.h"
#include "stage_select/ReviewDialog.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageItemListInfo.h"
#include "stage_select/StageManager.h"
#include "stage_select/StageSelectPanels.h"
#include "stage_select/WorldMapItem.h"
#include "stage_select/WorldMapManager.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/home/FirstReward.h"

namespace Qel {

namespace {
// Tests install fake panels through the makers.
[[maybe_unused]] const bool kMakersReset =
    eng::AddProcessReset("stage select makers", [] { StageSelectPanelMakers::Get() = {}; });
}  // namespace

// Each string is the key of its type in the registry and does not follow the C++ name. When a
// class is renamed its string has to stay, or layouts that use the old name no longer find the
// component.
void RegisterStageSelectComponents() {
    eng::ComponentRegistry::Register<Dungeon>("Dungeon");
    // The stage entries carry the first-clear reward icon, the party cards the event-special
    // badge and the party panel the decoration's skill status.
    eng::ComponentRegistry::Register<FirstReward>("FirstReward");
    Event::RegisterEventSpecialComponents();
    eng::ComponentRegistry::Register<DecoSkillStatus>("DecoSkillStatus");
    eng::ComponentRegistry::Register<DecoSkillStatusDialog>("DecoSkillStatusDialog");
    eng::ComponentRegistry::Register<DecoSkillStatusButton>("DecoSkillStatusButton");
    eng::ComponentRegistry::Register<WorldMapManager>("WorldMapManager");
    eng::ComponentRegistry::Register<WorldMapItem>("WorldMapItem");
    eng::ComponentRegistry::Register<DungeonManager>("DungeonManager");
    eng::ComponentRegistry::Register<DungeonItem>("DungeonItem");
    eng::ComponentRegistry::Register<StageManager>("StageManager");
    eng::ComponentRegistry::Register<StageItem>("StageItem");
    eng::ComponentRegistry::Register<PartyManager>("PartyManager");
    eng::ComponentRegistry::Register<PartyItem>("PartyItem");
    eng::ComponentRegistry::Register<PartyHeroItem>("PartyHeroItem");
    eng::ComponentRegistry::Register<StageItemListInfo>("StageItemListInfo");
    eng::ComponentRegistry::Register<ReviewDialog>("ReviewDialog");
}

// Replaces whatever the three list makers held, so a fake has to be installed after this call to
// take effect. The eventInfo maker is not touched and keeps its current value.
void InstallStageSelectPanels() {
    StageSelectPanelMakers& makers = StageSelectPanelMakers::Get();
    makers.dungeon = MakeDungeonListPanel;
    makers.stage = MakeStageListPanel;
    makers.party = MakePartyChoicePanel;
}

}  // namespace Qel
