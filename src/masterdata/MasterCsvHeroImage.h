// The hero image table ("heroImage.csv"), keyed by picture id (a hero's textureId read as a
// number). Find only.
#pragma once

#include <string_view>

#include "masterdata/MasterCsvHeroImageRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvHeroImage final
    : public MasterCsvTable<MasterCsvHeroImage, MasterCsvHeroImageRecord, int> {
    using Base = MasterCsvTable<MasterCsvHeroImage, MasterCsvHeroImageRecord, int>;

public:
    static constexpr std::string_view kTableName = "MasterCsvHeroImage";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return r.textureId; }

private:
    using Base::FindByIndex;
    using Base::GetDataNum;
    using Base::GetRecords;
};

}  // namespace Qel::Data::Master::Csv
