// The fields every stage has, whichever of the five stage files it comes from. Each file puts
// them in other columns, so a record is read through the column layout of its file; a field
// the file has no column for keeps 0 or the empty text.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// Column index of each base field in one file's layout; -1 where the file has no column.
struct StageColumns {
    int eventId, landId, dungeonId, stageId, name, bossHeroId, cost, monsterExp, godExp, powerBase,
        rankScoreC, blockType, bgId, heroStartTextId, firstReward, createTime, updateTime;
};

struct StageRecordBase {
    StageRecordBase(const MasterCsvRow& row, const StageColumns& c)
        : eventId(row.Int(c.eventId)),
          landId(row.Int(c.landId)),
          dungeonId(row.Int(c.dungeonId)),
          stageId(row.Int(c.stageId)),
          name(row.Text(c.name)),
          bossHeroId(row.Int(c.bossHeroId)),
          cost(row.Int(c.cost)),
          monsterExp(row.Int(c.monsterExp)),
          godExp(row.Int(c.godExp)),
          powerBase(row.Int(c.powerBase)),
          rankScoreC(row.Int(c.rankScoreC)),
          rankScoreB(row.Int(c.rankScoreC + 1)),
          rankScoreA(row.Int(c.rankScoreC + 2)),
          rankScoreS(row.Int(c.rankScoreC + 3)),
          rankScoreSS(row.Int(c.rankScoreC + 4)),
          blockType(row.Text(c.blockType)),
          bgId(row.Int(c.bgId)),
          heroStartTextId(row.Text(c.heroStartTextId)),
          gameoverTextId(row.Text(c.heroStartTextId + 1)),
          bossHeroStartTextId(row.Text(c.heroStartTextId + 2)),
          bossHeroDeadTextId(row.Text(c.heroStartTextId + 3)),
          firstReward(row.Text(c.firstReward)),
          createTime(row.Text(c.createTime)),
          updateTime(row.Text(c.updateTime)) {}

    int eventId;  // 0 in the ordinary stage file, which has no event column
    int landId;
    int dungeonId;
    int stageId;
    MasterText name;
    int bossHeroId;
    int cost;        // picks that entering the stage costs
    int monsterExp;  // carried, not read
    int godExp;      // carried, not read
    int powerBase;   // carried, not read
    int rankScoreC;
    int rankScoreB;
    int rankScoreA;
    int rankScoreS;
    int rankScoreSS;
    MasterText blockType;  // hard-block layout code: "H1".."HB", "O1".."OB", "C1".."C3"
    int bgId;
    MasterText heroStartTextId;
    MasterText gameoverTextId;
    MasterText bossHeroStartTextId;
    MasterText bossHeroDeadTextId;
    MasterText firstReward;  // "kind_id_count|..."; empty in "stage.csv"
    MasterText createTime;   // carried, not read
    MasterText updateTime;   // carried, not read
};

// The layout shared by the daily, guerrilla and hierarchy stage files.
inline constexpr StageColumns kEventStageColumns{0,  1,  2,  3,  4,  6,  10, 11, 12,
                                                 13, 15, 20, 21, 22, 14, 26, 27};

// The fields the three event-keyed stage files add, in the same columns in each.
struct PuzzleEventStageRecordBase : StageRecordBase {
    static constexpr int kFieldCount = 28;
    explicit PuzzleEventStageRecordBase(const MasterCsvRow& row)
        : StageRecordBase(row, kEventStageColumns),
          encounterHeroIdText(row.Text(5)),
          heroEncounterRate(row.Int(7)),
          heroGetRate(row.Text(8)),
          bossHeroGetRate(row.Float(9)) {}

    MasterText encounterHeroIdText;  // hero ids joined with "|"; the last is the secret hero
    int heroEncounterRate;           // carried, not read
    MasterText heroGetRate;          // carried, not read
    float bossHeroGetRate;           // carried, not read
};

}  // namespace Qel::Data::Master::Csv
