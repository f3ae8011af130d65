// One logic frame of the engine over a scene of many objects: the per-frame cost that every
// screen pays before its own work (hierarchy walk, Update/LateUpdate dispatch, routines).
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace {

class Ticker : public eng::Component {
public:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
    int ticks = 0;
};

eng::Routine Forever() {
    for (;;) co_await eng::NextFrame{};
}

void BM_EngineFrame(benchmark::State& state) {
    eng::Engine::Reset();
    const int objects = static_cast<int>(state.range(0));
    auto* root = eng::GameObject::Create("Root");
    for (int i = 0; i < objects; ++i) {
        auto* group = eng::GameObject::Create("Item", root);
        auto* t = eng::GameObject::Create("Leaf", group)->AddComponent<Ticker>();
        if (i % 10 == 0) t->StartRoutine(Forever());
    }
    auto& engine = eng::Engine::Get();
    engine.StepLogic();  // Start of everything
    for (auto _ : state) engine.StepLogic();
    state.SetItemsProcessed(state.iterations() * objects);
    eng::Engine::Reset();
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
