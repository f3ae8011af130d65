// Every table of the stage, event, bingo, dig, decoration, dungeon, recipe, level and
// mission families needs exactly its catalog's field count: one field fewer fails the load,
// the full count loads.
#include <gtest/gtest.h>

#include <string>

#include "MasterCsvFixture.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {
namespace {

using Loader = bool (MasterCsvManager::*)(std::string_view);

// Pairs the id, used to look up the catalog entry and to ask IsLoaded, with the member function
// that parses the same table. The two must belong together, or one table's field count would be
// tried on another table's loader.
struct TableCase {
    MasterCsvTableId id;
    Loader load;
};

// Id and loader are passed separately because their names do not always match:
// MasterCsvMissionText is filled by LoadMasterCsvMissionClear.
#define QEL_CASE(cls, loader)                            \
    TableCase {                                          \
        MasterCsvTableId::cls, &MasterCsvManager::loader \
    }

const TableCase kCases[] = {
    QEL_CASE(MasterCsvPuzzleStage, LoadMasterCsvPuzzleStage),
    QEL_CASE(MasterCsvPuzzleDailyStage, LoadMasterCsvPuzzleDailyStage),
    QEL_CASE(MasterCsvPuzzleGuerrillaStage, LoadMasterCsvPuzzleGuerrillaStage),
    QEL_CASE(MasterCsvPuzzleHierarchyStage, LoadMasterCsvPuzzleHierarchyStage),
    QEL_CASE(MasterCsvStage, LoadMasterCsvStage),
    QEL_CASE(MasterCsvEvent, LoadMasterCsvEvent),
    QEL_CASE(MasterCsvEventGuerrilla, LoadMasterCsvEventGuerrilla),
    QEL_CASE(MasterCsvEventGuerrillaText, LoadMasterCsvEventGuerrillaText),
    QEL_CASE(MasterCsvEventHierarchyText, LoadMasterCsvEventHierarchyText),
    QEL_CASE(MasterCsvEventHierarchySpecial, LoadMasterCsvEventHierarchySpecial),
    QEL_CASE(MasterCsvBingo, LoadMasterCsvBingo),
    QEL_CASE(MasterCsvBingoReward, LoadMasterCsvBingoReward),
    QEL_CASE(MasterCsvBingoSquare, LoadMasterCsvBingoSquare),
    QEL_CASE(MasterCsvBingoOpenKind, LoadMasterCsvBingoOpenKind),
    QEL_CASE(MasterCsvDigSkill, LoadMasterCsvDigSkill),
    QEL_CASE(MasterCsvDigGrade, LoadMasterCsvDigGrade),
    QEL_CASE(MasterCsvDigShorteningStone, LoadMasterCsvDigShorteningStone),
    QEL_CASE(MasterCsvDigExpectation, LoadMasterCsvDigExpectation),
    QEL_CASE(MasterCsvDigExpectationText, LoadMasterCsvDigExpectationText),
    QEL_CASE(MasterCsvDigRecipeExpectationText, LoadMasterCsvDigRecipeExpectationText),
    QEL_CASE(MasterCsvDeco, LoadMasterCsvDeco),
    QEL_CASE(MasterCsvDecoImage, LoadMasterCsvDecoImage),
    QEL_CASE(MasterCsvDungeon, LoadMasterCsvDungeon),
    QEL_CASE(MasterCsvNewRecipe, LoadMasterCsvNewRecipe),
    QEL_CASE(MasterCsvPlayerLevel, LoadMasterCsvPlayerLevel),
    QEL_CASE(MasterCsvMission, LoadMasterCsvMission),
    QEL_CASE(MasterCsvMissionText, LoadMasterCsvMissionClear),
    QEL_CASE(MasterCsvRecipeHint, LoadMasterCsvRecipeHint),
};

#undef QEL_CASE

TEST(MasterCsvRowLength, ShortRowsFailAndFullRowsLoad) {
    for (const TableCase& c : kCases) {
        const MasterCsvTableInfo& info = MasterCsvTableInfoOf(c.id);
        // The extra line goes only before tables whose catalog entry expects one. Elsewhere it
        // would be parsed as a data row with a single field and spoil the full-length case.
        const std::string head = info.hasHeaderLine ? "header\n" : "";
        // A new manager for each table keeps the IsLoaded checks independent of the tables tried
        // before.
        MasterCsvManager m;
        // One field below the minimum must fail the whole load and leave the table unloaded, not
        // drop the row and carry on.
        EXPECT_FALSE((m.*c.load)(head + test::DistinctRow(info.minFields - 1))) << info.className;
        EXPECT_FALSE(m.IsLoaded(c.id)) << info.className;
        // The same manager is used again, so this also shows that a failed load does not block a
        // later good one.
        EXPECT_TRUE((m.*c.load)(head + test::DistinctRow(info.minFields))) << info.className;
        EXPECT_TRUE(m.IsLoaded(c.id)) << info.className;
        // A header-only file is an empty table; without a header the first line is data.
        EXPECT_EQ((m.*c.load)(head),
                  info.hasHeaderLine || c.id == MasterCsvTableId::MasterCsvMissionText)
            << info.className;
    }
}

}  // namespace
}  // namespace Qel::Data::Master::Csv
