/*
 * Wires the client's services together at start-up, in two stages. InstallClientServices comes
 * first: it stores the data folder, registers the component types, opens the preference store,
 * loads the server list and installs the hooks between layers. ConfigureGlobalServices follows
 * once the persistent services exist, and gives them the folder that the first stage left in
 * DataFolder. VerifyClientHooks then tells which hook slots are still empty.
 */
#include "app/ClientServices.h"

#include <fmt/format.h>

#include <memory>

#include "api/ApiComponents.h"
#include "api/ApiHooks.h"
#include "api/view/ApiView.h"
#include "api/view/ApiViewComponents.h"
#include "battle/result/EndlessResult.h"
#include "core/CoreComponents.h"
#include "core/CoreHooks.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/notifications/SocialManager.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/DigComponents.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/ServerClass.h"
#include "core/scenes/EscapeButtonManager.h"
#include "events/EventGuerrillaInfoView.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/sound/SoundManager.h"
#include "debug/BattleDebugTools.h"
#include "debug/DebugMenu.h"
#include "debug/DebugRequests.h"
#include "debug/GiftUserPages.h"
#include "debug/AnimationTests.h"
#include "debug/MaouViewer.h"
#include "debug/ServerPageView.h"
#include "debug/TopPageView.h"
#include "domain/DomainComponents.h"
#include "domain/DomainHooks.h"
#include "engine/Log.h"
#include "engine/ui/UiComponents.h"
#include "events/EventComponents.h"
#include "events/special/EventSpecialComponents.h"
#include "gacha_shop/GachaShopComponents.h"
#include "masterdata/MasterCsvCoreHooks.h"
#include "masterdata/MasterCsvLoadHooks.h"
#include "monster_growth/MonsterGrowthScreens.h"
#include "monster_room/MonsterRoomComponents.h"
#include "platform/EventSinks.h"
#include "platform/GameServices.h"
#include "platform/PreferenceStore.h"
#include "platform/PushToken.h"
#include "platform/Reachability.h"
#include "platform/ServerList.h"
#include "puzzle/scene/BattleComponents.h"
#include "stage_select/StageSelectComponents.h"
#include "title_home/TitleHomeComponents.h"
#include "ui/SharedUiComponents.h"
#include "ui/TutorialManager.h"

