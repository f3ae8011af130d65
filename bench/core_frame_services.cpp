// The per-frame work of the persistent core services (touch input, back key, fade with the
// wait indicator walking, the bundle queue's head check) and of a screen's keyframe
// animations: time per frame and heap allocations per frame. A plain lerp loop over the
// same number of values is the reference for the animations.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "core/assets/AssetBundleManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "support/AllocationCounter.h"
#include "ui/anim/AnimationProc.h"

using Qel::InputManager;

namespace {

constexpr int kAnimations = 200;

void BM_KeyframeAnimationsFrame(benchmark::State& state) {
    std::vector<std::unique_ptr<Qel::AnimationProc>> anims;
    for (int i = 0; i < kAnimations; ++i) {
        auto a = std::make_unique<Qel::AnimationProc>(3, true, true, i % 3 - 1);
        a->SetFrame(0, 0.f, 7);
        a->SetFrame(1, 100.f, 11);
        a->SetFrame(2, 50.f, 5);
        anims.push_back(std::move(a));
    }
    long frames = 0;
    const long before = qelbench::Allocations();
    float sum = 0;
    for (auto _ : state) {
        for (auto& a : anims) {
            a->Process(33.333f);
            sum += a->GetNowValue();
        }
        ++frames;
    }
    benchmark::DoNotOptimize(sum);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        frames ? static_cast<double>(qelbench::Allocations() - before) / frames : 0.0);
}
BENCHMARK(BM_KeyframeAnimationsFrame);

void BM_ReferenceLerpFrame(benchmark::State& state) {
    std::vector<float> t(kAnimations, 0.f), v(kAnimations, 0.f);
    for (auto _ : state) {
        for (int i = 0; i < kAnimations; ++i) {
            t[i] += 1.f / 7.f;
            if (t[i] > 1.f) t[i] = 0.f;
            v[i] = 0.f + (100.f - 0.f) * t[i];
        }
        benchmark::DoNotOptimize(v.data());
    }
}
BENCHMARK(BM_ReferenceLerpFrame);

void BM_PersistentServicesFrame(benchmark::State& state) {
    eng::Engine::Reset();
    auto* global = eng::GameObject::Create("Global");
    global->SetTag(InputManager::kTag);
    auto* input = global->AddComponent<InputManager>();
    auto* escape = global->AddComponent<Qel::EscapeButtonManager>();
    auto* bundles = global->AddComponent<Qel::AssetBundleManager>();
    auto* fade = global->AddComponent<Qel::FadeTask>();
    // An overlay made in code: the window and the walking sprite are what the step touches.
    auto* overlay = eng::GameObject::Create("FadeObject", global);
    auto* fo = overlay->AddComponent<Qel::FadeObject>();
    fo->Window = eng::GameObject::Create("Window", overlay)->AddComponent<eng::ui::Sprite>();
    fo->MaouSprite = eng::GameObject::Create("Maou", overlay)->AddComponent<eng::ui::Sprite>();
    fade->Initialize(global, fo);
    fade->fadein(0, nullptr);
    fade->ShowWaitSprite(Qel::WaitSpriteType::None);
    eng::Engine::Get().Step(2);

    long frames = 0;
    const long before = qelbench::Allocations();
    for (auto _ : state) {
        input->Update();
        escape->Update();
        fade->Update();
        fade->UpdateShowIcon();
        bundles->Update();
        ++frames;
    }
    state.counters["allocations_per_frame"] = benchmark::Counter(
        frames ? static_cast<double>(qelbench::Allocations() - before) / frames : 0.0);
    eng::Engine::Reset();
}
BENCHMARK(BM_PersistentServicesFrame);

}  // namespace
