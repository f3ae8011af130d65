// One dig skill that heroes carry ("dig_skill.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigSkillRecord {
    static constexpr int kFieldCount = 6;
    explicit MasterCsvDigSkillRecord(const MasterCsvRow& row)
        : digSkillID(row.Int(0)),
          digRank(row.Int(1)),
          skillName(row.Text(2)),
          skillText(row.TextNl(3)),
          created(row.Text(4)),
          updated(row.Text(5)) {}

    int digSkillID;
    int digRank;  // of a team whose heroes all carry this skill
    MasterText skillName;
    MasterText skillText;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv
