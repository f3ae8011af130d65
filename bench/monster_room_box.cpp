// The monster room's box of 300 entries (the local server's box limit) and of 2,000, headless
// at 720x1240 over the sample tables: every frame from the answer's arrival to the box screen
// faded in (the cells made a budget at a time, then bound), a steady frame while its list
// scrolls (logic and drawing, the culling pass included), the frame of a sort-button tap, the
// frame of a filter switch, and the composition's base and bait boxes; after an action, the
// frames that bind the cells out of view a budget at a time. The answer is handed
// to the room as its box_data callback would; no server is needed for one request. Figures
// are the main thread's CPU time; each case reports the worst frame beside the mean, against
// the 16 ms a frame may take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "monster_growth/compose/MaouRoomComposeScreen.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "support/AllocationCounter.h"
#include "support/BoxFrames.h"
#include "support/CpuClock.h"
#include "support/MonsterRoomHost.h"
#include "ui/TutorialManager.h"

namespace {

using P = Qel::MaouRoomPhase;

Qel::Room::MaouRoom::BoxDataApiResponse Answer(int entries) {
    return qelbench::SampleBoxAnswer(
        entries, [](int i) { return i % 4 == 3   ? "1"
                                    : i % 4 == 2 ? "3"
                                                 : "2"; },
        [](int i) { return i % 17 == 0; });
}

bool SetUpProcess(const std::filesystem::path& dataFolder) {
    Qel::App::ClientProcessOptions options;
    options.dataFolder = dataFolder;
    return Qel::App::SetUpClientProcess(options).tableFailures.empty();
}

using Frames = qelbench::BoxFrames;

// The room in a host panel under a UI camera, as the home holds it, its box answered.
class Room : public qelbench::MonsterRoomHost {
public:
    explicit Room(int entries) : MonsterRoomHost("qel_bench_monster_room_box", SetUpProcess) {
        if (!ok_) return;
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        if (auto* tutorial = Qel::TutorialManager::Instance()) {
            tutorial->SetSubState(Qel::TutorialType::SubBox, true);
            tutorial->SetSubState(Qel::TutorialType::SubMonsterStrongly, true);
        }
        eng::Engine::Get().Step();
        answer_ = Answer(entries);
        RoomOf().EndApiBoxData(&answer_);
    }
    Qel::Room::MaouRoomBox& Box() {
        return *dynamic_cast<Qel::Room::MaouRoomBox*>(RoomOf().BoxCells());
    }
    // One frame as the home steps the room while its box loads: the room's box step, then
    // the frame; each frame is timed into frames when given.
    void LoadingFrame(Frames* frames) {
        const double start = qelbench::CpuSeconds();
        if (RoomOf().GetBoxUpdate()) RoomOf().UpdateBoxData();
        Frame();
        if (frames) frames->Add(qelbench::CpuSeconds() - start);
    }
    // The cells made and bound, then a screen's box faded in from its opening phase.
    bool ToScreen(P opening, P open, Frames* frames) {
        for (int i = 0; i < 600 && RoomOf().GetBoxUpdate(); ++i) LoadingFrame(frames);
        if (RoomOf().GetBoxUpdate()) return false;
        Manager()->SetMain(false);
        RoomOf().SetPhase(opening);
        for (int i = 0; i < 120 && RoomOf().GetPhase() != open; ++i) LoadingFrame(frames);
        return RoomOf().GetPhase() == open;
    }
    bool ToBox(Frames* frames = nullptr) {
        return ToScreen(P::MaouRoomPhaseBoxInit, P::MaouRoomPhaseBox, frames);
    }
    eng::ui::ScrollView* View() { return Box().PanelManager()->ItemListScrollView(); }

private:
    Qel::Room::MaouRoom::BoxDataApiResponse answer_;
};

// The frames after an action until every cell is bound to its entry (the rows out of view are
// bound a budget a frame), each timed into after; returns how many there were.
long AfterFrames(Room& room, Frames& after) {
    long n = 0;
    for (; n < 120 && room.Box().CellsPending(); ++n) {
        const double start = qelbench::CpuSeconds();
        room.Frame();
        after.Add(qelbench::CpuSeconds() - start);
    }
    return n;
}

void ReportAfter(benchmark::State& state, const Frames& after, long framesToBound) {
    state.counters["after_worst_ms"] = after.WorstMs();
    state.counters["frames_to_bound"] = static_cast<double>(framesToBound);
}

// Every frame from the answer to the box screen faded in, the cells made and bound on the way.
void BM_BoxOpenFrames(benchmark::State& state) {
    Frames frames, after;
    long framesPerOpen = 0, framesToBound = 0;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>(static_cast<int>(state.range(0)));
        if (!room->Ok()) {
            state.SkipWithError("the room did not build");
            return;
        }
        state.ResumeTiming();
        const long before = frames.count;
        if (!room->ToBox(&frames)) {
            state.SkipWithError("no box screen");
            return;
        }
        framesToBound = std::max(framesToBound, AfterFrames(*room, after));
        state.PauseTiming();
        framesPerOpen = frames.count - before;
        cells = static_cast<int>(room->Box().MitigationList().size());
        room.reset();
        state.ResumeTiming();
    }
    frames.Report(state);
    state.counters["frames"] = static_cast<double>(framesPerOpen);
    state.counters["cells"] = cells;
    ReportAfter(state, after, framesToBound);
}
BENCHMARK(BM_BoxOpenFrames)->Arg(300)->Arg(2000)->Iterations(3)->Unit(benchmark::kMillisecond);

