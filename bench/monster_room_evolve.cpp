// The evolve box over a box of 2000 entries, headless at 720x1240 over the sample tables: the
// marking of every cell (the owned materials counted once, every evolvable base's
// destinations tested against those counts), and a steady frame of the shown evolve box with
// the allocations it makes beyond those of the scene without the box panel. Figures are the
// main thread's CPU time.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Panel.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/box/MaouRoomBox.h"
#include "ui/boxcell/BoxObjData.h"
#include "domain/GlobalData.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/MonsterRoomHost.h"
#include "ui/TutorialManager.h"

namespace {

using P = Qel::MaouRoomPhase;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
constexpr int kEntries = 2000;

// Monsters of the sample lines (every one at its level limit, some at their last stage),
// heroes and the baits the routes name, a few of each kind favourites.
Qel::Room::MaouRoom::BoxDataApiResponse Answer() {
    static const int kMonsters[] = {1, 2, 3, 6, 7, 40, 41, 43, 78, 79, 83, 193, 194, 147, 149, 160, 172, 174};
    static const int kBaits[] = {1, 2, 3, 4, 5, 11, 12, 13};
    Qel::Room::MaouRoom::BoxDataApiResponse a;
    a.maxbox = a.num = std::to_string(kEntries);
    a.newmonsterbook = a.newherobook = a.newbox = "0";
    a.boxlist.emplace();
    for (int i = 0; i < kEntries; ++i) {
        Qel::API::ResponseParam::BoxListClass e;
        e.boxseq = std::to_string(i + 1);
        const int kind = i % 5 < 2 ? 2 : i % 5 == 2 ? 1 : 3;
        e.boxkind = std::to_string(kind);
        e.id = std::to_string(kind == 2   ? kMonsters[i % std::size(kMonsters)]
                              : kind == 1 ? 1 + i % 30
                                          : kBaits[i % std::size(kBaits)]);
        e.lv = e.lvlimit = "10";
        e.getdate = std::to_string(1700000000 + (i * 7919) % 100000);
        e.favoriteflg = i % 13 == 0 ? "1" : "0";
        e.partyflg = "0";
        a.boxlist->push_back(e);
    }
    return a;
}

bool SetUpProcess(const std::filesystem::path& dataFolder) {
    Qel::App::ClientProcessOptions options;
    options.dataFolder = dataFolder;
    return Qel::App::SetUpClientProcess(options).tableFailures.empty();
}

class Room : public qelbench::MonsterRoomHost {
public:
    Room() : MonsterRoomHost("qel_bench_monster_room_evolve", SetUpProcess) {
        if (!ok_) return;
        // The entities over the loaded tables, as the game's start makes them.
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        if (auto* tutorial = Qel::TutorialManager::Instance()) {
            tutorial->SetSubState(Qel::TutorialType::SubBox, true);
            tutorial->SetSubState(Qel::TutorialType::SubMonsterEvolution, true);
        }
        eng::Engine::Get().Step();
        answer_ = Answer();
        RoomOf().EndApiBoxData(&answer_);
    }
    Qel::Room::MaouRoomBox& Box() {
        return *dynamic_cast<Qel::Room::MaouRoomBox*>(RoomOf().BoxCells());
    }
    Qel::Growth::MaouRoomEvolveScreen* Screen() {
        return Qel::Growth::MaouRoomEvolveScreen::Of(RoomOf());
    }
    // The cells made and bound, then the evolve box faded in.
    bool ToEvolveBox() {
        while (RoomOf().GetBoxUpdate()) RoomOf().UpdateBoxData();
        Manager()->SetMain(false);
        RoomOf().SetPhase(P::MaouRoomPhaseEvolveBoxInit);
        for (int i = 0; i < 120 && !RoomOf().CheckPhase(P::MaouRoomPhaseEvolveBox); ++i) Frame();
        return RoomOf().CheckPhase(P::MaouRoomPhaseEvolveBox) && Screen();
    }

private:
    Qel::Room::MaouRoom::BoxDataApiResponse answer_;
};

// The CPU time and the allocations of one step, summed over the benchmark's iterations.
struct Measured {
    double cpu = 0;
    long allocations = 0;
    template <class Step>
    void Add(Step&& step) {
        const long before = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        step();
        benchmark::ClobberMemory();
        cpu += qelbench::CpuSeconds() - start;
        allocations += qelbench::Allocations() - before;
    }
};

// One marking of the 2000 cells, as a sort or filter change in the evolve box runs it.
void BM_EvolveBoxMarking(benchmark::State& state) {
    Room room;
    if (!room.Ok() || !room.ToEvolveBox()) {
        state.SkipWithError("no evolve box");
        return;
    }
    Measured m;
    for (auto _ : state) m.Add([&] { room.Screen()->MarkBox(room.Box()); });
    const double n = static_cast<double>(state.iterations());
    state.counters["marking_ms"] = m.cpu * 1e3 / n;
    state.counters["of_budget"] = m.cpu * 1e3 / n / kFrameBudgetMs;
    state.counters["allocs_per_marking"] = static_cast<double>(m.allocations) / n;
    state.counters["evolvable_ids"] = static_cast<double>(room.Screen()->Evolve().EvolvableIds().size());
    int marked = 0;
    for (const auto& cell : room.Box().GetBoxObjData())
        marked += cell->GetItemObj() && cell->GetItemObj()->Find("Evolvable") &&
                  cell->GetItemObj()->Find("Evolvable")->ActiveSelf();
    state.counters["cells_marked"] = marked;
    state.counters["cells"] = static_cast<double>(room.Box().GetBoxObjData().size());

}
BENCHMARK(BM_EvolveBoxMarking)->Iterations(20)->Unit(benchmark::kMillisecond);

// A steady frame of the shown evolve box; the allocations are the box panel's share.
void BM_EvolveBoxSteadyFrame(benchmark::State& state) {
    Room room;
    if (!room.Ok() || !room.ToEvolveBox()) {
        state.SkipWithError("no evolve box");
        return;
    }
    for (int i = 0; i < 30; ++i) room.Frame();
    eng::GameObject& panel =
        room.RoomOf().PhasePanel(Qel::Room::MaouRoomPhasePanel::MaouRoomPhasePanelBox)->Owner();
    panel.SetActive(false);
    room.Frame();
    const long baseBefore = qelbench::Allocations();
    for (int i = 0; i < 30; ++i) room.Frame();
    const double sceneAllocs = static_cast<double>(qelbench::Allocations() - baseBefore) / 30.0;
    panel.SetActive(true);
    for (int i = 0; i < 30; ++i) room.Frame();
    Measured m;
    for (auto _ : state) m.Add([&] { room.Frame(); });
    const double n = static_cast<double>(state.iterations());
    state.counters["frame_ms"] = m.cpu * 1e3 / n;
    state.counters["of_budget"] = m.cpu * 1e3 / n / kFrameBudgetMs;
    state.counters["allocs_per_frame"] = static_cast<double>(m.allocations) / n;
    state.counters["allocs_without_box"] = sceneAllocs;
}
BENCHMARK(BM_EvolveBoxSteadyFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace
