// Parse speed of the real monster and hero table classes on generated 20 MB files: the
// monster table (texts with the "\n" escape), the hero table (19 float columns) and the
// hero-type table (140 columns, almost all ints). Reported as bytes per second; the target
// for every table is above 300 MB/s.
#include <benchmark/benchmark.h>

#include "support/TableParseBench.h"

#include <memory>
#include <string>

#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvMonster.h"

namespace {

using namespace Qel::Data::Master::Csv;

constexpr size_t kTargetBytes = qelbench::kTableBytes;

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

// These tables answer by key only.
template <class Table>
void ParseFoundTable(benchmark::State& state, const std::string& text) {
    qelbench::ParseTable<Table>(state, text, [](const Table& t) {
        const int n = t.GetDataNum();
        benchmark::DoNotOptimize(t.Find(n / 2));
        return static_cast<long>(n);
    });
}

void BM_ParseMonsterTable20MB(benchmark::State& state) {
    static const std::string text = MonsterText();
    ParseFoundTable<MasterCsvMonster>(state, text);
}
BENCHMARK(BM_ParseMonsterTable20MB)->Unit(benchmark::kMillisecond);

void BM_ParseHeroTable20MB(benchmark::State& state) {
    static const std::string text = HeroText();
    ParseFoundTable<MasterCsvHero>(state, text);
}
BENCHMARK(BM_ParseHeroTable20MB)->Unit(benchmark::kMillisecond);

void BM_ParseHeroTypeTable20MB(benchmark::State& state) {
    static const std::string text = HeroTypeText();
    // The hero-type table offers no count; the walk goes through its lookups instead.
    qelbench::ParseTable<MasterCsvHeroType>(state, text, [](const MasterCsvHeroType& t) {
        benchmark::DoNotOptimize(t.Find(1));
        return -1L;
    });
}
BENCHMARK(BM_ParseHeroTypeTable20MB)->Unit(benchmark::kMillisecond);

}  // namespace
