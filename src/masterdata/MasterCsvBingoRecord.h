// One bingo card of a bingo event ("bingo.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvBingoRecord {
    static constexpr int kFieldCount = 9;
    explicit MasterCsvBingoRecord(const MasterCsvRow& row)
        : cardId(row.Int(0)),
          eventId(row.Int(1)),
          name(row.Text(2)),
          massNum(row.Int(3)),
          startTime(row.Text(4)),
          endTime(row.Text(5)),
          dataId(row.Int(6)),
          createTime(row.Text(7)),
          updateTime(row.Text(8)) {}

    int cardId;  // unique within its event only
    int eventId;
    MasterText name;
    int massNum;           // squares on the card, drawn as a grid of sqrt(massNum) lines
    MasterText startTime;  // not read
    MasterText endTime;
    int dataId;             // not read: the server's square answers name the square set
    MasterText createTime;  // not read
    MasterText updateTime;  // not read
};

}  // namespace Qel::Data::Master::Csv
