// Master-table parse speed: a generated 20 MB table through a real table class and through a
// wide monster-like record, and the sample tables of content/masterdata as at start-up.
// Reported as bytes per second (the target is above 300 MB/s), each beside the memchr split
// of the same bytes measured in the same run (bound_MB/s, and of_bound: the share of it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "masterdata/MasterCsvBait.h"
#include "masterdata/MasterCsvBingo.h"
#include "masterdata/MasterCsvBingoOpenKind.h"
#include "masterdata/MasterCsvBingoReward.h"
#include "masterdata/MasterCsvBingoSquare.h"
#include "masterdata/MasterCsvCatalog.h"
#include "masterdata/MasterCsvDeco.h"
#include "masterdata/MasterCsvDecoImage.h"
#include "masterdata/MasterCsvDigExpectation.h"
#include "masterdata/MasterCsvDigExpectationText.h"
#include "masterdata/MasterCsvDigGrade.h"
#include "masterdata/MasterCsvDigRecipeExpectationText.h"
#include "masterdata/MasterCsvDigShorteningStone.h"
#include "masterdata/MasterCsvDigSkill.h"
#include "masterdata/MasterCsvDungeon.h"
#include "masterdata/MasterCsvErrorCode.h"
#include "masterdata/MasterCsvEvent.h"
#include "masterdata/MasterCsvEventGuerrilla.h"
#include "masterdata/MasterCsvEventGuerrillaText.h"
#include "masterdata/MasterCsvEventHierarchySpecial.h"
#include "masterdata/MasterCsvEventHierarchyText.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvHeroImage.h"
#include "masterdata/MasterCsvHeroText.h"
#include "masterdata/MasterCsvHeroType.h"
#include "masterdata/MasterCsvItem.h"
#include "masterdata/MasterCsvLand.h"
#include "masterdata/MasterCsvMission.h"
#include "masterdata/MasterCsvMissionText.h"
#include "masterdata/MasterCsvMonster.h"
#include "masterdata/MasterCsvMonsterEvolution.h"
#include "masterdata/MasterCsvMonsterImage.h"
#include "masterdata/MasterCsvMonsterLevel.h"
#include "masterdata/MasterCsvMonsterSkill.h"
#include "masterdata/MasterCsvMonsterType.h"
#include "masterdata/MasterCsvNewRecipe.h"
#include "masterdata/MasterCsvPlayerLevel.h"
#include "masterdata/MasterCsvPuzzleDailyStage.h"
#include "masterdata/MasterCsvPuzzleGuerrillaStage.h"
#include "masterdata/MasterCsvPuzzleHierarchyStage.h"
#include "masterdata/MasterCsvPuzzleStage.h"
#include "masterdata/MasterCsvRecipeHint.h"
#include "masterdata/MasterCsvSnackBar.h"
#include "masterdata/MasterCsvStage.h"
#include "masterdata/MasterCsvTable.h"
#include "support/TableParseBench.h"

namespace {

using namespace Qel::Data::Master::Csv;

// Times the master CSV parser by three routes that share the qelbench reporting. Texts generated
// in memory go through ParseCountedTable with a full table class. The sample files are read from
// disk first, then go either straight through ParseMasterCsvLines, all in one benchmark, or one
// file at a time through the table class that belongs to it. The benchmarks of that last route are
// registered from a list macro while static objects are set up, so they exist before main starts.
constexpr size_t kTargetBytes = qelbench::kTableBytes;

// The size is tested before a row is added, so the text ends on a whole row and passes the target
// by less than one row. Ids count up from 1 and give no duplicate keys; id 3 yields
// "3,2024/01/01,大地3,1,1".
std::string LandText() {
    std::string text = "landId,updateTime,landName,publicFlg,darkFlg\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        text += std::to_string(id) + ",2024/01/01,大地" + std::to_string(id) + ",1," +
                std::to_string(id & 1) + "\n";
    }
    return text;
}

// 27 columns as the monster table has: mostly ints, a few names and a long escaped text.
struct WideRecord {
    // Must match both the columns read below, 0 to 26 with each read once, and the columns
    // WideText writes in a row.
    static constexpr int kFieldCount = 27;
    // The strings are members of their own, so a finished record does not point into the row it
    // was read from.
    explicit WideRecord(const MasterCsvRow& row)
        : id(row.Int(0)),
          className(row.Text(1)),
          typeName(row.Text(2)),
          fileName(row.Text(15)),
          text(row.TextNl(20)),
          textureId(row.Text(22)) {
        // The loops cover columns 3 to 14, 16 to 19 and 23 to 26; the gaps at 15, 20 and 22 were
        // read as text above, and 21 goes to enable.
        for (int i = 0; i < 12; ++i) ints[i] = row.Int(3 + i);
        for (int i = 0; i < 4; ++i) voices[i] = row.Int(16 + i);
        for (int i = 0; i < 4; ++i) tail[i] = row.Int(23 + i);
        enable = row.Int(21);
    }
    int id;
    std::string className, typeName, fileName, text, textureId;
    int ints[12];
    int voices[4];
    int tail[4];
    int enable;
};

