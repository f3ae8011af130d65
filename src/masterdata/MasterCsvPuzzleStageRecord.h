// One stage of an ordinary dungeon ("puzzle_stage.csv"): the base stage fields plus the
// encounter list and the pickaxe level the file adds.
#pragma once

#include <string>

#include "masterdata/MasterText.h"
#include "masterdata/StageRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvPuzzleStageRecord : StageRecordBase {
    static constexpr int kFieldCount = 28;
    static constexpr StageColumns kColumns{-1, 0,  1,  2,  3,  5,  9,  10, 11,
                                           12, 15, 20, 21, 22, 14, 26, 27};
    explicit MasterCsvPuzzleStageRecord(const MasterCsvRow& row)
        : StageRecordBase(row, kColumns),
          axeLevel(row.Int(13)),
          encounterHeroIdText(row.Text(4)),
          heroEncounterRate(row.Int(6)),
          heroGetRate(row.Text(7)),
          bossHeroGetRate(row.Float(8)) {}

    int axeLevel;                    // carried, not read
    MasterText encounterHeroIdText;  // carried, not read
    int heroEncounterRate;           // carried, not read
    MasterText heroGetRate;          // carried, not read
    float bossHeroGetRate;           // carried, not read
};

}  // namespace Qel::Data::Master::Csv
