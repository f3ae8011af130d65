// Shared driver of the master-table parse benchmarks: parses one generated text per
// iteration and reports bytes per second. Releasing the table is the manager's swap, not
// the parse, so it stays out of the timing.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>

namespace qelbench {

// The size of every generated table: large enough that per-file costs vanish.
inline constexpr size_t kTableBytes = 20u << 20;

// `touch(table)` reads something back so the parse cannot be optimised away, and returns
// the record count to report (or -1 for a table without a count).
template <class Table, class Touch>
void ParseTable(benchmark::State& state, const std::string& text, Touch touch) {
    long records = -1;
    for (auto _ : state) {
        auto table = std::make_unique<Table>();
        if (!table->Parse(text)) {
            state.SkipWithError("parse failed");
            return;
        }
        records = touch(*table);
        benchmark::DoNotOptimize(table.get());
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    if (records >= 0) state.counters["records"] = static_cast<double>(records);
}

template <class Table>
void ParseCountedTable(benchmark::State& state, const std::string& text) {
    ParseTable<Table>(state, text, [](const Table& t) {
        return static_cast<long>(t.GetDataNum());
    });
}

}  // namespace qelbench
