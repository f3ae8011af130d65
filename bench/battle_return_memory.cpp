// The memory of a battle and the way back, in the client as it runs against the local server:
// a player past the tutorial comes to the stage list of the land's first dungeon, chooses its
// top stage, waits on the party choice, goes into the battle through its introduction, wins
// it by digging the bottom rows, touches on through the result's pages and comes back to the
// stage list, then chooses the stage again. The resident size (VmRSS) and the heap in use
// (malloc's count, so memory freed but kept by the allocator shows apart) are read once each
// screen has settled; the battle's figure is its highest reading, and the run's high-water
// mark (VmHWM) is read before and after the battle. Goal: every screen after the battle
// within 10 MB of the same screen before it. One run is one client process, so nothing of a
// previous run is counted. With QEL_BENCH_MEMORY_DETAIL set, the run also prints the largest
// live textures and the scenes' objects at each reading, and after the battle what letting
// each cache go would give back.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/controller/EndlessMain.h"
#include "battle/result/EndlessResult.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/images/BundleTextures.h"
#include "engine/Engine.h"
#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Layout.h"
#include "engine/Ref.h"
#include "engine/Scenes.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Texture.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/scene/PuzzleTask.h"
#include "stage_select/Dungeon.h"
#include "stage_select/PartyManager.h"
#include "stage_select/StageItem.h"
#include "stage_select/StageManager.h"
#include "support/ChildClient.h"
#include "support/HomePlayer.h"
#include "support/LocalServer.h"
#include "support/ScreenTouch.h"
#include "ui/MessageWindow.h"

namespace {

namespace fs = std::filesystem;
using State = Qel::Dungeon::State;
using PuzzleState = Qel::Puzzle::PuzzleMain::PuzzleState;
using Qel::Battle::EndlessResult;

constexpr int kSettleFrames = 60;
constexpr double kGoalMb = 10.0;
constexpr const char* kBlocks = "UI Root/Camera/Panel/Puzzle/BlockPanel/";
// The result's buttons a player presses on the way out: the score page's, then on the
// experience page its dialogs before the page's own (the decline of a retry after a loss).
constexpr const char* kScoreButton = "UI Root/Camera/Panel/Result/Score/Button";
constexpr const char* kExpButtons[] = {"UI Root/Camera/Panel/Result/Exp/UpDialog/Button",
                                       "UI Root/Camera/Panel/Result/Exp/AxeLevelUpDialog/Button",
                                       "UI Root/Camera/Panel/Result/Exp/Button",
                                       "UI Root/Camera/Panel/Result/Exp/RetryObj/RetryCanselBtn"};

// One reading of the process's memory, in MB.
struct Reading {
    double rss = 0;
    double heap = 0;
    double textures = 0;  // what the live textures hold
    int textureCount = 0;
};

// kB of a /proc/self/status line, in MB; read without allocating much, since the reading
// happens inside the measured process.
double StatusMb(const char* key) {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double mb = 0;
    const size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
            mb = std::atof(line + n + 1) / 1024.0;
            break;
        }
    std::fclose(f);
    return mb;
}
Reading Read() {
    const struct mallinfo2 m = mallinfo2();
    Reading r{StatusMb("VmRSS"), static_cast<double>(m.uordblks + m.hblkhd) / (1024.0 * 1024.0)};
    size_t bytes = 0;
    eng::Texture::ForEachLive([&](const eng::Texture& t) {
        bytes += t.MemoryBytes();
        ++r.textureCount;
    });
    r.textures = static_cast<double>(bytes) / (1024.0 * 1024.0);
    return r;
}

