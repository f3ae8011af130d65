// The frame figures of the box benchmarks: the worst frame beside the mean against the frame
// goal, and the steady scroll of a long list.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>

#include "api/messages/BoxMessages.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/ui/ScrollView.h"
#include "support/CpuClock.h"

namespace qelbench {

// A box answer of entries rows: kindOf gives each row's kind ("1" a hero, "2" a monster, "3" a
// bait), favourite whether the row is locked; room for five more, since a full box would send
// its confirmation, whose failure here (no server) lands in the frame that builds the box.
inline Qel::API::Response::Box::BoxDataApiResponse SampleBoxAnswer(
    int entries, const std::function<const char*(int)>& kindOf,
    const std::function<bool(int)>& favourite) {
    Qel::API::Response::Box::BoxDataApiResponse a;
    a.maxbox = std::to_string(entries + 5);
    a.num = std::to_string(entries);
    a.newmonsterbook = a.newherobook = a.newbox = "0";
    a.boxlist.emplace();
    for (int i = 0; i < entries; ++i) {
        Qel::API::ResponseParam::BoxListClass e;
        e.boxseq = std::to_string(i + 1);
        e.boxkind = kindOf(i);
        e.id = std::to_string(e.boxkind == "3" ? 1 + i % 3 : 1 + i % 40);
        e.lv = std::to_string(1 + i % 50);
        e.getdate = std::to_string(1700000000 + (i * 7919) % 100000);
        e.favoriteflg = favourite(i) ? "1" : "0";
        e.partyflg = "0";
        a.boxlist->push_back(e);
    }
    return a;
}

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
