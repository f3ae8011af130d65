// The 43 master tables: file, table class, loader, header line, minimum field count and key,
// in the order of the start-up download followed by the per-event files. This list is the
// one place that knows them all; the manager's accessors and loaders are generated from it,
// and each table's registration line checks the table against its entry here.
#pragma once

#include <array>
#include <string_view>

namespace Qel::Data::Master::Csv {

// X(TableClass, LoaderName, "file", hasHeaderLine, minimumFields, "key")
// minimumFields is the highest column index the record reads, plus one.
#define QEL_MASTER_CSV_TABLES(X)                                                                   \
    X(MasterCsvMonster, LoadMasterCsvMonster, "monster.csv", true, 27, "monsterID")                \
    X(MasterCsvHero, LoadMasterCsvHero, "hero.csv", true, 44, "heroID")                            \
    X(MasterCsvHeroText, LoadMasterCsvHeroText, "hero_text.csv", true, 15, "heroID")               \
    X(MasterCsvMonsterType, LoadMasterCsvMonsterType, "monsterType.csv", true, 50,                 \
      "monsterTypeID")                                                                             \
    X(MasterCsvHeroType, LoadMasterCsvHeroType, "heroType.csv", true, 140, "heroTypeID")           \
    X(MasterCsvMonsterSkill, LoadMasterCsvMonsterSkill, "monster_skill.csv", true, 35, "skillID")  \
    X(MasterCsvDigSkill, LoadMasterCsvDigSkill, "dig_skill.csv", true, 6, "digSkillID")            \
    X(MasterCsvBait, LoadMasterCsvBait, "bait.csv", true, 12, "baitID")                            \
    X(MasterCsvNewRecipe, LoadMasterCsvNewRecipe, "recipe.csv", true, 13, "recipeId")              \
    X(MasterCsvMonsterImage, LoadMasterCsvMonsterImage, "monsterImage.csv", true, 49, "textureId") \
    X(MasterCsvHeroImage, LoadMasterCsvHeroImage, "heroImage.csv", true, 138, "textureId")         \
    X(MasterCsvRecipeHint, LoadMasterCsvRecipeHint, "m_recipe_hint.csv", false, 3,                 \
      "line number from 0")                                                                        \
    X(MasterCsvMission, LoadMasterCsvMission, "mission.csv", false, 15, "missionId")               \
    X(MasterCsvMissionText, LoadMasterCsvMissionClear, "m_mission_text.csv", false, 2,             \
      "missionId")                                                                                 \
    X(MasterCsvLand, LoadMasterCsvLand, "land.csv", true, 5, "landId")                             \
    X(MasterCsvDungeon, LoadMasterCsvDungeon, "dungeon.csv", true, 6, "landId_eventId_dungeonId")  \
    X(MasterCsvStage, LoadMasterCsvStage, "stage.csv", true, 31,                                   \
      "landId_eventId_dungeonId_stageId")                                                          \
    X(MasterCsvItem, LoadMasterCsvItem, "item.csv", false, 4, "itemId_itemKind")                   \
    X(MasterCsvPuzzleStage, LoadMasterCsvPuzzleStage, "puzzle_stage.csv", true, 28,                \
      "landId_dungeonId_stageId")                                                                  \
    X(MasterCsvPuzzleDailyStage, LoadMasterCsvPuzzleDailyStage, "puzzle_daily_stage.csv", true,    \
      28, "eventId_landId_dungeonId_stageId")                                                      \
    X(MasterCsvDigExpectation, LoadMasterCsvDigExpectation, "m_dig_expectation.csv", true, 4,      \
      "line number from 1")                                                                        \
    X(MasterCsvDigExpectationText, LoadMasterCsvDigExpectationText, "m_dig_expectation_text.csv",  \
      true, 2, "textId")                                                                           \
    X(MasterCsvDigRecipeExpectationText, LoadMasterCsvDigRecipeExpectationText,                    \
      "m_recipe_expectation_text.csv", true, 2, "textId")                                          \
    X(MasterCsvDigGrade, LoadMasterCsvDigGrade, "dig_grade.csv", true, 5, "digGrade")              \
    X(MasterCsvDigShorteningStone, LoadMasterCsvDigShorteningStone, "dig_shortening_stone.csv",    \
      true, 5, "sec")                                                                              \
    X(MasterCsvDeco, LoadMasterCsvDeco, "deco.csv", true, 15, "decoId")                            \
    X(MasterCsvDecoImage, LoadMasterCsvDecoImage, "decoImage.csv", true, 5, "decoId")              \
    X(MasterCsvMonsterEvolution, LoadMasterCsvMonsterEvolution, "monster_evolution.csv", true, 57, \
      "baseId")                                                                                    \
    X(MasterCsvMonsterLevel, LoadMasterCsvMonsterLevel, "monster_level.csv", true, 10,             \
      "level_blockType_rarity")                                                                    \
    X(MasterCsvPlayerLevel, LoadMasterCsvPlayerLevel, "player_level.csv", true, 7, "level")        \
    X(MasterCsvEvent, LoadMasterCsvEvent, "event.csv", true, 19, "eventId")                        \
    X(MasterCsvSnackBar, LoadMasterCsvSnackBar, "snack_bar.csv", true, 4, "snackBarId")            \
    X(MasterCsvErrorCode, LoadMasterCsvErrorCode, "error_code.csv", true, 3, "errorCode (text)")   \
    X(MasterCsvEventGuerrilla, LoadMasterCsvEventGuerrilla, "event_guerrilla.csv", true, 6,        \
      "eventId_no")                                                                                \
    X(MasterCsvEventGuerrillaText, LoadMasterCsvEventGuerrillaText, "event_guerrilla_text.csv",    \
      true, 5, "eventId")                                                                          \
    X(MasterCsvBingo, LoadMasterCsvBingo, "bingo.csv", true, 9, "grouped by eventId")              \
    X(MasterCsvBingoReward, LoadMasterCsvBingoReward, "bingo_reward.csv", true, 6,                 \
      "grouped by cardId")                                                                         \
    X(MasterCsvBingoSquare, LoadMasterCsvBingoSquare, "bingo_square.csv", true, 10,                \
      "dataId_squareNo_no")                                                                        \
    X(MasterCsvBingoOpenKind, LoadMasterCsvBingoOpenKind, "bingo_open_kind.csv", true, 4,          \
      "openKind")                                                                                  \
    X(MasterCsvEventHierarchyText, LoadMasterCsvEventHierarchyText, "event_hierarchy_text.csv",    \
      true, 5, "eventId")                                                                          \
    X(MasterCsvEventHierarchySpecial, LoadMasterCsvEventHierarchySpecial,                          \
      "event_hierarchy_special.csv", true, 9, "grouped by eventId")                                \
    X(MasterCsvPuzzleGuerrillaStage, LoadMasterCsvPuzzleGuerrillaStage,                            \
      "puzzle_guerrilla_stage.csv", true, 28, "eventId_landId_dungeonId_stageId")                  \
    X(MasterCsvPuzzleHierarchyStage, LoadMasterCsvPuzzleHierarchyStage,                            \
      "puzzle_hierarchy_stage.csv", true, 28, "eventId_landId_dungeonId_stageId")

// Numbers the tables from 0 in list order: MasterCsvMonster is 0, MasterCsvBait 7 and
// MasterCsvPuzzleHierarchyStage 42. The value doubles as the table's index in kMasterCsvTables.
// Inserting or moving an entry renumbers the ones after it, so a number should not be stored
// anywhere that outlives the build.
enum class MasterCsvTableId {
// Takes the class name and lets the variadic part swallow the other five columns. The helper macro
// is undefined right after use, so it does not leak into the files that include this header.
#define QEL_MASTER_CSV_ID(cls, ...) cls,
    QEL_MASTER_CSV_TABLES(QEL_MASTER_CSV_ID)
#undef QEL_MASTER_CSV_ID
        Count
};

// The count as a plain int, since an enum class value does not convert to one implicitly; it sizes
// the array below.
inline constexpr int kMasterCsvTableCount = static_cast<int>(MasterCsvTableId::Count);

// One list entry as data, for code that needs to look a table up at run time or check it at
// compile time. The text views refer to string literals, so they stay valid for the whole process
// and copies of an entry are cheap.
struct MasterCsvTableInfo {
    MasterCsvTableId id;
    // The class name as spelled in the list, without its namespace.
    std::string_view className;
    // Listed on its own because it cannot be derived from the class name: MasterCsvMissionText is
    // loaded by LoadMasterCsvMissionClear.
    std::string_view loaderName;
    std::string_view fileName;
    // False for four files: m_recipe_hint.csv, mission.csv, m_mission_text.csv and item.csv. Their
    // first line is already data.
    bool hasHeaderLine;
    // A count, not an index: the bait record reads columns 0 to 11, so its entry says 12. When a
    // record starts to read a further column, this number has to grow with it.
    int minFields;
    // A description for people, not a format to parse: beside column names joined by "_" it holds
    // phrases such as "line number from 0" and "grouped by eventId".
    std::string_view key;
};

// Expanded from the same list as the enum, so the entry at position i has the id with value i;
// MasterCsvTableInfoOf depends on this. The # operator turns the class and loader names into text,
// which keeps them equal to the identifiers. The outer braces belong to std::array, the inner ones
// to the array it wraps.
inline constexpr std::array<MasterCsvTableInfo, kMasterCsvTableCount> kMasterCsvTables{{
#define QEL_MASTER_CSV_INFO(cls, loader, file, header, fields, key) \
    {MasterCsvTableId::cls, #cls, #loader, file, header, fields, key},
    QEL_MASTER_CSV_TABLES(QEL_MASTER_CSV_INFO)
#undef QEL_MASTER_CSV_INFO
}};

// Finds the entry by position, without a search: MasterCsvLand has the value 14 and sits at index
// 14. The id must name a real table; Count would index one past the end, and operator[] does not
// promise a range check at run time. The reference is to static data and never dangles.
constexpr const MasterCsvTableInfo& MasterCsvTableInfoOf(MasterCsvTableId id) {
    return kMasterCsvTables[static_cast<size_t>(id)];
}

// The entry of a file name ("land.csv"); nothing for a file that is no master table.
constexpr const MasterCsvTableInfo* FindMasterCsvTableByFile(std::string_view fileName) {
    // A linear scan is enough for a list this short. The match is exact and case-sensitive, so
    // "monsterType.csv" is found but "monstertype.csv" is not, nor is a name with a folder in
    // front. File names are unique in the list, so the first match is the only one.
    for (const auto& info : kMasterCsvTables) {
        if (info.fileName == fileName) return &info;
    }
    // Callers have to test for null before they use the entry.
    return nullptr;
}

}  // namespace Qel::Data::Master::Csv
