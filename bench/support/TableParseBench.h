// Shared driver of the master-table parse benchmarks: parses one generated text per
// iteration and reports bytes per second. Releasing the table is the manager's swap, not
// the parse, so it stays out of the timing.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/CpuClock.h"

namespace qelbench {

// The size of every generated table: large enough that per-file costs vanish.
inline constexpr size_t kTableBytes = 20u << 20;

// The bound a parser is read against: the same bytes split into lines and fields with
// memchr alone, nothing converted or kept. Returns the field count so it is not optimised out.
inline size_t MemchrSplit(std::string_view text) {
    size_t fields = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        for (const char* f = p;;) {
            ++fields;
            const char* c =
                static_cast<const char*>(std::memchr(f, ',', static_cast<size_t>(lineEnd - f)));
            if (!c) break;
            f = c + 1;
        }
        p = lineEnd + 1;
    }
    return fields;
}

// How many copies of a small text one clock reading covers: reading the thread's CPU clock
// is a system call of about a microsecond, as long as parsing a whole small sample table.
inline constexpr size_t kBatchBytes = 1u << 20;
inline size_t BatchFor(size_t bytes) {
    return bytes >= kBatchBytes ? 1 : kBatchBytes / std::max<size_t>(bytes, 1);
}

// Seconds of one memchr split of all the texts, the best of a few runs (each run splits
// them batch times under one clock reading).
inline double MemchrSplitSeconds(const std::vector<std::string_view>& texts, size_t batch = 1) {
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const double start = CpuSeconds();
        size_t fields = 0;
        for (size_t b = 0; b < batch; ++b) {
            for (std::string_view t : texts) fields += MemchrSplit(t);
            benchmark::DoNotOptimize(fields);
        }
        best = std::min(best, (CpuSeconds() - start) / static_cast<double>(batch));
    }
    return best;
}

// Reports the bound beside the figure: its speed, and the parse's speed as a share of it
// (parseSeconds: the CPU time of one parse of the same bytes).
inline void ReportBound(benchmark::State& state, const std::vector<std::string_view>& texts,
                        size_t bytes, double parseSeconds) {
    const double bound = MemchrSplitSeconds(texts, BatchFor(bytes));
    state.counters["bound_MB/s"] = static_cast<double>(bytes) / bound / 1e6;
    if (parseSeconds > 0) state.counters["of_bound"] = bound / parseSeconds;
}

// `touch(table)` reads something back so the parse cannot be optimised away, and returns
// the record count to report (or -1 for a table without a count).
// A small text is parsed into a batch of fresh tables per clock reading, as the start-up
// download builds one table after another.
template <class Table, class Touch>
void ParseTable(benchmark::State& state, const std::string& text, Touch touch) {
    long records = -1;
    double parsing = 0;
    const size_t batch = BatchFor(text.size());
    std::vector<std::unique_ptr<Table>> tables(batch);
    for (auto _ : state) {
        const double start = CpuSeconds();
        for (auto& table : tables) {
            table = std::make_unique<Table>();
            if (!table->Parse(text)) {
                state.SkipWithError("parse failed");
                return;
            }
            records = touch(*table);
            benchmark::DoNotOptimize(table.get());
        }
        parsing += CpuSeconds() - start;
        state.PauseTiming();
        for (auto& table : tables) table.reset();
        state.ResumeTiming();
    }
    const double parses = static_cast<double>(state.iterations()) * static_cast<double>(batch);
    state.SetBytesProcessed(static_cast<int64_t>(parses) * static_cast<int64_t>(text.size()));
    ReportBound(state, {text}, text.size(), parses > 0 ? parsing / parses : 0);
    if (records >= 0) state.counters["records"] = static_cast<double>(records);
}

template <class Table>
void ParseCountedTable(benchmark::State& state, const std::string& text) {
    ParseTable<Table>(state, text,
                      [](const Table& t) { return static_cast<long>(t.GetDataNum()); });
}

}  // namespace qelbench
