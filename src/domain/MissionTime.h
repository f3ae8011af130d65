// The deadlines of the mission tabs and the short remaining-time text. A mission day runs
// from 04:00 to 03:59:59 of the game's time zone, UTC+9, whatever zone the device is in, so
// every player's daily and monthly missions end at the same instant; the zone is a parameter
// for tests and for another region's build.
#pragma once

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace Qel::Domain::Mission {

class MissionTime {
public:
    explicit MissionTime(int zoneOffsetSeconds = DateTimeOffset::kJstOffsetSeconds);

    // Today's 03:59:59 before 04:00, else tomorrow's.
    DateTimeOffset GetLimitDailyTime();
    // The 1st of next month at 03:59:59; the 1st of this month while that has not passed.
    DateTimeOffset GetLimitMonthlyTime();
    // "3日", "5時間", "05分" by the span's largest component; timeSpan counts 100 ns ticks.
    static std::string GetConvertTimeIntoText(int64_t timeSpan);
    const DateTimeOffset& LastLocalTime() const { return _dateTime; }

    const int RESET_TIME;
    const std::string RESET_TIME_TEXT;

private:
    DateTimeOffset LocalNow();

    int zoneOffsetSeconds_;
    DateTimeOffset _dateTime;
};

}  // namespace Qel::Domain::Mission
