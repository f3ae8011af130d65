// The bonus one monster earns in one dungeon of a special event: up to two effects. Callers
// outside the table hold the records through this base.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvEventSpecialRecordBase {
    static constexpr int kFieldCount = 9;
    explicit MasterCsvEventSpecialRecordBase(const MasterCsvRow& row)
        : eventId(row.Int(0)),
          dungeonId(row.Int(1)),
          monsterId(row.Int(2)),
          effectType1(row.Int(3)),
          effectValue1(row.Int(4)),
          effectType2(row.Int(5)),
          effectValue2(row.Int(6)),
          createTime(row.Text(7)),
          updateTime(row.Text(8)) {}

    int eventId;
    int dungeonId;  // from 1 within the event
    int monsterId;
    // 0 none, 1 attack plus, 2 attack rate, 3 score plus, 4 score rate; the rate amounts are
    // hundredths of a percent.
    int effectType1;
    int effectValue1;
    int effectType2;
    int effectValue2;
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv
