// The monster skill table ("monster_skill.csv"), keyed by skill id: a monster names its
// active and passive skills by these ids.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvMonsterSkillRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMonsterSkill final
    : public MasterCsvTable<MasterCsvMonsterSkill, MasterCsvMonsterSkillRecord, int> {
public:
    static constexpr std::string_view kTableName = "MasterCsvMonsterSkill";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.skillID; }
};

}  // namespace Qel::Data::Master::Csv
