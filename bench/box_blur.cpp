// The box blur behind dimmed screens over the whole 720x1240 view at the home's widest
// radius (4 iterations of 2 pixels): one full pass, and the kept layer when nothing under
// it changed and when one walker-sized block moved.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/ui/BoxBlur.h"

namespace {

constexpr int kWidth = 720, kHeight = 1240, kRadius = 8, kPitch = kWidth * 4;

std::vector<uint8_t> Picture() {
    std::vector<uint8_t> px(static_cast<size_t>(kPitch) * kHeight);
    std::mt19937 random(3);
    for (uint8_t& v : px) v = static_cast<uint8_t>(random());
    return px;
}

void BM_BoxBlurWholeView(benchmark::State& state) {
    const std::vector<uint8_t> sharp = Picture();
    std::vector<uint8_t> px = sharp;
    std::vector<uint32_t> scratch;
    for (auto _ : state) {
        state.PauseTiming();
        px = sharp;
        state.ResumeTiming();
        eng::BoxBlurOpaque(px.data(), kPitch, kWidth, kHeight, kRadius, scratch);
        benchmark::DoNotOptimize(px.data());
    }
}
BENCHMARK(BM_BoxBlurWholeView)->Unit(benchmark::kMillisecond);

// moved: the side of a block repainted between frames (0: nothing changed).
void BM_BoxBlurLayer(benchmark::State& state) {
    const int moved = static_cast<int>(state.range(0));
    const std::vector<uint8_t> sharp = Picture();
    std::vector<uint8_t> px = sharp;
    eng::BoxBlurLayer layer;
    layer.Blur(px.data(), kPitch, kWidth, kHeight, kRadius);
    long frame = 0, blurred = 0;
    for (auto _ : state) {
        state.PauseTiming();
        px = sharp;
        // The block walks across the view, a pixel a frame.
        const int x0 = static_cast<int>(frame++ % (kWidth - moved - 1));
        for (int y = 300; y < 300 + moved; ++y)
            for (int x = x0; x < x0 + moved; ++x) px[static_cast<size_t>(y) * kPitch + x * 4] ^= 0x55;
        state.ResumeTiming();
        layer.Blur(px.data(), kPitch, kWidth, kHeight, kRadius);
        benchmark::DoNotOptimize(px.data());
        blurred += layer.LastBlurredPixels();
    }
    state.counters["pixels_blurred"] = static_cast<double>(blurred) / state.iterations();
}
BENCHMARK(BM_BoxBlurLayer)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
