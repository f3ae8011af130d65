// The heroes' dig skills ("dig_skill.csv"), keyed by skill id. Positions count from 1 here.
#pragma once

#include <optional>
#include <string_view>

#include "masterdata/MasterCsvDigSkillRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvDigSkill final
    : public MasterCsvTable<MasterCsvDigSkill, MasterCsvDigSkillRecord, int> {
    using Base = MasterCsvTable<MasterCsvDigSkill, MasterCsvDigSkillRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvDigSkill";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.digSkillID; }

    // The index-th record in file order, counting from 1; nothing for 0, a negative index or
    // one above the number of records.
    const Record* FindByIndex(int index) const { return Base::FindByIndex(index - 1); }

    // The dig rank of a team whose heroes all carry the skill: looked up by the skill's id,
    // not by its position, so ids with gaps or out of order still give the right rank.
    // Nothing for the id 0 (no skill) or an id the table lacks.
    std::optional<int> GetDigRank(int digSkillID) const {
        const Record* r = digSkillID != 0 ? Find(digSkillID) : nullptr;
        return r ? std::optional<int>(r->digRank) : std::nullopt;
    }
};

}  // namespace Qel::Data::Master::Csv
