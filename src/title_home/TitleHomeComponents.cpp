/*
 * Ties the title and home component types to the names the layouts use, and fills the tables of
 * functions through which the home makes its panels and sub-screens. RegisterTitleHomeComponents
 * gives the registry one entry per type, while InstallHomePanels sets a function only where a slot
 * is still empty. Both tables and the kept room phase are process-wide, so a reset hook clears
 * them; after a reset the panels have to be installed again before the home can make them from
 * these tables.
 */
#include "title_home/TitleHomeComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/ProcessState.h"
#include "puzzle/BlockClashEffect.h"
#include "title_home/home/CopyrightPanelManager.h"
#include "title_home/home/DecoPanelManager.h"
#include "title_home/home/DecoPanelParts.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/home/FirstReward.h"
#include "title_home/home/HelpManager.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/LoginBonusManager.h"
#include "title_home/home/MainMenu.h"
#include "title_home/home/MaouCoinManager.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuUserTakeOver.h"
#include "title_home/home/MenuWebView.h"
#include "title_home/home/MineBannerManager.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/MinePanelManager.h"
#include "title_home/home/NameChangeManager.h"
#include "title_home/home/NewsManager.h"
#include "title_home/home/OptionItem.h"
#include "title_home/home/OptionManager.h"
#include "title_home/home/PresentDialogs.h"
#include "title_home/home/PresentItem.h"
#include "title_home/home/PresentManager.h"
#include "title_home/home/ProfileManager.h"
#include "title_home/home/RemainingTimeLimit.h"
#include "title_home/home/SpecialLoginBonusManager.h"
#include "title_home/home/TextPanelManager.h"
#include "title_home/title/Title.h"
#include "title_home/title/TitleUserTakeOver.h"

namespace Qel {

namespace {
// The home's panel makers (tests install fakes) and the room phase kept across scenes.
[[maybe_unused]] const bool kHomeStateReset = eng::AddProcessReset("home makers and phase", [] {
    // Assigning {} empties the slots. This matters because InstallHomePanels skips filled ones:
    // without it a fake set by one test would still be in place for the next.
    HomePanelMakers::Get() = {};
    MenuSubScreenMakers::Get() = {};
    // A static member outlives the scene that set it, so it has to be put back by hand.
    MaouRoom::m_SMRPTargetPhase = MaouRoomPhase::None;
});
}  // namespace

// The string, not the C++ type, is the key a layout refers to. When a class is renamed, keep its
// string as it is or change the layouts with it.
void RegisterTitleHomeComponents() {
    eng::ComponentRegistry::Register<Title>("Title");
    eng::ComponentRegistry::Register<MainMenu>("MainMenu");
    eng::ComponentRegistry::Register<MinePanelManager>("MinePanelManager");
    eng::ComponentRegistry::Register<DecoSkillStatus>("DecoSkillStatus");
    eng::ComponentRegistry::Register<DecoSkillStatusDialog>("DecoSkillStatusDialog");
    eng::ComponentRegistry::Register<DecoSkillStatusButton>("DecoSkillStatusButton");
    eng::ComponentRegistry::Register<FirstReward>("FirstReward");
    eng::ComponentRegistry::Register<FirstRewardDialog>("FirstRewardDialog");
    eng::ComponentRegistry::Register<LoginBonusManager>("LoginBonusManager");
    eng::ComponentRegistry::Register<SpecialLoginBonusManager>("SpecialLoginBonusManager");
    eng::ComponentRegistry::Register<MineBannerManager>("MineBannerManager");
    eng::ComponentRegistry::Register<MineBannerItem>("MineBannerItem");
    eng::ComponentRegistry::Register<MenuWebView>("MenuWebView");
    eng::ComponentRegistry::Register<NewsManager>("NewsManager");
    eng::ComponentRegistry::Register<MenuPanelManager>("MenuPanelManager");
    eng::ComponentRegistry::Register<OptionManager>("OptionManager");
    eng::ComponentRegistry::Register<OptionItem>("OptionItem");
    eng::ComponentRegistry::Register<HelpManager>("HelpManager");
    eng::ComponentRegistry::Register<TextPanelManager>("TextPanelManager");
    eng::ComponentRegistry::Register<CopyrightPanelManager>("CopyrightPanelManager");
    eng::ComponentRegistry::Register<MaouCoinManager>("MaouCoinManager");
    eng::ComponentRegistry::Register<ProfileManager>("ProfileManager");
    eng::ComponentRegistry::Register<ProfileItem>("ProfileItem");
    eng::ComponentRegistry::Register<NameChangeManager>("NameChangeManager");
    eng::ComponentRegistry::Register<MenuUserTakeOver>("MenuUserTakeOver");
    eng::ComponentRegistry::Register<TitleUserTakeOver>("TitleUserTakeOver");
    eng::ComponentRegistry::Register<PresentManager>("PresentManager");
    eng::ComponentRegistry::Register<DecoPanelManager>("DecoPanelManager");
    // The decoration panel's cells and dialogs are components of their own, which DecoPanelManager
    // reaches through its cell list and references, so the panel needs these entries as well as
    // its own.
    eng::ComponentRegistry::Register<DecoItemData>("DecoItemData");
    eng::ComponentRegistry::Register<DecoCheckObject>("DecoCheckObject");
    eng::ComponentRegistry::Register<DecoCheckDialog>("DecoCheckDialog");
    eng::ComponentRegistry::Register<DecoDetail>("DecoDetail");
    eng::ComponentRegistry::Register<DecoSettingDialog>("DecoSettingDialog");
    eng::ComponentRegistry::Register<PresentItem>("PresentItem");
    eng::ComponentRegistry::Register<PresentCheckDlg>("PresentCheckDlg");
    eng::ComponentRegistry::Register<PresentGetDlg>("PresentGetDlg");
    eng::ComponentRegistry::Register<MineMonsterList>("MineMonsterList");
    eng::ComponentRegistry::Register<ItemDateManager>("ItemDateManager");
    eng::ComponentRegistry::Register<RemainingTimeLimit>("RemainingTimeLimit");
    eng::ComponentRegistry::Register<RemainingTimeLimitObject>("RemainingTimeLimitObject");
    // The mine's scrap burst; the battle's own registrations come with the battle.
    eng::ComponentRegistry::Register<BlockClashEffect>("BlockClashEffect");
}

// A maker installed earlier wins, and a second call changes nothing. For example, a test that sets
// makers.news first keeps its fake, while the other four slots of that table get the real
// functions.
void InstallHomePanels() {
    HomePanelMakers& makers = HomePanelMakers::Get();
    if (!makers.news) makers.news = &NewsManager::MakePanel;
    if (!makers.menu) makers.menu = &MenuPanelManager::MakePanel;
    if (!makers.present) makers.present = &PresentManager::MakePanel;
    // The function is stored, not called: the panel is looked up and initialized when the home
    // runs the maker with its host object.
    if (!makers.deco) makers.deco = &DecoPanelManager::MakePanel;
    if (!makers.firstReward) makers.firstReward = &FirstRewardDialog::MakeNotice;
    // A second table under the same rule, independent of the first: faking a panel above leaves
    // these screens real.
    MenuSubScreenMakers& screens = MenuSubScreenMakers::Get();
    if (!screens.coin) screens.coin = &MaouCoinManager::MakeScreen;
    if (!screens.profile) screens.profile = &ProfileManager::MakeScreen;
    if (!screens.takeOver) screens.takeOver = &MenuUserTakeOver::MakeScreen;
}

}  // namespace Qel