// With QEL_BENCH_MEMORY_DETAIL set, the child lists the largest live textures at a reading,
// for finding what a screen keeps.
void ListTextures(const char* where) {
    if (!std::getenv("QEL_BENCH_MEMORY_DETAIL")) return;
    std::vector<std::pair<size_t, std::string>> all;
    eng::Texture::ForEachLive([&](const eng::Texture& t) {
        all.emplace_back(t.MemoryBytes(), t.Name() + " " + std::to_string(t.Width()) + "x" +
                                              std::to_string(t.Height()));
    });
    std::sort(all.rbegin(), all.rend());
    std::vector<eng::Scene*> scenes = eng::Scenes::Loaded();
    if (eng::Scene* kept = eng::Scenes::Persistent()) scenes.push_back(kept);
    const std::function<int(const eng::GameObject&)> count = [&](const eng::GameObject& o) {
        int n = 1;
        for (int i = 0; i < o.ChildCount(); ++i) n += count(*o.Child(i));
        return n;
    };
    for (eng::Scene* scene : scenes) {
        std::printf("-- scene %s\n", scene->Name().c_str());
        for (eng::GameObject* root : scene->Roots())
            std::printf("     %6d  %s\n", count(*root), root->Name().c_str());
    }
    std::printf("== %s: %zu textures\n", where, all.size());
    for (size_t i = 0; i < all.size() && i < 40; ++i)
        std::printf("  %8.2f MB  %s\n", static_cast<double>(all[i].first) / 1048576.0,
                    all[i].second.c_str());
    std::fflush(stdout);
}

// Which cache keeps what: each let go in turn, the memory read after each.
void TryClears() {
    if (!std::getenv("QEL_BENCH_MEMORY_DETAIL")) return;
    const auto show = [](const char* what) {
        eng::Assets::UnloadUnusedAssets();
        const Reading r = Read();
        std::printf("after %-28s rss %.1f heap %.1f textures %.1f (%d)\n", what, r.rss, r.heap,
                    r.textures, r.textureCount);
    };
    show("nothing");
    {
        eng::EngineState& st = eng::Engine::Get().State();
        std::printf("objects %zu routines %zu drawers %zu hooks %zu graveyard %zu/%zu\n",
                    st.objects.size(), st.routines.size(), st.drawers.size(),
                    st.frameStartHooks.size(), st.graveyardObjects.size(),
                    st.graveyardComponents.size());
        std::map<std::string, int> rootless;
        for (const auto& obj : st.objects) {
            const eng::GameObject* top = obj.get();
            while (top->Parent()) top = top->Parent();
            rootless[top->Name()]++;
        }
        for (const auto& [name, n] : rootless) std::printf("   top %6d %s\n", n, name.c_str());
    }
    std::printf("resources cache entries %zu\n", Qel::ResourcesLoadManager::EntryCount());
    Qel::ResourcesLoadManager::Clear();
    show("ResourcesLoadManager");
    if (auto* t = Qel::TextureLoadManager::Instance()) {
        for (auto type : {Qel::TextureType::TextureTypeHero, Qel::TextureType::TextureTypeMonster,
                          Qel::TextureType::TextureTypeEffect, Qel::TextureType::TextureTypeSkill})
            t->ReleaseTexture(type);
        t->ReleaseEffectTexture();
    }
    show("TextureLoadManager");
    if (auto* b = Qel::AssetBundleManager::Instance()) b->UnloadAllAsset();
    show("AssetBundleManager");
    Qel::Domain::Core::BundleTextures::Instance().ReleaseAll();
    show("BundleTextures");
    eng::Layouts::ClearCache();
    show("Layouts");
    malloc_trim(0);
    show("malloc_trim");
    std::fflush(stdout);
}

struct MemoryRun {
    bool ok = false;
    bool won = false;
    int stage = 0;  // how far the drive came
    Reading listBefore, partyBefore, introduction, battle, result, listAfter, partyAfter;
    double hwmBefore = 0, hwmAfter = 0;
};

qelbench::LocalServer& TheServer() {
    static qelbench::LocalServer server("qel_bench_battle_memory");
    return server;
}

Qel::Battle::EndlessMain* Battle() {
    auto* task = eng::FindObjectOfType<Qel::Puzzle::PuzzleTask>();
    return task ? task->MainTask() : nullptr;
}

