// The monster-type table ("monsterType.csv"): the sheet layout per monster file type, for
// monsters drawn from built-in textures. Reached only by key, so it offers only Find.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvMonsterTypeRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMonsterType final
    : public MasterCsvTable<MasterCsvMonsterType, MasterCsvMonsterTypeRecord, int> {
    using Base = MasterCsvTable<MasterCsvMonsterType, MasterCsvMonsterTypeRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvMonsterType";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.monsterTypeID; }

    // The built-in resource of one animation of a monster: fileName "/" fileName and the
    // animation's suffix ("_attack_u", "_walk_f", ...). MonsterAnimationAll names the
    // combined sheet "_all_NN", NN being combinedSheetNo (the type row's attacking-upwards
    // No) in two digits; any other value names fileName "/" fileName alone.
    static std::string AnimationResourceName(std::string_view fileName, int animation,
                                             int combinedSheetNo);

private:
    using Base::FindByIndex;
    using Base::GetDataNum;
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv
