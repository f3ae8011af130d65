// One frame (logic and drawing, headless at 720x1240) of a 5 x 5 bingo card while its squares
// play their looks: the new squares' open animation and the reach animation on every square,
// as the card's sequence leaves them. The card comes from a bench table of its own (25
// squares of one set), its state straight into the event entity, the card item from the
// screen's own template. The counters give the frame's CPU time, mean and worst, and the heap
// allocations of the steadiest frame; argument 0 keeps the card hidden, the same frame
// without it, so the difference is what the card costs. The reference is the 500-widget
// frame of ui_widgets.cpp, run beside it:
//   bench_bingo_card_frame && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "app/ClientServices.h"
#include "domain/EventEntity.h"
#include "domain/GlobalData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "events/BingoCard.h"
#include "masterdata/MasterCsvManager.h"
#include "support/AllocationCounter.h"
#include "support/CpuClock.h"

namespace {

constexpr int kEventId = 103;
constexpr int kCardId = 3;
constexpr int kDataId = 9;
constexpr int kSide = 5;

bool LoadTables() {
    auto& tables = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    std::string squares =
        "dataId,squareNo,no,openKind,param1,param2,param3,rate,createTime,updateTime\n";
    for (int no = 1; no <= kSide * kSide; ++no)
        squares += fmt::format("{},{},1,{},10,3,,100,2026/04/01 12:00:00,2026/04/01 12:00:00\n",
                               kDataId, no, no == 13 ? 0 : 16);
    const std::string events =
        "eventId,eventKind,dayType,startTime,endTime,eventName,eventText,publicFlag,"
        "bannerFileName,thumbnailFileName,iconFileName,transitionId,rewardId,rule,"
        "rewardCompensationText,rewardCompensationTime,closeTime,created,updated\n"
        "103,5,0,2024/01/01 00:00:00,2035/12/31 23:59:59,ビンゴ,text,1,b,t,i,103,103,r,c,"
        "2035/12/31 23:59:59,2036/01/07 23:59:59,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    return tables.LoadMasterCsvEvent(events) && tables.LoadMasterCsvBingoSquare(squares) &&
           tables.LoadMasterCsvBingoOpenKind(
               "openKind,panelKind,squareText,infoText\n0,4,FREE,free\n"
               "16,3,$1$コンボ,1回のバトルで$1$コンボを達成する\n");
}

void SetCardState() {
    using Qel::API::Response::Bingo::BingoCardResponse;
    using Qel::API::Response::Bingo::BingoSquareResponse;
    auto& global = Qel::Domain::Core::GlobalData::Instance();
    global.Initilize();
    auto* events = global.EventEntity();
    events->SetEvents(Qel::Domain::Event::EventList::EventInfos{{{kEventId, 0}}});
    BingoCardResponse card;
    card.eventId = kEventId;
    card.cardId = kCardId;
    card.bingoSquares.emplace();
    for (int no = 1; no <= kSide * kSide; ++no) {
        BingoSquareResponse s;
        s.dataId = kDataId;
        s.squareNo = no;
        s.no = 1;
        s.openKind = no == 13 ? 0 : 16;
        s.value = std::to_string(no % 7);
        s.clearStatus = no % 3 == 0 ? 1 : (no % 3 == 1 ? 2 : 0);
        card.bingoSquares->push_back(s);
    }
    events->SetBingoDataEventList(std::vector<BingoCardResponse>{card});
}

void BM_BingoCardFrame(benchmark::State& state) {
    eng::Engine::Reset();
    Qel::App::RegisterClientComponents();
    if (!LoadTables()) {
        state.SkipWithError("bench tables refused");
        return;
    }
    SetCardState();
    auto drawer = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::ui::Panel>();
    eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
    eng::GameObject* obj = eng::Instantiate("Prefab/UI/Bingo/BingoCardItem", root);
    auto* card = obj ? obj->GetComponent<Qel::Bingo::BingoCardItem>() : nullptr;
    if (!card) {
        state.SkipWithError("no card template");
        return;
    }
    card->SetData(kEventId, kCardId, kSide, nullptr);
    const bool shown = state.range(0) != 0;
    card->SetActive(shown);
    eng::Engine::Get().Step();  // starts the squares, uploads what they draw
    card->StartSquareOpenAnimation();
    for (int k = 0; k < card->SquareCount(); ++k) card->Square(k)->StartReachAnimation();
    eng::Engine::Get().Step();
    double cpu = 0, worst = 0;
    long fewest = LONG_MAX;
    for (auto _ : state) {
        const long allocations = qelbench::Allocations();
        const double start = qelbench::CpuSeconds();
        eng::Engine::Get().Step();
        benchmark::ClobberMemory();
        const double frame = qelbench::CpuSeconds() - start;
        cpu += frame;
        worst = std::max(worst, frame);
        fewest = std::min(fewest, qelbench::Allocations() - allocations);
    }
    state.counters["squares"] = shown ? card->SquareCount() : 0;
    if (state.iterations()) {
        state.counters["frame_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
        state.counters["worst_frame_ms"] = worst * 1e3;
        state.counters["fewest_allocs"] = static_cast<double>(fewest);
    }
    drawer.reset();
    eng::Engine::Reset();
}

BENCHMARK(BM_BingoCardFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
