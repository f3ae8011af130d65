// The monster book of 1000 entries, headless at 720x1240 over the sample tables with a monster
// table of 1000 enabled monsters: every frame of a first build (the pool made, the entries
// filled, the spare ones hidden), every frame of a second build on the made pool, and a steady
// frame of the book while its list scrolls (logic and drawing, the row culling included). The
// answer is handed to the book as its callback would; no server is needed for one request.
// Figures are the main thread's CPU time; the counters give the allocations of a steady frame,
// with and without the book panel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "core/scenes/FadeTask.h"
#include "domain/GlobalData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomPanelManager.h"
#include "monster_room/MonsterRoomComponents.h"
#include "monster_room/books/MaouRoomBook.h"
#include "monster_room/books/MaouRoomBookScreen.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"
#include "support/MonsterRoomHost.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"

namespace {

using P = Qel::MaouRoomPhase;
constexpr double kFrameBudgetMs = 1000.0 / 30.0;
constexpr int kEntries = 1000;

std::string Monsters() {
    std::string text = "header";
    for (int id = 1; id <= kEntries; ++id) {
        std::string fields[27];
        for (auto& f : fields) f = "0";
        fields[0] = std::to_string(id);
        fields[3] = "m" + std::to_string(id);
        fields[4] = std::to_string(1 + id % 5);
        fields[5] = std::to_string(1 + id % 5);
        fields[8] = "1";
        fields[21] = "1";
        fields[24] = std::to_string(kEntries + 1 - id);
        text += "\n";
        for (int i = 0; i < 27; ++i) text += (i ? "," : "") + fields[i];
    }
    return text;
}

Qel::Room::MaouRoomBook::MonsterAnswer BookAnswer() {
    Qel::Room::MaouRoomBook::MonsterAnswer a;
    a.allNum = kEntries;
    a.monsterIds.emplace();
    for (int id = 1; id <= kEntries; id += 3) a.monsterIds->push_back(id);
    a.getedNum = static_cast<int>(a.monsterIds->size());
    return a;
}

Qel::Room::MaouRoom::BoxDataApiResponse BoxAnswer() {
    Qel::Room::MaouRoom::BoxDataApiResponse a;
    a.maxbox = "100";
    a.num = "1";
    a.newmonsterbook = a.newherobook = a.newbox = "0";
    a.boxlist.emplace();
    Qel::API::ResponseParam::BoxListClass e;
    e.boxseq = "1";
    e.boxkind = "2";
    e.id = "1";
    e.lv = "1";
    a.boxlist->push_back(e);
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
    Room() : MonsterRoomHost("qel_bench_monster_room_books", SetUpProcess) {
        if (!ok_) return;
        if (auto* tutorial = Qel::TutorialManager::Instance())
            tutorial->SetSubState(Qel::TutorialType::SubMonsterBook, true);
        // The book's tables: every monster enabled, the numbers against the ids.
        ok_ = ok_ && Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvMonster(Monsters());
        if (!Qel::Domain::Core::GlobalData::Instance().MonsterEntity())
            Qel::Domain::Core::GlobalData::Instance().Initilize();
        eng::Engine::Get().Step();
        box_ = BoxAnswer();
        RoomOf().EndApiBoxData(&box_);
        while (RoomOf().GetBoxUpdate()) RoomOf().UpdateBoxData();
        Manager()->SetMain(false);
    }
    Qel::Room::MaouRoomBookScreen& Books() {
        for (const auto& s : RoomOf().Screens())
            if (auto* b = dynamic_cast<Qel::Room::MaouRoomBookScreen*>(s.get())) return *b;
        std::abort();
    }
    // The book handed its answer, as its callback would, and entered: every build frame's
    // CPU time (the longest kept) until the book is shown.
    bool ToBook(double& longestBuildMs, int& buildFrames) {
        // Entered from the menu list, where the room's panels are away.
        RoomOf().PhasePanel(Qel::Room::MaouRoomPhasePanel::MaouRoomPhasePanelBook)->Owner().SetActive(false);
        answer_ = BookAnswer();
        Books().Book()->EndApiCollectionMonsterData(&answer_);
        RoomOf().Connect().Set(Qel::Room::ConnectData::MonsterBook, false);
        RoomOf().SetPhase(P::MaouRoomPhaseMonsterBookInit);
        longestBuildMs = 0;
        buildFrames = 0;
        for (int i = 0; i < 200 && RoomOf().GetPhase() != P::MaouRoomPhaseMonsterBook; ++i) {
            const bool building = RoomOf().GetPhase() == P::MaouRoomPhaseMonsterBookUpdate;
            const double start = qelbench::CpuSeconds();
            Frame();
            const double ms = (qelbench::CpuSeconds() - start) * 1e3;
            if (!building) continue;
            ++buildFrames;
            longestBuildMs = std::max(longestBuildMs, ms);
        }
        return RoomOf().GetPhase() == P::MaouRoomPhaseMonsterBook;
    }

private:
    Qel::Room::MaouRoom::BoxDataApiResponse box_;
    Qel::Room::MaouRoomBook::MonsterAnswer answer_;
};

// Every frame of a first build and of a second one on the made pool: the longest of each.
void BM_BookBuildFrames(benchmark::State& state) {
    double first = 0, second = 0;
    int firstFrames = 0, secondFrames = 0, pool = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto room = std::make_unique<Room>();
        if (!room->Ok()) {
            state.SkipWithError("the room did not build");
            return;
        }
        state.ResumeTiming();
        double longest = 0;
        if (!room->ToBook(longest, firstFrames)) {
            state.SkipWithError("no book");
            return;
        }
        first = std::max(first, longest);
        if (!room->ToBook(longest, secondFrames)) {
            state.SkipWithError("no second book");
            return;
        }
        second = std::max(second, longest);
        state.PauseTiming();
        pool = room->Books().Book()->PoolSize();
        room.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = pool;
    state.counters["first_build_frames"] = firstFrames;
    state.counters["first_longest_ms"] = first;
    state.counters["second_build_frames"] = secondFrames;
    state.counters["second_longest_ms"] = second;
}
BENCHMARK(BM_BookBuildFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

// A steady frame of the book while its list scrolls down and back.
void BM_BookSteadyScrollFrame(benchmark::State& state) {
    Room room;
    double longest = 0;
    int frames = 0;
    if (!room.Ok() || !room.ToBook(longest, frames)) {
        state.SkipWithError("no book");
        return;
    }
    eng::ui::ScrollView* view = room.Books().Book()->ScrollView();
    for (int i = 0; i < 30; ++i) room.Frame();
    // What the rest of the scene allocates per frame with the book panel away.
    eng::GameObject& panel =
        room.RoomOf().PhasePanel(Qel::Room::MaouRoomPhasePanel::MaouRoomPhasePanelBook)->Owner();
    panel.SetActive(false);
    room.Frame();
    const long baseBefore = qelbench::Allocations();
    for (int i = 0; i < 30; ++i) room.Frame();
    const double sceneAllocs = static_cast<double>(qelbench::Allocations() - baseBefore) / 30.0;
    panel.SetActive(true);
    for (int i = 0; i < 30; ++i) room.Frame();
    int frame = 0;
    double cpu = 0, worst = 0;
    long allocations = 0;
    for (auto _ : state) {
        const float step = (frame++ / 120) % 2 ? -12.f : 12.f;
        const long before = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        view->MoveRelative({0.f, step});
        room.Frame();
        benchmark::ClobberMemory();
        const double spent = qelbench::CpuSeconds() - start;
        cpu += spent;
        worst = std::max(worst, spent);
        allocations += qelbench::Allocations() - before;
    }
    const double n = static_cast<double>(state.iterations());
    const double ms = cpu * 1e3 / n;
    state.counters["frame_ms"] = ms;
    state.counters["worst_ms"] = worst * 1e3;
    state.counters["of_budget"] = ms / kFrameBudgetMs;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
    state.counters["allocs_without_book"] = sceneAllocs;
}
BENCHMARK(BM_BookSteadyScrollFrame)->Iterations(480)->Unit(benchmark::kMillisecond);

}  // namespace
