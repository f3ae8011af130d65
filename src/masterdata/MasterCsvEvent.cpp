/*
 * Parses the event list, answers lookups by id or position, and drops events that have closed.
 * Records sit in file order in one vector, and a map leads from event id to position, so whatever
 * moves records must rebuild the map. Pruning runs on a copy that then replaces the manager's
 * table.
 */
#include "masterdata/MasterCsvEvent.h"

#include <memory>

#include "core/DebugLog.h"
#include "core/TimeUtility.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvParser.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvEvent, LoadMasterCsvEvent);

const MasterCsvEventRecord* MasterCsvEvent::Find(int eventId) const {
    auto it = index_.find(eventId);
    return it == index_.end() ? nullptr : &records_[static_cast<size_t>(it->second)];
}

const MasterCsvEventRecord* MasterCsvEvent::FindByIndex(int index) const {
    return index >= 0 && index < GetDataNum() ? &records_[static_cast<size_t>(index)] : nullptr;
}

// Starts from an empty table and, on failure, ends with one, so rows read before a bad line never
// stay visible.
bool MasterCsvEvent::Parse(std::string_view text, std::string* error) {
    records_.clear();
    index_.clear();
    const bool ok = ParseMasterCsvLines(
        text, IS_EXISTENCE_COLUMN_NAME, kMinFields,
        [this](const MasterCsvRow& row, std::string& why) {
            records_.emplace_back(row);
            const int id = records_.back().eventId;
            // The row is already stored, so its position is the count minus one: the first row
            // gets 0. A duplicate's extra row goes with the clearing below.
            if (!index_.emplace(id, GetDataNum() - 1).second) {
                why = "duplicate key " + std::to_string(id);
                return false;
            }
            return true;
        },
        error);
    if (!ok) {
        records_.clear();
        index_.clear();
    }
    return ok;
}

// Positions shift when events drop out: with ids 10, 20, 30 and 20 removed, 30 moves from position
// 2 to 1.
void MasterCsvEvent::Reindex() {
    index_.clear();
    for (int i = 0; i < GetDataNum(); ++i)
        index_.emplace(records_[static_cast<size_t>(i)].eventId, i);
}

void MasterCsvEvent::RemoveTimeOutData() {
    // Taken once, so that one instant decides for all rows.
    const std::string now = TimeUtility::ToTimeStamp(TimeUtility::GetNowDateTime());
    std::vector<Record> kept;
    kept.reserve(records_.size());
    std::string removed;
    for (Record& r : records_) {
        bool keep = true;
        if (!r.closeTime.empty()) {
            if (TimeUtility::ToDateTimeOffset(r.closeTime)) {
                keep = TimeUtility::IsTimeOfBetween("", r.closeTime, now);
            } else {
                DebugLog::LogWarning("MasterCsvEvent: event " + std::to_string(r.eventId) +
                                     " has a close time that is no timestamp [" + r.closeTime +
                                     "]; kept");
            }
        }
        if (keep) {
            // Moving empties the old record's strings; records_ is unusable until kept replaces it
            // below.
            kept.push_back(std::move(r));
        } else {
            if (!removed.empty()) removed += ", ";
            removed += std::to_string(r.eventId);
        }
    }
    // One line a pass, not one an event: the table holds every event ever opened.
    DebugLog::Log("MasterCsvEvent.RemoveTimeOutData: now = " + now + ", " +
                  std::to_string(kept.size()) + " kept, removed [" + removed + "]");
    records_ = std::move(kept);
    Reindex();
}

void RemoveTimeOutEvents(MasterCsvManager& manager) {
    auto current = manager.MasterCsvEvent();
    if (!current) return;
    // The copied index stays valid because it holds positions, not pointers.
    auto pruned = std::make_shared<MasterCsvEvent>(*current);
    pruned->RemoveTimeOutData();
    manager.ReplaceTable<MasterCsvEvent, MasterCsvTableId::MasterCsvEvent>(std::move(pruned));
}

}  // namespace Qel::Data::Master::Csv
