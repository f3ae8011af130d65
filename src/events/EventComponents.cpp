/*
 * Ties component type names to C++ classes, so that a layout which names a component can have the
 * right class made for it. One function does the work: most types are registered directly, while
 * the bingo card view and the shared monster room components are added through their own register
 * functions. It keeps no state here; whatever it adds lives in the component registry, so it has
 * to run before a layout that uses these names is instantiated.
 */
#include "events/EventComponents.h"

#include "engine/ComponentRegistry.h"
#include "events/BingoAnimationGroup.h"
#include "events/BingoCard.h"
#include "events/BingoMainPanel.h"
#include "events/BingoRewards.h"
#include "events/BingoScene.h"
#include "events/BingoSquareItem.h"
#include "events/BingoView.h"
#include "events/EventDungeonView.h"
#include "events/EventGuerrillaInfoView.h"
#include "events/EventMainPanel.h"
#include "events/EventPartyView.h"
#include "events/EventRankingRewardView.h"
#include "events/EventRankingView.h"
#include "events/EventScene.h"
#include "events/EventSelectView.h"
#include "events/EventSpecialView.h"
#include "events/Mission.h"
#include "events/MissionDialogs.h"
#include "events/MissionListPage.h"
#include "events/MissionPanelManager.h"
#include "monster_room/common/MonsterEvolveView.h"

namespace Qel::Event {

// The string is the class name without its namespace: Select::EventBannerItem becomes
// "EventBannerItem". Classes from the Select, Dungeon, Party and Ranking namespaces therefore
// share one flat set of names, and a new class needs a name that is not yet taken there. Renaming
// a class leaves its string as it was, and layouts go by the string.
void RegisterEventComponents() {
    eng::ComponentRegistry::Register<Mission>("Mission");
    eng::ComponentRegistry::Register<BingoScene>("BingoScene");
    eng::ComponentRegistry::Register<Bingo::BingoMainPanel>("BingoMainPanel");
    // BingoMainPanel is registered by itself above; the card view below it brings its group types
    // along through this call.
    Bingo::RegisterBingoViewComponents();
    // The featured ranking board carries evolution pips.
    Room::RegisterMonsterRoomCommonComponents();
    eng::ComponentRegistry::Register<EventScene>("EventScene");
    eng::ComponentRegistry::Register<EventMainPanel>("EventMainPanel");
    eng::ComponentRegistry::Register<Select::EventSelectView>("EventSelectView");
    eng::ComponentRegistry::Register<Select::EventSelectItem>("EventSelectItem");
    eng::ComponentRegistry::Register<Select::EventBannerView>("EventBannerView");
    eng::ComponentRegistry::Register<Select::EventBannerItem>("EventBannerItem");
    // A row type needs an entry of its own beside its view's: the view refers to a template object
    // in the layout, and its cell list works with the row component found on it.
    eng::ComponentRegistry::Register<Dungeon::EventDungeonView>("EventDungeonView");
    eng::ComponentRegistry::Register<Dungeon::EventDungeonItem>("EventDungeonItem");
    eng::ComponentRegistry::Register<Dungeon::EventStageView>("EventStageView");
    eng::ComponentRegistry::Register<Dungeon::EventStageItem>("EventStageItem");
    eng::ComponentRegistry::Register<Party::EventPartyView>("EventPartyView");
    eng::ComponentRegistry::Register<EventSpecialView>("EventSpecialView");
    eng::ComponentRegistry::Register<EventGuerrillaInfoView>("EventGuerrillaInfoView");
    eng::ComponentRegistry::Register<Ranking::EventRankingView>("EventRankingView");
    eng::ComponentRegistry::Register<Ranking::EventRankingItem>("EventRankingItem");
    eng::ComponentRegistry::Register<Ranking::EventRankingRewardView>("EventRankingRewardView");
    eng::ComponentRegistry::Register<Ranking::EventRankingRewardRangeBoard>("EventRankingRewardRangeBoard");
    eng::ComponentRegistry::Register<Ranking::EventRankingFeatureRewardBoard>("EventRankingFeatureRewardBoard");
    eng::ComponentRegistry::Register<Ranking::EventRankingNormalRewardBoard>("EventRankingNormalRewardBoard");
    eng::ComponentRegistry::Register<Ranking::EventRankingRewardItem>("EventRankingRewardItem");
    eng::ComponentRegistry::Register<EventSpecialDungeonWindow>("EventSpecialDungeonWindow");
    eng::ComponentRegistry::Register<EventSpecialMonsterGroupItem>("EventSpecialMonsterGroupItem");
    eng::ComponentRegistry::Register<EventSpecialMonsterItemView>("EventSpecialMonsterItemView");
    eng::ComponentRegistry::Register<MissionPanelManager>("MissionPanelManager");
    eng::ComponentRegistry::Register<MissionListPage>("MissionListPage");
    eng::ComponentRegistry::Register<MissionListPageItem>("MissionListPageItem");
    eng::ComponentRegistry::Register<MissionConfirmDialog>("MissionConfirmDialog");
    eng::ComponentRegistry::Register<MissionResultDialog>("MissionResultDialog");
    eng::ComponentRegistry::Register<MissionResultErrorDialog>("MissionResultErrorDialog");
    eng::ComponentRegistry::Register<SpecialMissionDialog>("SpecialMissionDialog");
}

}  // namespace Qel::Event
