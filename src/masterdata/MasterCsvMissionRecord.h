// One mission: its tab, condition, reward and clear dialog ("mission.csv", no header line).
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvMissionRecord {
    static constexpr int kFieldCount = 15;
    explicit MasterCsvMissionRecord(const MasterCsvRow& row)
        : missionId(row.Int(0)),
          missionType(row.Int(1)),
          eventId(row.Int(2)),
          missionText(row.Text(3)),
          conditionId(row.Int(4)),
          conditionValue1(row.Int(5)),
          conditionValue2(row.Int(6)),
          conditionValue3(row.Int(7)),
          itemKind(row.Int(8)),
          itemId(row.Int(9)),
          itemNum(row.Int(10)),
          effectFlag(row.Int(11)),
          effectImage(row.Text(12)),
          createdAt(row.Text(13)),
          updatedAt(row.Text(14)) {}

    int missionId;
    int missionType;         // tab: 1 daily, 2 monthly, 3 constancy (no time limit)
    int eventId;             // not read
    MasterText missionText;  // "%...%" parts are placeholders the missions screen fills
    int conditionId;
    int conditionValue1;  // the target; for recipe missions (13) the recipe id
    int conditionValue2;  // not read
    int conditionValue3;  // not read
    int itemKind;
    int itemId;
    int itemNum;
    int effectFlag;          // 1: clearing plays the special clear dialog
    MasterText effectImage;  // picture under "UI/Mission/" for that dialog
    MasterText createdAt;    // not read
    MasterText updatedAt;    // not read
};

}  // namespace Qel::Data::Master::Csv
