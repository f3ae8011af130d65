// Parse speed of the stage, event and hierarchy-bonus table classes on generated 20 MB files:
// the ordinary stage table (28 columns, a float, the composite key), the event table (its own
// containers, three texts with the "\n" escape) and the three-level hierarchy grouping.
// Reported as bytes per second; the target for every table is above 300 MB/s.
#include <benchmark/benchmark.h>

#include "support/TableParseBench.h"

#include <memory>
#include <string>

#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvEventHierarchySpecial.h"
#include "masterdata/MasterCsvPuzzleStage.h"

namespace {

using namespace Qel::Data::Master::Csv;

constexpr size_t kTargetBytes = qelbench::kTableBytes;

std::string StageText() {
    std::string text = "header\n";
    for (int id = 0; text.size() < kTargetBytes; ++id) {
        const std::string land = std::to_string(id / 100 + 1),
                          dungeon = std::to_string(id / 10 % 10 + 1),
                          stage = std::to_string(id % 10 + 1);
        text += land + "," + dungeon + "," + stage + ",はじまりの坑道 " + stage +
                ",1|2|19,19,30,10|10|5,0.05,2,50,10,20,1,5_1_1,1000,2000,3000,4000,6000,H5,1,ID_"
                "MAOU_HERO_START_01,ID_MAOU_GAMEOVER_01,ID_MAOU_BOSS_START_01,ID_MAOU_BOSS_DEAD_01_"
                "1,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    }
    return text;
}

std::string EventText() {
    std::string text = "header\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        const std::string n = std::to_string(id);
        text += n + ",7,0,2024/01/01 00:00:00,2035/12/31 23:59:59,ゲリラ襲来" + n +
                ",宝を狙っている。\\n時間だけ出現するぞ。,1,banner_" + n + ",thumb_" + n +
                ",icon_" + n + "," + n + "," + n +
                ",ステージをクリアしよう。\\n報酬は期間後に配布。,報酬はプレゼントボックスに。,"
                "2035/12/31 "
                "23:59:59,2036/01/07 23:59:59,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    }
    return text;
}

std::string SpecialText() {
    std::string text = "header\n";
    for (int id = 0; text.size() < kTargetBytes; ++id) {
        text += std::to_string(id / 400 + 1) + "," + std::to_string(id / 20 % 20 + 1) + "," +
                std::to_string(id % 20 + 1) +
                ",1,100,3,5000,2026/04/01 12:00:00,2026/04/01 12:00:00\n";
    }
    return text;
}

void BM_ParsePuzzleStage20MB(benchmark::State& state) {
    static const std::string text = StageText();
    qelbench::ParseCountedTable<MasterCsvPuzzleStage>(state, text);
}
BENCHMARK(BM_ParsePuzzleStage20MB)->Unit(benchmark::kMillisecond);

void BM_ParseEvent20MB(benchmark::State& state) {
    static const std::string text = EventText();
    qelbench::ParseCountedTable<MasterCsvEvent>(state, text);
}
BENCHMARK(BM_ParseEvent20MB)->Unit(benchmark::kMillisecond);

void BM_ParseHierarchySpecial20MB(benchmark::State& state) {
    static const std::string text = SpecialText();
    qelbench::ParseCountedTable<MasterCsvEventHierarchySpecial>(state, text);
}
BENCHMARK(BM_ParseHierarchySpecial20MB)->Unit(benchmark::kMillisecond);

}  // namespace
