// One dig grade: the range of a team's summed hero levels that makes it ("dig_grade.csv").
#pragma once

#include <string>

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

struct MasterCsvDigGradeRecord {
    static constexpr int kFieldCount = 5;
    explicit MasterCsvDigGradeRecord(const MasterCsvRow& row)
        : digGrade(row.Int(0)),
          minGrade(row.Int(1)),
          maxGrade(row.Int(2)),
          created(row.Text(3)),
          updated(row.Text(4)) {}

    int digGrade;
    int minGrade;  // both ends belong to the grade
    int maxGrade;
    MasterText created;  // not read
    MasterText updated;  // not read
};

}  // namespace Qel::Data::Master::Csv
