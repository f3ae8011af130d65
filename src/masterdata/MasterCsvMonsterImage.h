// The monster image table ("monsterImage.csv"): the layout of each monster's downloaded
// animation sheets, keyed by image id (a monster's textureId read as a number). Find only.
#pragma once

#include <string>
#include <string_view>

#include "masterdata/MasterCsvMonsterImageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMonsterImage final
    : public MasterCsvTable<MasterCsvMonsterImage, MasterCsvMonsterImageRecord, int> {
    using Base = MasterCsvTable<MasterCsvMonsterImage, MasterCsvMonsterImageRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvMonsterImage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.textureId; }

    // The name of sheet `no` of an image id: seven digits, "_", two digits (0000012_03).
    // The sheet is that name plus ".png" in the bundle "monster_anim/" plus that name.
    static std::string SheetName(int textureId, int no);

private:
    using Base::FindByIndex;
    using Base::GetDataNum;
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv
