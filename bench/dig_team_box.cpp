// The dig's team box (a slot's hero pick) of 300 entries and of 2,000, headless at 720x1240
// over the sample tables: every frame from a free slot's opening to the main page faded in
// (the cells made and bound a budget at a time), then the card's tap and every frame to the
// box faded in; the same again for a changed answer, which rebinds the cells already made; a
// steady frame while the box scrolls; and the frame of a sort-button tap. The selection page
// stands alone under a UI camera, as the dig page holds it; its box answer is handed over as
// the request's callback would hand it, with no transport in the process, so no server is
// needed. Figures are the main thread's CPU time; each case reports the worst frame beside the
// mean, against the 16 ms a frame may take.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/battlesetup/BattleSetup.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "dig/DigSelectPage.h"
#include "domain/GlobalData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"
#include "support/AllocationCounter.h"
#include "support/BoxFrames.h"
#include "support/CpuClock.h"
#include "ui/TutorialManager.h"

namespace {

using Phase = Qel::DigSelect::DigSelectPhase;
constexpr float kFrameMs = 1000.f / 30.f;

// Every third entry a hero, the rest monsters and baits; a few locked; room for five more.
// salt changes the locks, so that the answer is not the last one's.
Qel::DigSelectPage::BoxAnswer Answer(int entries, int salt = 0) {
    return qelbench::SampleBoxAnswer(
        entries, [](int i) { return i % 3 == 0   ? "1"
                                    : i % 3 == 1 ? "2"
                                                 : "3"; },
        [salt](int i) { return (i + salt) % 17 == 0; });
}

using Frames = qelbench::BoxFrames;

// A fresh client process over the sample tables in a scratch folder, the main tutorial done,
// the selection page under a UI camera with its card and box built from the layout.
class TeamBox {
public:
    explicit TeamBox(int entries) : entries_(entries) {
        dir_ = std::filesystem::temp_directory_path() / "qel_bench_dig_team_box";
        std::filesystem::create_directories(dir_);
        eng::Engine::Reset();
        Qel::App::ClientProcessOptions options;
        options.dataFolder = dir_;
        if (!Qel::App::SetUpClientProcess(options).tableFailures.empty()) return;
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        if (auto* tutorial = Qel::TutorialManager::Instance())
            tutorial->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        // No transport: the box request is refused at once, and the answer comes from here.
        if (eng::GameObject* network = eng::GameObject::FindWithTag("NetworkManager"))
            eng::Destroy(network);
        drawer_ = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
        auto* root = eng::GameObject::Create("OverUIRoot");
        root->AddComponent<Qel::FadeTask>();
        auto* camera = eng::GameObject::Create("Camera", root);
        camera->AddComponent<eng::Camera>();
        camera->AddComponent<eng::ui::UICamera>();
        eng::GameObject* panel = eng::Instantiate("Prefab/Dig/DigSelectPanel", camera);
        page_ = panel ? panel->GetComponent<Qel::DigSelectPage>() : nullptr;
        if (!page_) return;
        eng::Engine::Get().Step();
        page_->Initialize(nullptr);
        if (auto* global = Qel::GlobalVariable::Instance()) {
            global->SetBoxSortType(0);
            global->SetBoxSortOrder(0);
        }
        ok_ = true;
    }
    ~TeamBox() {
        drawer_.reset();
        eng::Engine::Reset();
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    TeamBox(const TeamBox&) = delete;
    TeamBox& operator=(const TeamBox&) = delete;

    bool Ok() const { return ok_; }
    Qel::DigSelectPage& Page() { return *page_; }
    Phase PhaseNow() const { return page_->Flow().Phase(); }
    // One frame as the dig page steps the selection, then the engine's with drawing; the box
    // answer handed over once the request is out.
    void Frame(Frames* frames = nullptr) {
        const double start = qelbench::CpuSeconds();
        page_->Process(kFrameMs);
        eng::Engine::Get().Step();
        if (frames) frames->Add(qelbench::CpuSeconds() - start);
        if (PhaseNow() == Phase::Loading && pending_) {
            page_->EndApiBoxData(*pending_);
            pending_.reset();
        }
    }
    // A free slot opened with this answer, to the main page; then card 0 tapped, to the box.
    bool Open(int salt, Frames* frames) {
        pending_ = Answer(entries_, salt);
        page_->PhaseChangeInit(1);
        if (!Until(Phase::Main, frames)) return false;
        page_->OnClickHeroSelect(0);
        return Until(Phase::Box, frames);
    }
    eng::ui::ScrollView* View() {
        eng::GameObject* list = page_->Owner().Find("BoxPage/ItemListPanel");
        return list ? list->GetComponent<eng::ui::ScrollView>() : nullptr;
    }

private:
    bool Until(Phase phase, Frames* frames) {
        for (int i = 0; i < 600 && PhaseNow() != phase; ++i) Frame(frames);
        return PhaseNow() == phase;
    }

    int entries_;
    bool ok_ = false;
    std::filesystem::path dir_;
    std::unique_ptr<eng::SceneDrawer> drawer_;
    Qel::DigSelectPage* page_ = nullptr;
    std::optional<Qel::DigSelectPage::BoxAnswer> pending_;
};

// Every frame of the first opening (the cells made and bound) and of a second one with a
// changed answer (the cells rebound), each from the slot's tap to the box shown.
void BM_DigTeamBoxOpenFrames(benchmark::State& state) {
    Frames first, again;
    long framesPerOpen = 0;
    int cells = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto box = std::make_unique<TeamBox>(static_cast<int>(state.range(0)));
        if (!box->Ok()) {
            state.SkipWithError("the selection page did not build");
            return;
        }
        state.ResumeTiming();
        const long before = first.count;
        if (!box->Open(0, &first)) {
            state.SkipWithError("no box on the first opening");
            return;
        }
        framesPerOpen = first.count - before;
        for (int i = 0; i < 5; ++i) box->Frame();
        if (!box->Open(1, &again)) {
            state.SkipWithError("no box on the second opening");
            return;
        }
        state.PauseTiming();
        cells = box->Page().CellCount();
        box.reset();
        state.ResumeTiming();
    }
    first.Report(state);
    state.counters["frames"] = static_cast<double>(framesPerOpen);
    state.counters["cells"] = cells;
    state.counters["reopen_worst_ms"] = again.WorstMs();
    state.counters["reopen_mean_ms"] = again.MeanMs();
}
BENCHMARK(BM_DigTeamBoxOpenFrames)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// A steady frame of the box while its list scrolls down and back.
void BM_DigTeamBoxScrollFrame(benchmark::State& state) {
    TeamBox box(static_cast<int>(state.range(0)));
    if (!box.Ok() || !box.Open(0, nullptr)) {
        state.SkipWithError("no box");
        return;
    }
    eng::ui::ScrollView* view = box.View();
    if (!view) {
        state.SkipWithError("no scroll view");
        return;
    }
    for (int i = 0; i < 30; ++i) box.Frame();
    qelbench::ScrollFrames(
        state, *view, [&] { box.Frame(); }, qelbench::Allocations);
}
BENCHMARK(BM_DigTeamBoxScrollFrame)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(480)
    ->Unit(benchmark::kMillisecond);

// A sort button's tap and the frame it lands in, scrolled halfway down: heroes and the rest
// sorted apart and the cells placed again, through each sort type and both orders.
void BM_DigTeamBoxSortFrame(benchmark::State& state) {
    TeamBox box(static_cast<int>(state.range(0)));
    if (!box.Ok() || !box.Open(0, nullptr)) {
        state.SkipWithError("no box");
        return;
    }
    if (eng::ui::ScrollView* view = box.View()) view->MoveRelative({0.f, 1500.f});
    for (int i = 0; i < 10; ++i) box.Frame();
    qelbench::SortFrames(state, [&] {
        box.Page().ItemBoxSort();
        box.Frame();
    });
}
BENCHMARK(BM_DigTeamBoxSortFrame)
    ->Arg(300)
    ->Arg(2000)
    ->Iterations(28)
    ->Unit(benchmark::kMillisecond);

}  // namespace
