#include "app/SceneCatalog.h"

#include "api/ApiKind.h"
#include "app/StandInBattleScenes.h"
#include "battle/introduction/Introduction.h"
#include "core/savedata/AppConfig.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "debug/DebugMenu.h"
#include "debug/AnimationTests.h"
#include "debug/CharaViewer.h"
#include "debug/HeroTelopViewer.h"
#include "debug/MaouViewer.h"
#include "dig/Dig.h"
#include "engine/ComponentRegistry.h"
#include "engine/Scenes.h"
#include "events/BingoScene.h"
#include "events/EventScene.h"
#include "events/Mission.h"
#include "gacha_shop/Gacha.h"
#include "puzzle/scene/PuzzleTask.h"
#include "stage_select/Dungeon.h"
#include "title_home/home/MainMenu.h"
#include "title_home/title/Title.h"

namespace Qel::App {

namespace {
std::vector<ExposedLister>& Listers() {
    static std::vector<ExposedLister> listers;
    return listers;
}
}  // namespace

void RegisterClientScenes() {
    // Every request kind this build can send; a release build has no debug kinds to list.
    static const bool kindsListed = [] {
        AddExposedLister([] {
            std::vector<std::pair<std::string, std::string>> kinds;
            for (auto kind : API::Controller::ApiName::Kinds())
                kinds.emplace_back("apikind",
                                   std::string(*API::Controller::ApiName::GetMemberName(kind)));
            return kinds;
        });
        // Every component type a layout can name: a release must carry no debug page.
        AddExposedLister([] {
            std::vector<std::pair<std::string, std::string>> types;
            for (auto& name : eng::ComponentRegistry::Names()) types.emplace_back("component", name);
            if (AppConfig::ReadsServerOverride()) types.emplace_back("option", "server-override");
            return types;
        });
        // The direct start's buttons: a release must offer no viewer there either.
        AddExposedLister([] {
            std::vector<std::pair<std::string, std::string>> buttons;
            for (auto& name : StandaloneSceneStartupManager::ShownSceneNames(
                     StandaloneSceneStartupManager::DefaultSceneNames()))
                buttons.emplace_back("startbutton", name);
            return buttons;
        });
        return true;
    }();
    (void)kindsListed;
#ifdef QEL_DEBUG_TOOLS
    // The battle's debug list and the pause panel's debug button (the debug tools install
    // them at start-up), the stage clear without a battle, and the party choice's button
    // that clears the stage as Go does.
    static const bool debugListed = [] {
        AddExposedLister([] {
            return std::vector<std::pair<std::string, std::string>>{
                {"option", "debug.battle-menu"},
                {"option", "debug.pause-button"},
                {"option", "debug.stage-clear"},
                {"option", "debug-stage-clear"},
                {"option", "debug-menu-button"}};
        });
        return true;
    }();
    (void)debugListed;
    // The debug menu, the only scene loaded over another (its opener is kept over every scene).
    eng::Scenes::Register(DebugMenu::kSceneName,
                          {.layout = DebugMenu::kSceneName, .build = {}, .debugOnly = true});
    // The viewers, each opened directly through the development start.
    eng::Scenes::Register(Debug::MaouViewer::kSceneName,
                          {.layout = Debug::MaouViewer::kSceneName, .build = {}, .debugOnly = true});
    eng::Scenes::Register(
        Debug::HeroTelopViewer::kSceneName,
        {.layout = Debug::HeroTelopViewer::kSceneName, .build = {}, .debugOnly = true});
    eng::Scenes::Register(Debug::CharaViewer::kSceneName,
                          {.layout = Debug::CharaViewer::kSceneName, .build = {}, .debugOnly = true});
    // The animation test scenes, opened directly too.
    for (const char* name : {Debug::TestAnimation::kSceneName, Debug::AnimTest::kSceneName})
        eng::Scenes::Register(name, {.layout = name, .build = {}, .debugOnly = true});
#endif
    // A camera and nothing else: shows the loop, input and quitting before any game scene.
    eng::Scenes::Register(kEmptyScene, {.layout = kEmptyScene, .build = {}, .debugOnly = true});
    // The development start every game scene detours through when it is opened directly.
    eng::Scenes::Register(StandaloneSceneStartupManager::kSceneName,
                          {.layout = StandaloneSceneStartupManager::kSceneName});
    // Every battle: the scene root reads its start data from the load's argument.
    eng::Scenes::Register(Puzzle::PuzzleTask::kSceneName,
                          {.layout = Puzzle::PuzzleTask::kSceneName});
    // Between the party choice and every battle: the heroes walk in, then "Puzzle".
    eng::Scenes::Register(Battle::Introduction::kSceneName,
                          {.layout = Battle::Introduction::kSceneName});
    // The entry of the client.
    eng::Scenes::Register(Title::kSceneName, {.layout = Title::kSceneName});
    // The home.
    eng::Scenes::Register(MainMenu::kSceneName, {.layout = MainMenu::kSceneName});
    // The stage selection: world map, lists, party choice and the stage start.
    eng::Scenes::Register(Dungeon::kSceneName, {.layout = Dungeon::kSceneName});
    // The gold-stone lotteries: the list, the draw's confirmation and the stone shortage.
    eng::Scenes::Register(Gacha::kSceneName, {.layout = Gacha::kSceneName});
    eng::Scenes::Register(Dig::kSceneName, {.layout = Dig::kSceneName});
    // The missions: the daily, monthly and regular lists and their rewards.
    eng::Scenes::Register(Mission::kSceneName, {.layout = Mission::kSceneName});
    // The bingo cards of the open bingo events.
    eng::Scenes::Register(BingoScene::kSceneName, {.layout = BingoScene::kSceneName});
    eng::Scenes::Register(EventScene::kSceneName, {.layout = EventScene::kSceneName});
    // Last, so that a real scene registered above wins.
    StandInBattleScene::RegisterIfMissing();
}

void AddExposedLister(ExposedLister lister) {
    Listers().push_back(std::move(lister));
}

void PrintExposed(std::ostream& out) {
    for (const std::string& name : eng::Scenes::RegisteredNames()) out << "scene " << name << '\n';
    for (auto& lister : Listers())
        for (auto& [kind, name] : lister()) out << kind << ' ' << name << '\n';
}

}  // namespace Qel::App
