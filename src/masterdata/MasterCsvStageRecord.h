// One stage of the general stage table ("stage.csv"): the base stage fields plus the hero
// slots of the stage's roster. The file has no first reward and no creation time.
#pragma once

#include "masterdata/StageRecordBase.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvStageRecord : StageRecordBase {
    static constexpr int kFieldCount = 31;
    static constexpr StageColumns kColumns{1,  0,  2,  3,  5,  12, 25, 26, 27,
                                           29, 13, 20, 28, 21, -1, -1, 4};
    explicit MasterCsvStageRecord(const MasterCsvRow& row)
        : StageRecordBase(row, kColumns),
          normalHeroId1(row.Int(6)),
          normalHeroId2(row.Int(7)),
          normalHeroId3(row.Int(8)),
          normalHeroId4(row.Int(9)),
          rareHeroId(row.Int(10)),
          superRareHeroId(row.Int(11)),
          heroCatchper(row.Int(18)),
          rouletteRate(row.Int(19)),
          pickaxelv(row.Int(30)) {}

    // All carried with their columns; the roster comes from the server's stage start.
    int normalHeroId1;
    int normalHeroId2;
    int normalHeroId3;
    int normalHeroId4;
    int rareHeroId;
    int superRareHeroId;
    int heroCatchper;
    int rouletteRate;
    int pickaxelv;
};

}  // namespace Qel::Data::Master::Csv
