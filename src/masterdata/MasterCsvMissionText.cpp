/*
 * Parses two-cell rows into a vector in file order, plus a map from mission id to vector position
 * that Find uses. A bad row empties both containers, so a failed parse never leaves half a table.
 */
#include "masterdata/MasterCsvMissionText.h"

#include "core/CSVReader.h"
#include "core/ConvertClass.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvMissionText, LoadMasterCsvMissionClear);

const MasterCsvMissionTextRecord* MasterCsvMissionText::Find(int missionId) const {
    auto it = index_.find(missionId);
    return it == index_.end() ? nullptr : &records_[static_cast<size_t>(it->second)];
}

const MasterCsvMissionTextRecord* MasterCsvMissionText::FindByIndex(int index) const {
    return index >= 0 && index < GetDataNum() ? &records_[static_cast<size_t>(index)] : nullptr;
}

bool MasterCsvMissionText::Parse(std::string_view text, std::string* error) {
    records_.clear();
    index_.clear();
    CSVReader reader;
    reader.ReadText(text, false);
    for (int row = 0; row < reader.GetNumRow(); ++row) {
        const CSVReader::Row& cells = *reader.GetRow(row);
        std::string why;
        if (static_cast<int>(cells.size()) < kMinFields) {
            // Counts from 1 over the rows the reader kept, so skipped empty lines make it smaller
            // than the file's line number.
            why = "row " + std::to_string(row + 1) + " has " + std::to_string(cells.size()) +
                  " cells, needs " + std::to_string(kMinFields);
        } else {
            Record r{ConvertClass::TryParseInt(cells[0]), cells[1]};
            // The position is taken before the push: the third record gets 2. A repeated id leaves
            // the map unchanged and falls through to the failure path.
            if (index_.emplace(r.missionId, GetDataNum()).second) {
                records_.push_back(std::move(r));
                continue;
            }
            why =
                "row " + std::to_string(row + 1) + ": duplicate key " + std::to_string(r.missionId);
        }
        if (error) *error = why;
        records_.clear();
        index_.clear();
        return false;
    }
    return true;
}

}  // namespace Qel::Data::Master::Csv