// Watches the client from the start of each frame and drives it from the stage list through
// the battle and back.
class BattleRoad {
public:
    explicit BattleRoad(MemoryRun& run) : run_(run) {}
    void OnFrameStart() {
        run_.stage = stage_;
        const bool released = pressed_.has_value();
        if (pressed_) {  // the release of the last frame's press
            eng::Input::Push(eng::InputEvent::Up(0, *pressed_));
            pressed_.reset();
        }
        const std::string scene = eng::Scenes::ActiveName();
        auto* dungeon = eng::Scenes::ActiveRoot<Qel::Dungeon>();
        switch (stage_) {
            case 0:  // the stage list before the battle
            case 6:  // and after it
                if (StageListSettled(dungeon, stage_ == 0)) {
                    (stage_ == 0 ? run_.listBefore : run_.listAfter) = Read();
                    ListTextures(stage_ == 0 ? "list before" : "list after");
                    if (stage_ == 6) TryClears();
                    if (auto* stages = eng::FindObjectOfType<Qel::StageManager>())
                        stages->Items().front()->OnClick();
                    Next();
                }
                break;
            case 1:  // the party choice waits
            case 7:
                if (dungeon && dungeon->GetState() == State::PartySelect && dungeon->PartyPanel() &&
                    dungeon->PartyPanel()->IsWaiting() && ++inStage_ > kSettleFrames) {
                    if (stage_ == 1) {
                        run_.partyBefore = Read();
                        ListTextures("party before");
                        run_.hwmBefore = StatusMb("VmHWM");
                        if (auto* party = eng::FindObjectOfType<Qel::PartyManager>())
                            party->OnButtonGoPuzzle();
                        Next();
                    } else {
                        run_.partyAfter = Read();
                        ListTextures("party after");
                        run_.hwmAfter = StatusMb("VmHWM");
                        run_.ok = true;
                        eng::Engine::Get().RequestQuit();
                    }
                }
                break;
            case 2:  // the introduction
                if (scene == "Introduction") Keep(run_.introduction, 10);
                if (scene == "Puzzle") Next();
                break;
            case 3:  // the battle, won by digs
                Keep(run_.battle, 10);
                if (Qel::Battle::EndlessMain* main = Battle()) {
                    // A player reading along: a line of the demon lord that waits is paged on.
                    if (!main->IsAdviceClosed())
                        if (auto* window = main->GetMessageWindow()) window->ForceMessageFinish();
                    if (main->State() == PuzzleState::PuzzleStateGame) Dig();
                    // Lost on time after all: the game-over screen is touched on.
                    if (main->State() == PuzzleState::PuzzleStateGameOverInit2 && !released &&
                        ++inStage_ % 40 == 0)
                        Press({360, 900});
                    if (main->State() == PuzzleState::PuzzleStateClear) run_.won = true;
                    EndlessResult* result = main->GetResult();
                    if (result && result->GetPhase() != EndlessResult::ResultPhaseNone) Next();
                }
                break;
            case 4:  // the score page
                if (Qel::Battle::EndlessMain* main = Battle();
                    main && main->GetResult() &&
                    main->GetResult()->GetPhase() == EndlessResult::ResultPhasePage1Wait &&
                    ++inStage_ > kSettleFrames) {
                    run_.result = Read();
                    ListTextures("result");
                    Next();
                }
                break;
            case 5:  // touched on through the pages until the battle leaves
                if (scene != "Puzzle") {
                    Next();
                    break;
                }
                TouchOn();
                break;
            default:
                break;
        }
    }

private:
    void Next() {
        ++stage_;
        inStage_ = 0;
        frame_ = 0;
    }
    void Press(eng::Vec2 p) {
        eng::Input::Push(eng::InputEvent::Down(0, p));
        pressed_ = p;
    }
    bool StageListSettled(Qel::Dungeon* dungeon, bool first) {
        if (!dungeon) return false;
        const State state = dungeon->GetState();
        if (first && (state == State::None || state == State::WorldDownload)) {
            // As back from a battle in the first dungeon: the list opens at once.
            Qel::PuzzleStartData::LandNo = 0;
            Qel::PuzzleStartData::DungeonNo = 0;
            if (Qel::GlobalVariable* global = Qel::GlobalVariable::Instance())
                global->SetDispDungeonMenuMode(Qel::DispDungeonMenuMode::LastStage);
            return false;
        }
        auto* stages = eng::FindObjectOfType<Qel::StageManager>();
        return state == State::StageSelect && stages && stages->IsAnimeEnd() &&
               !stages->Items().empty() && ++inStage_ > kSettleFrames;
    }
    // The highest reading of a screen, taken every few frames.
    void Keep(Reading& high, int every) {
        if (frame_++ % every != 0) return;
        const Reading now = Read();
        high.rss = std::max(high.rss, now.rss);
        high.heap = std::max(high.heap, now.heap);
        high.textures = std::max(high.textures, now.textures);
        high.textureCount = std::max(high.textureCount, now.textureCount);
    }
    // A dig every fifth frame, walking the bottom rows: the monsters they call up defeat
    // the stage's heroes within a minute.
    void Dig() {
        if (pressed_ || ++digFrame_ % 5 != 0) return;
        const int n = digFrame_ / 5;
        if (eng::GameObject* block = eng::GameObject::FindByPath(kBlocks + std::to_string(n % 7) +
                                                                 "/" + std::to_string(n % 3)))
            Press(qelbench::ScreenPointOf(*block));
    }
    // Taps on the talk read it on; the pages go on by their buttons.
    void TouchOn() {
        if (pressed_) return;
        const int at = inStage_++ % 40;
        if (at == 0) Press({360, 300});
        Qel::Battle::EndlessMain* main = Battle();
        EndlessResult* result = main ? main->GetResult() : nullptr;
        if (at != 20 || !result) return;
        const auto phase = result->GetPhase();
        if (phase == EndlessResult::ResultPhasePage1Wait) {
            PressIfShown(kScoreButton);
        } else if (phase == EndlessResult::ResultPhasePage2Wait) {
            for (const char* path : kExpButtons)
                if (PressIfShown(path)) return;
        }
    }
    bool PressIfShown(const char* path) {
        eng::GameObject* button = eng::GameObject::FindByPath(path);
        if (!button || !button->ActiveInHierarchy()) return false;
        Press(qelbench::ScreenPointOf(*button));
        return true;
    }

