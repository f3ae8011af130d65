/*
 * Answers which window of a guerrilla event is open, which comes next and how long until it starts
 * or ends. Parse lets the base load the rows, then groups their positions by event in window
 * order; the queries walk those groups against the game clock.
 */
#include "masterdata/MasterCsvEventGuerrilla.h"

#include <algorithm>

#include "core/TimeUtility.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Data::Master::Csv {

QEL_MASTER_CSV_LOADER(MasterCsvEventGuerrilla, LoadMasterCsvEventGuerrilla);

namespace {
std::string NowStamp() {
    return TimeUtility::ToTimeStamp(TimeUtility::GetNowDateTime());
}

// Yields a signed span: for a time of 12:00 it is 15 minutes at 11:45 and minus 10 minutes at
// 12:10.
std::optional<TimeSpan> UntilNow(const std::string& time) {
    if (time.empty()) return std::nullopt;
    const auto t = TimeUtility::ToDateTimeOffset(time);
    if (!t) return std::nullopt;
    return *t - TimeUtility::GetNowDateTime();
}
}  // namespace

// Both maps are cleared before the base parses, so a failed load leaves no positions pointing at
// old rows.
bool MasterCsvEventGuerrilla::Parse(std::string_view text, std::string* error) {
    eventNums_.clear();
    windows_.clear();
    if (!Base::Parse(text, error)) return false;
    for (int i = 0; i < GetDataNum(); ++i) {
        const Record& r = *FindByIndex(i);
        ++eventNums_[r.eventId];
        windows_[r.eventId].push_back(i);
    }
    for (auto& [id, positions] : windows_) {
        // Sorts positions, not records: windows 3, 1, 2 at positions 0, 1, 2 become the list 1, 2,
        // 0.
        std::stable_sort(positions.begin(), positions.end(),
                         [this](int a, int b) { return FindByIndex(a)->no < FindByIndex(b)->no; });
    }
    return true;
}

int MasterCsvEventGuerrilla::GetEventNum(int eventId) const {
    auto it = eventNums_.find(eventId);
    return it == eventNums_.end() ? 0 : it->second;
}

// When windows 2 and 3 overlap, 2 wins. IsOpenTime relies on -1 meaning none.
int MasterCsvEventGuerrilla::GetOpenNo(int eventId) const {
    auto it = windows_.find(eventId);
    if (it == windows_.end()) return -1;
    const std::string now = NowStamp();
    for (int pos : it->second) {
        const Record& r = *FindByIndex(pos);
        if (TimeUtility::IsTimeOfBetween(r.startTime, r.endTime, now)) return r.no;
    }
    return -1;
}

int MasterCsvEventGuerrilla::GetNextTimeNo(int eventId) const {
    auto it = windows_.find(eventId);
    if (it == windows_.end()) return -1;
    const std::string now = NowStamp();
    for (int pos : it->second) {
        const Record& r = *FindByIndex(pos);
        // Picks by number, not by nearness: if window 1 starts at 18:00 and window 2 at 15:00,
        // both ahead, the answer is 1.
        if (!r.startTime.empty() && TimeUtility::IsFutureTime(r.startTime, now)) return r.no;
    }
    return -1;
}

std::optional<TimeSpan> MasterCsvEventGuerrilla::GetTimeOfNextStart(int eventId, int no) const {
    const Record* r = Find(eventId, no);
    return r ? UntilNow(r->startTime) : std::nullopt;
}

std::optional<TimeSpan> MasterCsvEventGuerrilla::GetTimeOfNextEnd(int eventId, int no) const {
    const Record* r = Find(eventId, no);
    return r ? UntilNow(r->endTime) : std::nullopt;
}

}  // namespace Qel::Data::Master::Csv
