/*
 * Takes one clock reading per deadline, shifted to the configured zone, and does the rest in
 * wall-clock terms. LocalNow also stores the reading, so LastLocalTime gives the moment the latest
 * deadline was computed from.
 */
#include "domain/MissionTime.h"

#include <fmt/format.h>

#include <cstdlib>

#include "core/TimeUtility.h"

namespace Qel::Domain::Mission {

MissionTime::MissionTime(int zoneOffsetSeconds)
    : RESET_TIME(4), RESET_TIME_TEXT("03:59:59"), zoneOffsetSeconds_(zoneOffsetSeconds) {}

DateTimeOffset MissionTime::LocalNow() {
    _dateTime = DateTimeOffset::FromUnixMillis(TimeUtility::GetNowDateTime().UnixMillis(),
                                               zoneOffsetSeconds_);
    return _dateTime;
}

DateTimeOffset MissionTime::GetLimitDailyTime() {
    DateTimeOffset t = LocalNow();
    // Adding the day before cutting to the date carries month ends along: 31 January 05:00 becomes
    // 1 February, with the limit at 03:59:59 that day.
    if (t.WallClock().hour >= RESET_TIME) t = t + TimeSpan::FromHms(24, 0, 0);
    return t.Date() + TimeSpan::FromHms(3, 59, 59);
}

DateTimeOffset MissionTime::GetLimitMonthlyTime() {
    const TimeSpan reset = TimeSpan::Parse(RESET_TIME_TEXT).value_or(TimeSpan::FromHms(3, 59, 59));
    const DateTimeOffset t = LocalNow();
    const CivilTime wall = t.WallClock();
    // Seconds, not hours: 03:59:59.5 on the 1st is already past this month's deadline.
    const bool thisMonth = wall.day == 1 && t.TimeOfDay() <= reset;
    CivilTime first{wall.year, wall.month, 1, 0, 0, 0, 0};
    // The month advances only when this month's deadline has passed; December gives 13, which
    // wraps to January of the next year.
    if (!thisMonth && ++first.month > 12) {
        first.month = 1;
        ++first.year;
    }
    const auto start = DateTimeOffset::FromWallClock(first, zoneOffsetSeconds_);
    return start.value_or(t.Date()) + reset;
}

std::string MissionTime::GetConvertTimeIntoText(int64_t timeSpan) {
    const TimeSpan span{timeSpan / BinaryDateTime::kTicksPerMilli};
    if (span.Days() >= 1) return fmt::format("{}日", span.Days());
    if (span.Hours() >= 1) return fmt::format("{}時間", span.Hours());
    // The sign is written apart because the width of 2 would count it: -5 has to read -05.
    const int minutes = span.Minutes();
    return fmt::format("{}{:02d}分", minutes < 0 ? "-" : "", std::abs(minutes));
}

}  // namespace Qel::Domain::Mission