    MemoryRun& run_;
    int stage_ = 0, inStage_ = 0, frame_ = 0, digFrame_ = 0;
    std::optional<eng::Vec2> pressed_;
};

void DriveTheRoad(MemoryRun& run) {
    auto road = std::make_shared<BattleRoad>(run);
    eng::Engine::Get().AddFrameStartHook([road] { road->OnFrameStart(); });
}

void Report(benchmark::State& state, const char* name, const Reading& r) {
    state.counters[std::string(name) + "_rss_mb"] = r.rss;
    state.counters[std::string(name) + "_heap_mb"] = r.heap;
    state.counters[std::string(name) + "_texture_mb"] = r.textures;
}

void BM_BattleAndBackMemory(benchmark::State& state) {
    if (!TheServer().Ok()) {
        state.SkipWithError("the local server did not start");
        return;
    }
    const fs::path data = TheServer().Dir() / "player";
    if (!qelbench::PrepareHomePlayer(TheServer(), data, "status={'maintutorial': '19'}")) {
        state.SkipWithError("the player could not be prepared");
        return;
    }
    MemoryRun run;
    for (auto _ : state) {
        double cpu = 0;
        run = qelbench::RunClientInChild<MemoryRun>(
            {"--headless", "--frames", "20000", "--seed", "1", "--scene", Qel::Dungeon::kSceneName,
             "--data-dir", data.string(), "--api-url", TheServer().Api(), "--asset-url",
             TheServer().Asset()},
            DriveTheRoad, &cpu);
        if (!run.ok) {
            state.SkipWithError(
                ("the road stopped at its stage " + std::to_string(run.stage)).c_str());
            return;
        }
        state.SetIterationTime(cpu);
    }
    Report(state, "list_before", run.listBefore);
    Report(state, "party_before", run.partyBefore);
    Report(state, "introduction", run.introduction);
    Report(state, "battle_peak", run.battle);
    Report(state, "result", run.result);
    Report(state, "list_after", run.listAfter);
    Report(state, "party_after", run.partyAfter);
    state.counters["hwm_before_mb"] = run.hwmBefore;
    state.counters["hwm_after_mb"] = run.hwmAfter;
    state.counters["list_growth_mb"] = run.listAfter.rss - run.listBefore.rss;
    state.counters["party_growth_mb"] = run.partyAfter.rss - run.partyBefore.rss;
    state.counters["goal_growth_mb"] = kGoalMb;
    state.counters["won"] = run.won ? 1 : 0;
    state.SetLabel("CPU seconds of the whole road");
}
BENCHMARK(BM_BattleAndBackMemory)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
