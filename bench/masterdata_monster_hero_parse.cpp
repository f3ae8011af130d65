// Parse speed of the real monster and hero table classes on generated 20 MB files: the
// monster table (texts with the "\n" escape), the hero table (19 float columns) and the
// hero-type table (140 columns, almost all ints). Reported as bytes per second; the target
// for every table is above 300 MB/s.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvMonster.h"

namespace {

using namespace Qel::Data::Master::Csv;

constexpr size_t kTargetBytes = 20u << 20;

std::string MonsterText() {
    std::string text = "header\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        const std::string n = std::to_string(id);
        text += n + ",Dragon,Normal,ドラゴン" + n + "," + std::to_string(id % 5 + 1) + "," +
                std::to_string(id % 6) + ",3,1,2,120," + std::to_string(100 + id % 20) + "," +
                std::to_string(200 + id % 15) +
                ",12,100,25,Dragon,m_born,m_attack,m_damage,m_dead," + "炎をはく\\nりゅう" + n +
                ",1," + std::to_string(7000 + id) + ",1," + n +
                ",2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    }
    return text;
}

std::string HeroText() {
    std::string text = "header\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        const std::string n = std::to_string(id);
        text +=
            n + ",勇者" + n + ",SR,12,2,40,900,80,1800,92,12,R1_H,3,15,1,Hero,male01,OFF,ON,OFF";
        for (int f = 0; f < 19; ++f) text += f % 3 ? ",1.0" : ",0.85";
        text += ",1," + n + ",0,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    }
    return text;
}

std::string HeroTypeText() {
    std::string text = "header\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        text += std::to_string(id) + ",Type" + std::to_string(id) + ",hero,eff_slash";
        for (int c = 4; c < 140; ++c) text += "," + std::to_string((c * 37 + id) % 600);
        text += "\n";
    }
    return text;
}

template <class Table>
void ParseTable(benchmark::State& state, const std::string& text) {
    int records = 0;
    for (auto _ : state) {
        auto table = std::make_unique<Table>();
        if (!table->Parse(text)) {
            state.SkipWithError("parse failed");
            return;
        }
        records = table->GetDataNum();
        benchmark::DoNotOptimize(table->Find(records / 2));
        // Releasing the table is the swap's business, not the parse's.
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
    state.counters["records"] = records;
}

// The hero-type table offers no count; its walk goes through FindByType instead.
void ParseHeroTypes(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        auto table = std::make_unique<MasterCsvHeroType>();
        if (!table->Parse(text)) {
            state.SkipWithError("parse failed");
            return;
        }
        benchmark::DoNotOptimize(table->Find(1));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(text.size()));
}

void BM_ParseMonsterTable20MB(benchmark::State& state) {
    static const std::string text = MonsterText();
    ParseTable<MasterCsvMonster>(state, text);
}
BENCHMARK(BM_ParseMonsterTable20MB)->Unit(benchmark::kMillisecond);

void BM_ParseHeroTable20MB(benchmark::State& state) {
    static const std::string text = HeroText();
    ParseTable<MasterCsvHero>(state, text);
}
BENCHMARK(BM_ParseHeroTable20MB)->Unit(benchmark::kMillisecond);

void BM_ParseHeroTypeTable20MB(benchmark::State& state) {
    static const std::string text = HeroTypeText();
    ParseHeroTypes(state, text);
}
BENCHMARK(BM_ParseHeroTypeTable20MB)->Unit(benchmark::kMillisecond);

}  // namespace
