// One reward of a bingo card ("bingo_reward.csv"); the highest number is the complete reward.
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvBingoRewardRecord {
    static constexpr int kFieldCount = 6;
    explicit MasterCsvBingoRewardRecord(const MasterCsvRow& row)
        : cardId(row.Int(0)),
          rewardNo(row.Int(1)),
          bingoNum(row.Int(2)),
          rewardText(row.Text(3)),
          createTime(row.Text(4)),
          updateTime(row.Text(5)) {}

    int cardId;
    int rewardNo;           // 1 to N
    int bingoNum;           // completed lines that earn it
    MasterText rewardText;  // "kind_id_count|..."
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv
