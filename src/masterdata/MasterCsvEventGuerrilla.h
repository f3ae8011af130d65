// The opening windows of the guerrilla events ("event_guerrilla.csv"), keyed by event and
// window number, and the questions the event screens ask of them against the game clock.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DateTime.h"
#include "masterdata/MasterCsvEventGuerrillaRecord.h"
#include "masterdata/MasterCsvTable.h"

namespace Qel::Data::Master::Csv {

class MasterCsvEventGuerrilla final
    : public MasterCsvTable<MasterCsvEventGuerrilla, MasterCsvEventGuerrillaRecord,
                            MasterCsvCompositeKey<2>> {
    using Base = MasterCsvTable<MasterCsvEventGuerrilla, MasterCsvEventGuerrillaRecord,
                                MasterCsvCompositeKey<2>>;

public:
    static constexpr std::string_view kTableName = "MasterCsvEventGuerrilla";
    static constexpr bool IS_EXISTENCE_COLUMN_NAME = true;
    static Key KeyOf(const Record& r, const MasterCsvRow&) { return Key{{r.eventId, r.no}}; }
    // Find(eventId, no), FindByIndex, GetDataNum and GetRecords come from the base.

    static std::string GetKey(int eventId, int no) { return Key{{eventId, no}}.Text(); }
    // The number of windows of the event in the file; 0 for an event it lacks.
    int GetEventNum(int eventId) const;

    // The windows are walked in ascending number; a number the file skips is simply not
    // there, so one gap cannot hide the windows after it. All answers are -1 or false for an
    // event without windows.
    //
    // The lowest-numbered window open now (start empty or not after now, end empty or not
    // before now); -1 when none is.
    int GetOpenNo(int eventId) const;
    bool IsOpenTime(int eventId) const { return GetOpenNo(eventId) != -1; }
    // The lowest-numbered window whose start is still to come; -1 when none. A window with an
    // empty start has been open since always, so it is never the next one.
    int GetNextTimeNo(int eventId) const;
    // The window's start (end) minus now: negative once it has passed. Nothing when the
    // window is absent or the time is empty (open since always, or for ever) or no timestamp.
    std::optional<TimeSpan> GetTimeOfNextStart(int eventId, int no) const;
    std::optional<TimeSpan> GetTimeOfNextEnd(int eventId, int no) const;

    bool Parse(std::string_view text, std::string* error = nullptr);

private:
    std::unordered_map<int, int> eventNums_;
    std::unordered_map<int, std::vector<int>> windows_;  // eventId -> positions, by ascending no
};

}  // namespace Qel::Data::Master::Csv