// Passes itself to the base as a template argument, so the base can reach the name, the flag and
// KeyOf without virtual calls.
class WideTable final : public MasterCsvTable<WideTable, WideRecord, int> {
public:
    static constexpr std::string_view kTableName = "WideTable";
    // Goes with the "header" line that WideText writes first: change the two together.
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    // The record already holds the key, so the row is left unused.
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.id; }
};

std::string WideText() {
    std::string text = "header\n";
    for (int id = 1; text.size() < kTargetBytes; ++id) {
        // For id 7 the row starts "7,ドラゴン,炎,3,1,0,8": 7 % 5 + 1 is 3, 7 % 6 is 1. The escape is a
        // backslash and an n, two characters, so the row stays on one line.
        text += std::to_string(id) + ",ドラゴン,炎," + std::to_string(id % 5 + 1) + "," +
                std::to_string(id % 6) + ",0," + std::to_string(id + 1) +
                ",2,120,11,21,3,100,250," + "m" + std::to_string(id) +
                ",1,2,3,4,炎をはく\\nりゅう,1," + std::to_string(7000 + id) + ",0," +
                std::to_string(id) + ",0,0,0\n";
    }
    return text;
}

void BM_ParseLandTable20MB(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the
    // iteration count; the text is built on the first call only.
    static const std::string text = LandText();
    qelbench::ParseCountedTable<MasterCsvLand>(state, text);
}
BENCHMARK(BM_ParseLandTable20MB)->Unit(benchmark::kMillisecond);

void BM_ParseWideTable20MB(benchmark::State& state) {
    static const std::string text = WideText();
    qelbench::ParseCountedTable<WideTable>(state, text);
}
BENCHMARK(BM_ParseWideTable20MB)->Unit(benchmark::kMillisecond);

// Every sample table, split and read field by field by the common rules, as the start-up
// download does with each file.
void BM_ParseSampleTables(benchmark::State& state) {
    // Loaded whole before the timed loop, so disk reads stay out of the figure.
    std::vector<std::string> texts;
    const auto dir = std::filesystem::path(QEL_SOURCE_CONTENT_DIR) / "masterdata";
    // With the error code a missing folder gives an empty walk instead of an exception, and the
    // check for no texts below reports it.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        if (entry.path().extension() != ".csv") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        texts.push_back(s.str());
    }
    if (texts.empty()) {
        state.SkipWithError("no sample tables in content/masterdata");
        return;
    }
    size_t bytes = 0;
    for (const auto& t : texts) bytes += t.size();
    double parsing = 0;
    for (auto _ : state) {
        const double start = qelbench::CpuSeconds();
        int64_t sum = 0;
        for (const auto& t : texts) {
            ParseMasterCsvLines(
                t, true, 1,
                [&](const MasterCsvRow& row, std::string&) {
                    // Reads each field both as a number and as a view; the sum means nothing in
                    // itself, it only gives the reads a result that is used.
                    for (int i = 0; i < row.Size(); ++i) sum += row.Int(i) + row.View(i).size();
                    return true;
                },
                nullptr);
        }
        // Keeps the compiler from dropping the parse as dead work.
        benchmark::DoNotOptimize(sum);
        parsing += qelbench::CpuSeconds() - start;
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["files"] = static_cast<double>(texts.size());
    // These views point into texts, which must stay unchanged until the bound is reported.
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    // Passes the mean parse time of one pass over the files: 0.5 s over 10 iterations gives 0.05.
    // With no iterations it passes 0 rather than divide by zero.
    qelbench::ReportBound(
        state, views, bytes,
        state.iterations() ? parsing / static_cast<double>(state.iterations()) : 0);
}
BENCHMARK(BM_ParseSampleTables)->Unit(benchmark::kMillisecond);

// Each sample table through its own table class, as the manager loads it, beside the memchr
// split of the same file. The files are small: the figure includes each table's own set-up.
template <class Table>
void BM_ParseSampleTable(benchmark::State& state, const char* file) {
    const auto path = std::filesystem::path(QEL_SOURCE_CONTENT_DIR) / "masterdata" / file;
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const std::string text = s.str();
    // A file that cannot be opened also ends up as an empty text, so this covers both cases.
    if (text.empty()) {
        state.SkipWithError("sample table missing");
        return;
    }
    // Calls nothing on the table, so one template fits classes with different lookups; -1 stands
    // for no count, as with the hero-type table.
    qelbench::ParseTable<Table>(state, text, [](const Table&) { return -1L; });
}

// Exists for the side effect of its initialiser; the value is never read.
[[maybe_unused]] const bool kSampleTablesRegistered = [] {
// The name is joined from adjacent literals, so file has to be a string literal. Only cls and file
// are used here.
#define QEL_BENCH_SAMPLE_TABLE(cls, loader, file, header, fields, key)                        \
    benchmark::RegisterBenchmark("BM_ParseSampleTable/" file, BM_ParseSampleTable<cls>, file) \
        ->Unit(benchmark::kMicrosecond);
    // A table added to this list gets its benchmark without further code here, provided its class
    // header is included above.
    QEL_MASTER_CSV_TABLES(QEL_BENCH_SAMPLE_TABLE)
#undef QEL_BENCH_SAMPLE_TABLE
    return true;
}();

}  // namespace
