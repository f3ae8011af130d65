// The dig grades ("dig_grade.csv"), keyed by grade, and the grade of a summed hero level.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvDigGradeRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigGrade final
    : public MasterCsvTable<MasterCsvDigGrade, MasterCsvDigGradeRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvDigGrade";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.digGrade; }

    // The first record in file order whose range holds grade; nothing when none does.
    const Record* FindByGrade(int grade) const {
        for (const Record& r : GetRecords()) {
            if (r.minGrade <= grade && grade <= r.maxGrade) return &r;
        }
        return nullptr;
    }
};

}  // namespace Qel::Data::Master::Csv
