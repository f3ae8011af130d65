#include "app/battlesetup/BattleSetup.h"

#include "app/ClientServices.h"
#include "app/SceneCatalog.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterCoefficient.h"
#include "domain/MonsterDef.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "masterdata/MasterCsvCatalog.h"
#include "platform/PreferenceStore.h"
#include "puzzle/PuzzleStartData.h"

namespace Qel::App {

ClientProcessSetup SetUpClientProcess(const ClientProcessOptions& options) {
    ClientProcessSetup result;
    RegisterClientComponents();
    RegisterClientScenes();
    SetDataFolder(options.dataFolder);
    InstallLayerHooks();
    LocalStorage::SetStore(
        platform::PreferenceStore::Open(options.dataFolder / "preferences.sqlite"));
    if (options.masterTables)
        result.tableFailures = LoadSampleTables(Data::Master::Csv::MasterCsvManager::Instance());
    if (options.globalInstance) {
        result.globalInstanceMade = StandaloneSceneStartupManager::MakeGlobalInstance() != nullptr;
        ConfigureGlobalServices();
        eng::Engine::Get().Step();  // the services start
    }
    return result;
}

std::string LoadSampleTables(Data::Master::Csv::MasterCsvManager& manager) {
    std::string failures;
#define QEL_SAMPLE_TABLE(cls, loader, file, ...)                                         \
    if (auto text = eng::Resources::ReadText("masterdata/" + std::string(file))) {       \
        if (!manager.loader(*text)) failures += std::string(file) + ": does not load\n"; \
    } else {                                                                             \
        failures += std::string(file) + ": missing\n";                                   \
    }
    QEL_MASTER_CSV_TABLES(QEL_SAMPLE_TABLE)
#undef QEL_SAMPLE_TABLE
    return failures;
}

void SetUpBattle(const BattleSetupOptions& options) {
    // The entity holders a launch's start-up makes (the roster lives there).
    Domain::Core::GlobalData::Instance().Initilize();
    // The tables are loaded before the services exist, so the level table's load hook found
    // no MonsterDef: without this every monster's attack reads as 1.
    if (MonsterDef* def = MonsterDef::Instance()) def->LoadLevelData();
    if (options.heroField) {
        Battle::BattleParts parts;
        parts.heroField = options.heroField;
        Battle::BattleParts::Install(std::move(parts));
    }
    PrepareBattle(options);
}

void PrepareBattle(const BattleSetupOptions& options) {
    // The stage a development start opens: 1-1 unless the start-data asset names another.
    const auto start = StandaloneBattleStart::From(StandaloneSceneStartupPuzzleData::Entity());
    PuzzleStartData::SetPuzzleStartData(start.landId, start.dungeonId, start.stageId, start.eventId,
                                        "1", "0", start.dungeonName, start.stageName, 1, 1234);
    PuzzleStartData::s_difficulty = start.Difficulty();
    // What a stage start's answer sets (the local server sends "1.0"): until then every block
    // level's attack factor is 0 and each monster's hit is the floor of 1.
    if (auto* coefficient = Domain::Core::GlobalData::Instance().MonsterCoefficient())
        for (int level = 0; level < kMonsterBlockLevels; ++level)
            coefficient->SetBlocktypeFactor(level, "1.0");
    if (auto* heroes = Domain::Core::GlobalData::Instance().HeroEntity()) {
        if (auto* roster = heroes->GetHeroList()) {
            std::vector<API::Response::Stage::ServerHeroData> list;
            for (int id : options.heroIds) list.push_back({std::to_string(id)});
            roster->CreateHeroList(start.landId - 1, start.dungeonId - 1, start.stageId - 1,
                                   start.eventId, list, false);
        }
    }
    if (auto* global = GlobalVariable::Instance()) {
        GlobalVariable::LoginUserInfo info;
        info.maintutorial = std::to_string(options.mainTutorialState);
        global->SetLoginUserInfo(info);
    }
}

bool LoadBattleScene() {
    return eng::Scenes::Load(Puzzle::PuzzleTask::kSceneName, eng::LoadSceneMode::Single,
                             eng::SceneArgs::Of(PuzzleStartData::Current()));
}

Puzzle::PuzzleTask* BattleTask() {
    return eng::FindObjectOfType<Puzzle::PuzzleTask>();
}

Battle::EndlessMain* RunningBattle() {
    auto* task = BattleTask();
    return task ? task->MainTask() : nullptr;
}

void StepReading(int frames) {
    for (int i = 0; i < frames; ++i) {
        // A line beside a lit block waits for the block, not for its reader.
        if (auto* main = RunningBattle();
            main && !main->IsAdviceClosed() && !main->IsAdviceHeldByGuide()) {
            if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
        }
        eng::Engine::Get().Step();
    }
}

}  // namespace Qel::App
