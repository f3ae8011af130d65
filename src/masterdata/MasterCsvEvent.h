// The events of every kind ("event.csv"), keyed by event id. The one master table that
// changes after its load: after each login the events past their close time are dropped.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "masterdata/MasterCsvEventRecord.h"

namespace Qel::Data::Master::Csv {

class MasterCsvManager;

class MasterCsvEvent final {
public:
    using Record = MasterCsvEventRecord;
    static constexpr std::string_view kTableName = "MasterCsvEvent";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static constexpr int kMinFields = Record::kFieldCount;

    const Record* Find(int eventId) const;
    // From 0 in file order, over the events that remain after pruning.
    const Record* FindByIndex(int index) const;
    int GetDataNum() const { return static_cast<int>(records_.size()); }
    const std::vector<Record>& GetRecords() const { return records_; }

    bool Parse(std::string_view text, std::string* error = nullptr);

    // Drops every event whose close time lies before now on the game clock (TimeUtility).
    // An empty close time never closes; a close time equal to now has not passed yet. A
    // close time that is no timestamp keeps its event: the server's open list still decides
    // what is shown, and a typo in one row should not hide a running event. The rest keep
    // their order.
    void RemoveTimeOutData();

private:
    void Reindex();

    std::vector<Record> records_;
    std::unordered_map<int, int> index_;  // eventId -> position in records_
};

// Prunes the event table in force: a pruned copy replaces it, so a caller still holding the
// table from before keeps reading it unchanged, as after any reload. Nothing happens before
// the table's first load.
void RemoveTimeOutEvents(MasterCsvManager& manager);

}  // namespace Qel::Data::Master::Csv
