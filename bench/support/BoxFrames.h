// The frame figures of the box benchmarks: the worst frame beside the mean against the frame
// goal, and the steady scroll of a long list.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>

#include "core/savedata/GlobalVariable.h"
#include "engine/ui/ScrollView.h"
#include "support/CpuClock.h"

namespace qelbench {

// A box frame is within its goal when the worst of its frames fits one display frame.
inline constexpr double kBoxFrameGoalMs = 16.0;

// The worst and the mean of the frames timed.
struct BoxFrames {
    double worst = 0, total = 0;
    long count = 0;
    void Add(double seconds) {
        worst = std::max(worst, seconds);
        total += seconds;
        ++count;
    }
    double WorstMs() const { return worst * 1e3; }
    double MeanMs() const { return count ? total * 1e3 / static_cast<double>(count) : 0.0; }
    void Report(benchmark::State& state) const {
        state.counters["worst_frame_ms"] = WorstMs();
        state.counters["mean_frame_ms"] = MeanMs();
        state.counters["worst_of_goal"] = WorstMs() / kBoxFrameGoalMs;
    }
};

// One benchmark iteration a frame of view scrolled 12 points, down for 120 frames and back;
// frame() steps the client. Reports the frames and the allocations per frame (allocations()
// counts the program's allocations: the counter lives in the one file that defines it).
template <class Frame, class Allocations>
void ScrollFrames(benchmark::State& state, eng::ui::ScrollView& view, Frame frame,
                  Allocations allocations) {
    int n = 0;
    BoxFrames frames;
    long allocated = 0;
    for (auto _ : state) {
        const float step = (n++ / 120) % 2 ? -12.f : 12.f;
        const long before = allocations();
        const double start = CpuSeconds();
        view.MoveRelative({0.f, step});
        frame();
        benchmark::ClobberMemory();
        frames.Add(CpuSeconds() - start);
        allocated += allocations() - before;
    }
    frames.Report(state);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}

// One benchmark iteration a sort: each of the seven sort types in both orders in turn, the
// sort button's work and the frame it lands in timed together (sortAndFrame does both).
template <class SortAndFrame>
void SortFrames(benchmark::State& state, SortAndFrame sortAndFrame) {
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    BoxFrames frames;
    int tap = 0;
    for (auto _ : state) {
        global->SetBoxSortType(tap % 7);
        global->SetBoxSortOrder((tap / 7) % 2 ? 2 : 0);
        ++tap;
        const double start = CpuSeconds();
        sortAndFrame();
        benchmark::ClobberMemory();
        frames.Add(CpuSeconds() - start);
    }
    frames.Report(state);
}

}  // namespace qelbench
