#include "support/battle/BattleHarness.h"

#include "battle/controller/BattleParts.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "core/scenes/StandaloneSceneStartupPuzzleData.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterDef.h"
#include "puzzle/PuzzleStartData.h"

namespace qeltest {

using Qel::Battle::BattleParts;
using Qel::Battle::EndlessDungeon;

BattleHarness::BattleHarness() : BattleHarness(BattleOptions{}) {}

BattleHarness::BattleHarness(BattleOptions options) : options_(std::move(options)) {
    // The entity holders a launch's start-up makes (the roster lives there).
    Qel::Domain::Core::GlobalData::Instance().Initilize();
    // The screen harness loads the tables before the services exist, so the level table's
    // load hook found no MonsterDef: without this every monster's attack reads as 1.
    if (Qel::MonsterDef* def = Qel::MonsterDef::Instance()) def->LoadLevelData();
    if (options_.fakeHeroField) {
        BattleParts parts;
        parts.heroField = [setup = options_.fieldSetup](
                              Qel::Battle::EndlessMain* main, EndlessDungeon::HeroType type,
                              int hitPoint, Qel::Puzzle::PuzzleSerializeFieldManager* registry) {
            auto field = std::make_unique<FakeHeroField>(main, type, hitPoint, registry);
            if (setup) setup(*field);
            return field;
        };
        BattleParts::Install(std::move(parts));
    }
    PrepareBattle();
}

void BattleHarness::PrepareBattle() {
    // The stage a development start opens: 1-1 unless a test set the start-data asset.
    const auto start = Qel::StandaloneBattleStart::From(StandaloneSceneStartupPuzzleData::Entity());
    Qel::PuzzleStartData::SetPuzzleStartData(start.landId, start.dungeonId, start.stageId,
                                             start.eventId, "1", "0", start.dungeonName,
                                             start.stageName, 1, 1234);
    Qel::PuzzleStartData::s_difficulty = start.Difficulty();
    // What a stage start's answer sets (the local server sends "1.0"): until then every block
    // level's attack factor is 0 and each monster's hit is the floor of 1.
    if (auto* coefficient = Qel::Domain::Core::GlobalData::Instance().MonsterCoefficient())
        for (int level = 0; level < Qel::kMonsterBlockLevels; ++level)
            coefficient->SetBlocktypeFactor(level, "1.0");
    if (auto* heroes = Qel::Domain::Core::GlobalData::Instance().HeroEntity()) {
        if (auto* roster = heroes->GetHeroList()) {
            std::vector<Qel::API::Response::Stage::ServerHeroData> list;
            for (int id : options_.heroIds) list.push_back({std::to_string(id)});
            roster->CreateHeroList(start.landId - 1, start.dungeonId - 1, start.stageId - 1,
                                   start.eventId, list, false);
        }
    }
    if (auto* global = Qel::GlobalVariable::Instance()) {
        Qel::GlobalVariable::LoginUserInfo info;
        info.maintutorial = std::to_string(options_.mainTutorialState);
        global->SetLoginUserInfo(info);
    }
}

::testing::AssertionResult BattleHarness::LoadPuzzle(int maxFrames) {
    auto loaded = LoadScene(Qel::Puzzle::PuzzleTask::kSceneName,
                            eng::SceneArgs::Of(Qel::PuzzleStartData::Current()));
    if (!loaded) return loaded;
    return StepUntil([this] { return Main() && Main()->GetDungeon(); }, maxFrames,
                     "the battle controller runs");
}

::testing::AssertionResult BattleHarness::StartGame() {
    if (auto loaded = LoadPuzzle(); !loaded) return loaded;
    if (auto game = StepUntilState(PuzzleState::PuzzleStateGame); !game) return game;
    // The screen has faded in (the back key waits for that).
    Qel::FadeTask* fade = Qel::FadeTask::Instance();
    return StepUntil([&] { return fade && fade->isShow(); }, 60, "the fade-in");
}

void BattleHarness::StepReading(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (auto* main = Main(); main && !main->IsAdviceClosed()) {
            if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
        }
        Step();
    }
}

::testing::AssertionResult BattleHarness::StepUntilState(PuzzleState state, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Main() && Main()->State() == state) return ::testing::AssertionSuccess();
        StepReading();
    }
    return StepUntil([this, state] { return Main() && Main()->State() == state; }, 1,
                     "battle state " + std::to_string(static_cast<int>(state)),
                     [this] {
                         return Main()
                                    ? "state " + std::to_string(static_cast<int>(Main()->State()))
                                    : std::string("no battle");
                     });
}

Qel::Puzzle::PuzzleTask* BattleHarness::Task() const {
    return eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
}

Qel::Battle::EndlessMain* BattleHarness::Main() const {
    auto* task = Task();
    return task ? task->MainTask() : nullptr;
}

FakeHeroField* BattleHarness::Field() const {
    auto* main = Main();
    return main ? dynamic_cast<FakeHeroField*>(main->GetDungeon()) : nullptr;
}

std::string BattleHarness::LabelText(const std::string& name) const {
    return Text(std::string(kInfoPath) + "/" + name).value_or("<missing>");
}

}  // namespace qeltest
