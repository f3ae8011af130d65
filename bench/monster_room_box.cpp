// The monster room's box of 2000 entries, headless at 720x1240 over the sample tables: the
// frame that creates every cell, the frame after it that binds and sorts them, a steady
// frame of the box screen while its list scrolls (logic and drawing, the culling pass
// included), and a sort-button tap's sort and rebind for each sort type. The answer is
// handed to the room as its box_data callback would; no server is needed for one request.
// Figures are the main thread's CPU time; the counters give the allocations of the timed
// work and the frame as a share of the 33 ms budget.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/MonsterRoomComponents.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/MonsterRoomHost.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace {

using P = Qel::MaouRoomPhase;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
constexpr int kEntries = 2000;

Qel::Room::MaouRoom::BoxDataApiResponse Answer() {
    Qel::Room::MaouRoom::BoxDataApiResponse a;
    a.maxbox = std::to_string(kEntries);
    a.num = std::to_string(kEntries);
    a.newmonsterbook = a.newherobook = a.newbox = "0";
    a.boxlist.emplace();
    for (int i = 0; i < kEntries; ++i) {
        Qel::API::ResponseParam::BoxListClass e;
        e.boxseq = std::to_string(i + 1);
        e.boxkind = i % 4 == 3 ? "1" : i % 4 == 2 ? "3" : "2";
        e.id = std::to_string(i % 4 == 2 ? 1 + i % 3 : 1 + i % 40);
        e.lv = std::to_string(1 + i % 50);
        e.getdate = std::to_string(1700000000 + (i * 7919) % 100000);
        e.favoriteflg = i % 17 == 0 ? "1" : "0";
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

// The room in a host panel under a UI camera, as the home holds it, its box answered.
class Room : public qelbench::MonsterRoomHost {
public:
    Room() : MonsterRoomHost("qel_bench_monster_room_box", SetUpProcess) {
        if (!ok_) return;
        if (auto* tutorial = Qel::TutorialManager::Instance())
            tutorial->SetSubState(Qel::TutorialType::SubBox, true);
        eng::Engine::Get().Step();
        answer_ = Answer();
        RoomOf().EndApiBoxData(&answer_);
    }
    Qel::Room::MaouRoomBox& Box() {
        return *dynamic_cast<Qel::Room::MaouRoomBox*>(RoomOf().BoxCells());
    }
    // The cells made and bound, then the box screen faded in.
    bool ToBox() {
        while (RoomOf().GetBoxUpdate()) RoomOf().UpdateBoxData();
        Manager()->SetMain(false);
        RoomOf().SetPhase(P::MaouRoomPhaseBoxInit);
        for (int i = 0; i < 120 && RoomOf().GetPhase() != P::MaouRoomPhaseBox; ++i) Frame();
        return RoomOf().GetPhase() == P::MaouRoomPhaseBox;
    }

private:
    Qel::Room::MaouRoom::BoxDataApiResponse answer_;
};

// The creation frame and the refresh frame after it, each a whole frame.
void BM_BoxCellCreationFrames(benchmark::State& state) {
    double create = 0, refresh = 0;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>();
        if (!room->Ok()) {
            state.SkipWithError("the room did not build");
            return;
        }
        state.ResumeTiming();
        double start = qelbench::CpuSeconds();
        room->RoomOf().UpdateBoxData();
        eng::Engine::Get().Step();
        create += qelbench::CpuSeconds() - start;
        start = qelbench::CpuSeconds();
        room->RoomOf().UpdateBoxData();
        eng::Engine::Get().Step();
        refresh += qelbench::CpuSeconds() - start;
        state.PauseTiming();
        cells = static_cast<int>(room->Box().MitigationList().size());
        room.reset();
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cells"] = cells;
    state.counters["create_ms"] = create * 1e3 / n;
    state.counters["refresh_ms"] = refresh * 1e3 / n;
}
BENCHMARK(BM_BoxCellCreationFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

// A steady frame of the box screen while the list scrolls down and back.
void BM_BoxSteadyScrollFrame(benchmark::State& state) {
    Room room;
    if (!room.Ok() || !room.ToBox()) {
        state.SkipWithError("no box screen");
        return;
    }
    eng::ui::ScrollView* view = room.Box().PanelManager()->ItemListScrollView();
    for (int i = 0; i < 30; ++i) room.Frame();  // warm: every row's first showing
    // What the rest of the scene (header, dialog, fades, the drawer) allocates per frame,
    // with the box panel away: the box's own share is the difference.
    eng::GameObject& panel =
        room.RoomOf().PhasePanel(Qel::Room::MaouRoomPhasePanel::MaouRoomPhasePanelBox)->Owner();
    panel.SetActive(false);
    room.Frame();
    const long baseBefore = qelbench::Allocations();
    for (int i = 0; i < 30; ++i) room.Frame();
    const double sceneAllocs = static_cast<double>(qelbench::Allocations() - baseBefore) / 30.0;
    panel.SetActive(true);
    for (int i = 0; i < 30; ++i) room.Frame();
    int frame = 0;
    double cpu = 0;
    long allocations = 0;
    for (auto _ : state) {
        const float step = (frame++ / 120) % 2 ? -12.f : 12.f;
        const long before = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        view->MoveRelative({0.f, step});
        room.Frame();
        benchmark::ClobberMemory();
        cpu += qelbench::CpuSeconds() - start;
        allocations += qelbench::Allocations() - before;
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = cpu * 1e3 / n;
    state.counters["frame_ms"] = ms;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocs_without_box"] = sceneAllocs;
}
BENCHMARK(BM_BoxSteadyScrollFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

// A sort button's tap: the sort of all 2000 entries and the rebinding of their cells, for
// each sort type, both orders.
void BM_BoxSortTap(benchmark::State& state) {
    Room room;
    if (!room.Ok() || !room.ToBox()) {
        state.SkipWithError("no box screen");
        return;
    }
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    const int type = static_cast<int>(state.range(0));
    double cpu = 0;
    int order = 0;
    for (auto _ : state) {
        global->SetBoxSortType(type);
        global->SetBoxSortOrder(order);
        order = (order + 2) % 4;
        const double start = qelbench::CpuSeconds();
        room.Box().ItemBoxSort();
        benchmark::ClobberMemory();
        cpu += qelbench::CpuSeconds() - start;
    }
    const double ms = cpu * 1e3 / static_cast<double>(state.iterations());
    state.counters["tap_ms"] = ms;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
}
BENCHMARK(BM_BoxSortTap)->DenseRange(0, 6)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
