// One frame (logic and drawing, headless at 720x1240) of each home list when its answer
// names 20,000 entries: the present box and its history, the banners, the help pages and a
// dungeon's heroes, each built from its own cell template through the list
// helper with the cap its screen keeps, under a clipping scroll view as on the screen. The
// argument is the count the answer asked for; the counters say how many cells were built and
// the frame as a share of the 33 ms frame budget. The reference is the 500-widget frame of
// ui_widgets.cpp: bench_home_lists && bench_ui_widgets --benchmark_filter='BM_DrawWidgets/500'
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/ClientServices.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/SceneDrawer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "stage_select/DungeonManager.h"
#include "support/CpuClock.h"
#include "title_home/home/HelpManager.h"
#include "title_home/home/MineBannerManager.h"
#include "title_home/home/PresentManager.h"
#include "ui/CellList.h"

namespace {

constexpr double kFrameBudgetMs = 1000.0 / 30.0;

struct ListShape {
    const char* templ;  // the cell's layout; null: a banner's picture
    int cap;
    Qel::ui::CellGrid grid;
};

eng::GameObject* BannerTemplate(eng::GameObject* parent) {
    eng::GameObject* banner = eng::GameObject::Create("BaseItem", parent);
    banner->AddComponent<eng::ui::Sprite>()->SetSize(480.f, 160.f);
    banner->SetActive(false);
    return banner;
}

void BM_HomeListFrame(benchmark::State& state, ListShape shape) {
    const int asked = static_cast<int>(state.range(0));
    eng::Engine::Reset();
    Qel::App::RegisterClientComponents();
    auto drawer = std::make_unique<eng::SceneDrawer>(eng::Renderer::CreateHeadless(720, 1240));
    eng::GameObject* root = eng::GameObject::Create("UI Root");
    root->AddComponent<eng::ui::Panel>();
    eng::GameObject::Create("Camera", root)->AddComponent<eng::Camera>();
    eng::GameObject* scroll = eng::GameObject::Create("Scroll", root);
    auto* panel = scroll->AddComponent<eng::ui::Panel>();
    panel->clipping = true;
    panel->SetClipRegion({0, 0}, {720, 800});
    auto* view = scroll->AddComponent<eng::ui::ScrollView>();
    eng::GameObject* templ =
        shape.templ ? eng::Instantiate(shape.templ, scroll) : BannerTemplate(scroll);
    if (!templ) {
        state.SkipWithError("no cell template");
        return;
    }
    templ->SetActive(false);

    Qel::ui::CellList<eng::GameObject> cells;
    cells.SetTemplate(templ);
    cells.SetParent(scroll);
    cells.SetGrid(shape.grid);
    cells.SetCap(shape.cap);
    cells.SetScrollView(view);
    const int built = cells.Rebuild(asked, nullptr);
    eng::Engine::Get().Step();  // starts the cells, uploads what they draw
    double cpu = 0;
    for (auto _ : state) {
        const double start = qelbench::CpuSeconds();
        eng::Engine::Get().Step();
        benchmark::ClobberMemory();
        cpu += qelbench::CpuSeconds() - start;
    }
    state.counters["asked"] = asked;
    state.counters["cells"] = built;
    if (state.iterations()) {
        const double ms = cpu * 1e3 / static_cast<double>(state.iterations());
        state.counters["frame_ms"] = ms;
        state.counters["of_budget"] = ms / kFrameBudgetMs;
    }
    cells.Clear();
    drawer.reset();
    eng::Engine::Reset();
}

using Grid = Qel::ui::CellGrid;
BENCHMARK_CAPTURE(BM_HomeListFrame, presents,
                  ListShape{Qel::PresentManager::kItemTemplate, Qel::PresentManager::kListCap,
                            Grid{1, {0.f, -146.f}, {0.f, 382.f}}})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeListFrame, present_history,
                  ListShape{Qel::PresentManager::kItemTemplate, Qel::PresentManager::kListCap,
                            Grid{1, {0.f, -146.f}, {0.f, 390.f}}})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeListFrame, banners,
                  ListShape{nullptr, Qel::MineBannerManager::kBannerCap,
                            Grid{Qel::MineBannerManager::kBannerCap,
                                 {Qel::MineBannerManager::kBannerSpacing, 0.f},
                                 {0.f, 0.f}}})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeListFrame, help_pages,
                  ListShape{Qel::HelpManager::kRowTemplate, Qel::HelpManager::kListCap,
                            Grid{1, {0.f, -Qel::HelpManager::kRowStep}, {0.f, 0.f}}})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HomeListFrame, dungeon_heroes,
                  ListShape{Qel::DungeonManager::kHeroItemTemplate,
                            Qel::DungeonManager::kHeroListCap,
                            Grid{5, {136.f, -190.f}, {-268.f, 380.f}}})
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