// A steady frame of the box screen while the list scrolls down and back.
void BM_BoxSteadyScrollFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    if (!room.Ok() || !room.ToBox()) {
        state.SkipWithError("no box screen");
        return;
    }
    eng::ui::ScrollView* view = room.View();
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
    qelbench::ScrollFrames(
        state, *view, [&] { room.Frame(); }, qelbench::Allocations);
    state.counters["allocs_without_box"] = sceneAllocs;
}
BENCHMARK(BM_BoxSteadyScrollFrame)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(480)
    ->Unit(benchmark::kMillisecond);

// A sort button's tap and the frame it lands in, scrolled halfway down: the sort of every
// entry and the rebinding of the cells, cycling through each sort type and both orders.
void BM_BoxSortFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    if (!room.Ok() || !room.ToBox()) {
        state.SkipWithError("no box screen");
        return;
    }
    room.View()->MoveRelative({0.f, 1500.f});
    for (int i = 0; i < 10; ++i) room.Frame();
    qelbench::SortFrames(state, [&] {
        room.Box().ItemBoxSort();
        room.Frame();
    });
}
BENCHMARK(BM_BoxSortFrame)->Arg(300)->Arg(2000)->Iterations(28)->Unit(benchmark::kMillisecond);

// A filter button's switch and the frame it lands in: every entry rebound for the phase,
// the filtered kind greyed behind the shown ones, then sorted; the monsters off and on again.
void BM_BoxFilterFrame(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    if (!room.Ok() || !room.ToBox()) {
        state.SkipWithError("no box screen");
        return;
    }
    for (int i = 0; i < 10; ++i) room.Frame();
    Frames frames, after;
    long framesToBound = 0;
    for (auto _ : state) {
        const double start = qelbench::CpuSeconds();
        room.Box().SwitchFilterButton(Qel::Room::BoxFilterType::Monster);
        room.Frame();
        benchmark::ClobberMemory();
        frames.Add(qelbench::CpuSeconds() - start);
        framesToBound = std::max(framesToBound, AfterFrames(room, after));
    }
    frames.Report(state);
    ReportAfter(state, after, framesToBound);
}
BENCHMARK(BM_BoxFilterFrame)->Arg(300)->Arg(2000)->Iterations(10)->Unit(benchmark::kMillisecond);

// The composition: its base box opened from the room (every frame from the answer on), then
// the bait box opened by the bait slot's tap and the base box again by the back key, each a
// tap and the frame it lands in.
void BM_ComposeBaitBoxFrames(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    Frames opening;
    if (!room.Ok() || !room.ToScreen(P::MaouRoomPhaseComposeMonsterInit,
                                     P::MaouRoomPhaseComposeMonster, &opening)) {
        state.SkipWithError("no composition box");
        return;
    }
    auto* screen = Qel::Growth::MaouRoomComposeScreen::Of(room.RoomOf());
    if (!screen) {
        state.SkipWithError("no composition screen");
        return;
    }
    for (int i = 0; i < 10; ++i) room.Frame();
    Frames bait, base, after;
    long framesToBound = 0;
    for (auto _ : state) {
        double start = qelbench::CpuSeconds();
        screen->ComposeSelectItemOpen(-1);
        room.Frame();
        bait.Add(qelbench::CpuSeconds() - start);
        framesToBound = std::max(framesToBound, AfterFrames(room, after));
        for (int i = 0; i < 5; ++i) room.Frame();
        start = qelbench::CpuSeconds();
        screen->ComposeSelectMonsterOpen();
        room.Frame();
        base.Add(qelbench::CpuSeconds() - start);
        framesToBound = std::max(framesToBound, AfterFrames(room, after));
        for (int i = 0; i < 5; ++i) room.Frame();
    }
    bait.Report(state);
    ReportAfter(state, after, framesToBound);
    state.counters["base_box_worst_ms"] = base.worst * 1e3;
    state.counters["opening_worst_ms"] = opening.worst * 1e3;
    state.counters["opening_mean_ms"] =
        opening.count ? opening.total * 1e3 / static_cast<double>(opening.count) : 0.0;
}
BENCHMARK(BM_ComposeBaitBoxFrames)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
