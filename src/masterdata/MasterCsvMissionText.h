// The clear texts of the missions' special dialog ("m_mission_text.csv", no header line),
// keyed by mission id. Unlike the other tables it is read by the quote-aware CSVReader, so
// CRs vanish, empty lines are skipped and quoted cells lose their quotes.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterCsvMissionTextRecord.h"

namespace Qel::Data::Master::Csv {

class MasterCsvMissionText final {
public:
    using Record = MasterCsvMissionTextRecord;
    static constexpr std::string_view kTableName = "MasterCsvMissionText";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = false;
    static constexpr int kMinFields = Record::kFieldCount;

    const Record* Find(int missionId) const;
    const Record* FindByIndex(int index) const;
    int GetDataNum() const { return static_cast<int>(records_.size()); }
    const std::vector<Record>& GetRecords() const { return records_; }

    // Fails on a row of fewer than two cells or a repeated mission id.
    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    std::vector<Record> records_;
    std::unordered_map<int, int> index_;
};

}  // namespace Qel::Data::Master::Csv
