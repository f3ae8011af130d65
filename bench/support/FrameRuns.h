// The benchmark loop of the screen benchmarks that time frames in a child client: one run an
// iteration, its CPU time a frame the iteration's time; reported are the mean frame time and
// the fewest allocations a steady frame made over all runs.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace qelbench {

// runOnce() gives a Run (ok, frames, cpuSeconds, fewestAllocations); failure(run) says why a
// run that is not ok failed; onRun(run) sees every good run. Returns the last run, or nothing
// once one failed (the state then says why).
template <class Run, class RunOnce, class Failure, class OnRun>
std::optional<Run> TimeFrameRuns(benchmark::State& state, int measuredFrames, RunOnce runOnce,
                                 Failure failure, OnRun onRun) {
    Run last{};
    double cpu = 0;
    long fewest = LONG_MAX;
    for (auto _ : state) {
        last = runOnce();
        if (!last.ok) {
            state.SkipWithError(std::string(failure(last)).c_str());
            return std::nullopt;
        }
        const double perFrame = last.cpuSeconds / last.frames;
        state.SetIterationTime(perFrame);
        cpu += perFrame;
        fewest = std::min(fewest, last.fewestAllocations);
        onRun(last);
    }
    state.counters["steady_frame_allocations"] = static_cast<double>(fewest);
    state.counters["frame_cpu_ms"] = cpu * 1e3 / static_cast<double>(state.iterations());
    state.SetLabel("CPU time of one frame, mean of " + std::to_string(measuredFrames));
    return last;
}

template <class Run, class RunOnce, class Failure>
std::optional<Run> TimeFrameRuns(benchmark::State& state, int measuredFrames, RunOnce runOnce,
                                 Failure failure) {
    return TimeFrameRuns<Run>(state, measuredFrames, runOnce, failure, [](const Run&) {});
}

}  // namespace qelbench