namespace Qel::App {

namespace {
// Empty until SetDataFolder runs. It links the two stages, because ConfigureGlobalServices takes
// no options.
std::filesystem::path& DataFolder() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

void RegisterClientComponents() {
    // The static's initialiser does the work, so the registration runs on the first call and later
    // calls do nothing. This lets the start-up and the tests both call it freely.
    static const bool registered = [] {
        // One registration function per source folder.
        eng::ui::RegisterUiComponents();
        RegisterCoreComponents();
        Domain::RegisterDomainComponents();
        API::RegisterApiComponents();
        API::View::RegisterApiViewComponents();
        RegisterSharedUiComponents();
        Puzzle::RegisterBattleComponents();
        Event::RegisterEventSpecialComponents();
        Event::RegisterEventComponents();
        RegisterTitleHomeComponents();
        RegisterStageSelectComponents();
        RegisterMonsterRoomComponents();
        RegisterGachaShopComponents();
        RegisterDigComponents();
#ifdef QEL_DEBUG_TOOLS
        // Registered in debug builds only. The component names that RegisterClientScenes lists for
        // --list-exposed come from the same registry, so a debug type in a release would show up
        // there.
        DebugMenu::RegisterDebugMenuComponents();
        DebugMenu::RegisterTopPageComponents();
        DebugMenu::RegisterGiftUserPageComponents();
        DebugMenu::RegisterServerPageComponents();
        Debug::RegisterBattleDebugComponents();
        Debug::RegisterViewerComponents();
        Debug::RegisterAnimationTestComponents();
#endif
        return true;
    }();
    (void)registered;
}

// Has no once-only guard, unlike RegisterClientComponents: every call installs the hooks again,
// which is what a caller needs after a process reset has cleared them.
void InstallLayerHooks() {
    // Each layer fills what the layers below it reach of it.
    Data::Master::Csv::MasterCsvCoreHooks::Install();
    Domain::DomainHooks::Install();
    API::ApiHooks::InstallCoreHooks();
    API::View::ApiView::InstallHooks();
    InstallSharedUiHooks();
    TutorialManager::InstallHooks();
    InstallStageSelectPanels();
    Event::InstallEventInfoMakers();
    InstallMonsterRoomPanels();
    InstallMonsterGrowthScreens();
    InstallShopHooks();
#ifdef QEL_DEBUG_TOOLS
    Debug::InstallBattleDebugMenu();
#endif
    // Looks the manager up at each call instead of capturing it, so the hook can be installed
    // before the manager exists. While there is none, an unload request does nothing.
    TextureLoadManager::Hooks().unloadBundle = [](const std::string& bundle) {
        if (auto* bundles = AssetBundleManager::Instance()) bundles->UnloadAsset(bundle, true);
    };
}

void SetDataFolder(std::filesystem::path folder) {
#ifdef QEL_DEBUG_TOOLS
    // Has to come before the move below, after which folder no longer holds a path to rely on.
    DebugMenu::DeleteUserDataUsecase::SetDataFolder(folder);
#endif
    DataFolder() = std::move(folder);
}

void InstallDebugMenuOpener() {
#ifdef QEL_DEBUG_TOOLS
    CreateDebugMenuOpener();
#endif
}

// Expects a filled-in dataDir, which ParseClientOptions sees to when it succeeds. The result
// speaks for the server list alone: a preference store that can't be opened is logged and
// replaced, and the function can still return true.
bool InstallClientServices(const ClientOptions& options) {
    SetDataFolder(options.dataDir);
    RegisterClientComponents();

    // Saved settings and the player's ids live in the data folder, durable at each write.
    if (auto store = platform::PreferenceStore::Open(options.dataDir / "preferences.sqlite")) {
        LocalStorage::SetStore(std::move(store));
    } else {
        eng::Log::Error(
            "the preference store could not be opened; settings last for this run only");
        // LocalStorage gets a store either way, so the code that reads and writes settings needs
        // no separate path for this case.
        LocalStorage::SetStore(platform::PreferenceStore::OpenInMemory());
    }

    // A flag that wasn't given leaves its string empty here. The flags go in before
    // ReadEnvironment runs, so it works on a record that already holds them; keep that order.
    platform::ServerOverrides overrides;
    overrides.server = options.serverType;
    overrides.apiUrl = options.apiUrl;
    overrides.assetUrl = options.assetUrl;
    overrides.caFile = options.caFile.string();
    overrides.ReadEnvironment();
    bool listOk = true;
    if (auto list = platform::ServerList::LoadDefault(overrides)) {
        // value() is reached only when the load succeeded, and the list is moved out of the
        // result, which isn't used again.
        Plugins::ServerClass::SetServerList(std::move(list).value());
    } else {
        // Left unset, the server class reads the shipped list without the overrides; an
        // error here means the flags or the file are wrong, so say which.
        eng::Log::Error("server list: " + list.error());
        // Doesn't end the set-up: reachability, hooks, result sender and analytics sink are still
        // installed below, and the caller learns of the failure from the return value.
        listOk = false;
    }

    // One reachability for every screen that asks (tests install a fixed one after this).
    platform::InstallReachability(std::make_shared<platform::DesktopReachability>());

    InstallLayerHooks();
    // Every battle's result goes to the server (screen tests stand in for it themselves).
    Battle::EndlessResult::SetDefaultResultSender(Battle::EndlessResult::ServerReport());

    // Analytics records go to a JSON-lines file in the data folder.
    AppLogManager::SetSink(std::make_shared<platform::FileAnalyticsSink>(options.dataDir));
    return listOk;
}

// Joins the lists of the separate registries in the order written, without sorting. If CoreHooks
// lacks slot A and DomainHooks lacks slot B, the result is A, B; an empty result means that none
// of them reports a gap.
std::vector<std::string> VerifyClientHooks() {
    std::vector<std::string> missing;
    for (auto slots : {CoreHooks::Verify(), API::ApiHooks::Verify(), Domain::DomainHooks::Verify(),
                       Data::Master::Csv::MasterCsvLoadHooks::Verify(),
                       Data::Master::Csv::MasterCsvCoreHooks::Verify(),
                       StandaloneStartupHooks::Verify(), TextureLoadManager::VerifyHooks()})
        missing.insert(missing.end(), slots.begin(), slots.end());
    return missing;
}

// Each service is looked up and skipped without a message if it doesn't exist yet, so a call made
// too early leaves it without these settings. Call it again whenever the services have been made
// anew.
void ConfigureGlobalServices() {
    const std::filesystem::path& data = DataFolder();
    // With a data folder of /home/u/qel the bundles go to /home/u/qel/bundles. If SetDataFolder
    // hasn't run, the path is just "bundles", relative to the working directory.
    if (auto* bundles = AssetBundleManager::Instance()) bundles->SetCacheFolder(data / "bundles");
    if (auto* sound = SoundManager::Instance())
        sound->SetBundleLoader(AssetBundleManager::MakeSoundBundleLoader());
    // The desktop's stand-ins for the phone's sign-in and push services keep their state in
    // the data folder.
    if (auto* social = SocialManager::Instance())
        social->SetPlatform(std::make_shared<platform::OfflineGameServices>(data),
                            std::make_unique<platform::DesktopPushToken>(data));
}

}  // namespace Qel::App
