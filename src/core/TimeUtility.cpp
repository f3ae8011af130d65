/*
 * Keeps the game clock and does the timestamp, period and reset-time work built on it. SetBaseTime
 * pairs the server's time with the device's UTC reading at that moment, and GetNowDateTime adds
 * the time elapsed since then, unless a parsable freeze text replaces the result. Timestamp texts
 * pass through ToDateTimeOffset, which splits the fields, lets FromWallClock judge them and logs a
 * rejection. The state is static and shared by all callers, so a new base, freeze or offset
 * affects the next reading at once.
 */
#include "core/TimeUtility.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace Qel {
namespace {

constexpr int kJst = DateTimeOffset::kJstOffsetSeconds;

// Digits only, at least one.
bool ReadField(std::string_view s, int& out) {
    // At most four digits always fit an int, which is why the result of from_chars needn't be
    // checked.
    if (s.empty() || s.size() > 4) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    std::from_chars(s.data(), s.data() + s.size(), out);
    return true;
}

// "yyyy/MM/dd HH:mm:ss"; single-digit fields are taken too (hand-edited tables).
std::optional<CivilTime> ParseTimeStamp(std::string_view text) {
    const auto space = text.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    const std::string_view date = text.substr(0, space), time = text.substr(space + 1);
    // First and last separator must differ, so exactly one slash or colon is refused here. A third
    // one ends up inside the middle field, where ReadField rejects it as a non-digit.
    const auto s1 = date.find('/'), s2 = date.rfind('/');
    const auto c1 = time.find(':'), c2 = time.rfind(':');
    if (s1 == std::string_view::npos || s1 == s2 || c1 == std::string_view::npos || c1 == c2) {
        return std::nullopt;
    }
    CivilTime c;
    if (!ReadField(date.substr(0, s1), c.year) ||
        !ReadField(date.substr(s1 + 1, s2 - s1 - 1), c.month) ||
        !ReadField(date.substr(s2 + 1), c.day) || !ReadField(time.substr(0, c1), c.hour) ||
        !ReadField(time.substr(c1 + 1, c2 - c1 - 1), c.minute) ||
        !ReadField(time.substr(c2 + 1), c.second)) {
        return std::nullopt;
    }
    // Only the form has been checked so far: "2024/02/30 00:00:00" gets through and is left for
    // FromWallClock to refuse.
    return c;
}

// An empty text is now; otherwise the parsed timestamp.
std::optional<DateTimeOffset> OrNow(std::string_view t) {
    if (t.empty()) return TimeUtility::GetNowDateTime();
    return TimeUtility::ToDateTimeOffset(t);
}

// Only the date of day counts, since Date() drops its time before the interval is added.
std::optional<DateTimeOffset> AtResetTime(const DateTimeOffset& day, TimeSpan interval) {
    return day.Date() + interval;
}

}  // namespace

void TimeUtility::SetBaseTime(const BinaryDateTime& time) {
    // The server's ticks are its UTC time: as UTC+9 wall clock that is the same instant.
    getTime_ = DateTimeOffset::FromUnixMillis(time.UnixMillis(), kJst).TruncatedToSeconds();
    time_ = static_cast<float>(eng::Device().MonotonicMillis()) / 1000.0f;
    // Must be taken together with getTime_: GetNowDateTime measures elapsed time from this
    // reading, so updating one without the other would shift the clock.
    timeUtcMillis_ = eng::Device().UtcNowMillis();
}

// The text is stored unparsed; each GetNowDateTime call parses it, and an unreadable one logs a
// warning every time.
void TimeUtility::SetTimeFreeze(std::string_view timeStamp) {
    timeFreeze_ = std::string(timeStamp);
}

void TimeUtility::SetTimeOffset(double seconds) {
    // NaN or infinity can't be converted to the integer milliseconds that GetNowDateTime needs, so
    // they count as no offset.
    timeOffset_ = std::isfinite(seconds) ? seconds : 0.0;
}

// With base time and device reading both zero, GetNowDateTime yields the device's own UTC time,
// shown in UTC+9, until the next SetBaseTime.
void TimeUtility::Reset() {
    getTime_ = {};
    time_ = -1.0f;
    timeUtcMillis_ = 0;
    timeOffset_ = 0.0;
    timeFreeze_.clear();
}

DateTimeOffset TimeUtility::GetNowDateTime() {
    if (!timeFreeze_.empty()) {
        // A frozen time is returned as it is, without elapsed time or the debug offset.
        if (auto frozen = ToDateTimeOffset(timeFreeze_)) return *frozen;
        // A freeze the server sent damaged: the running clock is the better answer.
    }
    const int64_t elapsed = eng::Device().UtcNowMillis() - timeUtcMillis_;
    // Fractions of a second count: an offset of 1.5 becomes 1500 ms, and anything below a
    // millisecond is cut toward zero.
    const auto offsetMs = static_cast<int64_t>(std::trunc(timeOffset_ * 1000.0));
    return DateTimeOffset::FromUnixMillis(getTime_.UnixMillis() + elapsed + offsetMs, kJst);
}

std::optional<DateTimeOffset> TimeUtility::ToDateTimeOffset(std::string_view timeStamp) {
    auto civil = ParseTimeStamp(timeStamp);
    std::optional<DateTimeOffset> t;
    if (civil) t = DateTimeOffset::FromWallClock(*civil, kJst);
    if (!t) eng::Log::Warning(fmt::format("TimeUtility: not a timestamp [{}]", timeStamp));
    return t;
}

DateTimeOffset TimeUtility::ToDateTimeOffset(int64_t unixTime) {
    return DateTimeOffset::FromUnixMillis(unixTime * 1000, kJst);
}

int64_t TimeUtility::ToUnixTime(const DateTimeOffset& t) {
    return t.UnixMillis() / 1000;
}

std::optional<int64_t> TimeUtility::ToUnixTime(std::string_view timeStamp) {
    auto t = ToDateTimeOffset(timeStamp);
    if (!t) return std::nullopt;
    return ToUnixTime(*t);
}

std::string TimeUtility::ToTimeStamp(int year, int month, int day, int hour, int minute,
                                     int second) {
    return fmt::format("{:04}/{:02}/{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute,
                       second);
}

std::string TimeUtility::ToTimeStamp(const DateTimeOffset& t) {
    // Rebuilding the value with the UTC+9 offset makes the text independent of the offset t
    // carries: midnight UTC is written as 09:00:00.
    const CivilTime c = DateTimeOffset::FromUnixMillis(t.UnixMillis(), kJst).WallClock();
    return ToTimeStamp(c.year, c.month, c.day, c.hour, c.minute, c.second);
}

bool TimeUtility::IsTimeOfBetween(std::string_view startTime, std::string_view endTime,
                                  std::string_view checkTime) {
    // Resolved once, so that both bounds are compared with the same instant even when it stands
    // for now.
    const auto check = OrNow(checkTime);
    if (!check) return false;
    if (!startTime.empty()) {
        const auto start = ToDateTimeOffset(startTime);
        if (!start || *start > *check) return false;
    }
    if (!endTime.empty()) {
        const auto end = ToDateTimeOffset(endTime);
        if (!end || *end < *check) return false;
    }
    return true;
}

bool TimeUtility::IsTimeOfBetween(int64_t startTime, int64_t endTime, int64_t checkTime) {
    // Only negative values are special; 0 is a real time, so an end of 0 closes the period in 1970
    // instead of leaving it open.
    const int64_t check = checkTime < 0 ? GetNowUnixTime() : checkTime;
    return (startTime < 0 || startTime <= check) && (endTime < 0 || endTime >= check);
}

bool TimeUtility::IsFutureTime(std::string_view futureTime, std::string_view checkTime) {
    // Decided before checkTime is looked at, so a malformed checkTime goes unnoticed in this case.
    if (futureTime.empty()) return true;
    const auto future = ToDateTimeOffset(futureTime);
    const auto check = OrNow(checkTime);
    return future && check && *future > *check;
}

// Units that are zero are left out unless a flag asks for them. One hour gives "1時間", "1時間0秒" with
// isShowZeroSecound, and "0日1時間0分0秒" with isShowZero. A zero span with both flags off gives an
// empty string.
std::string TimeUtility::GetLeftTimeString(TimeSpan span, bool isShowZero, bool isShowZeroSecound) {
    std::string s;
    if (span.Days() > 0 || isShowZero) s += fmt::format("{}日", span.Days());
    if (span.Hours() > 0 || isShowZero) s += fmt::format("{}時間", span.Hours());
    if (span.Minutes() > 0 || isShowZero) s += fmt::format("{}分", span.Minutes());
    if (span.Seconds() >= 1 || isShowZero || isShowZeroSecound)
        s += fmt::format("{}秒", span.Seconds());
    return s;
}

// The flag fills in hours, minutes and seconds but not days: five minutes with it set gives
// "00:05:00".
std::string TimeUtility::GetSymbolTimeString(TimeSpan span, bool isShowZeroSecound) {
    std::string s;
    if (span.Days() > 0) s += fmt::format("{}日 ", span.Days());
    if (span.Hours() > 0 || isShowZeroSecound) s += fmt::format("{:02}:", span.Hours());
    if (span.Minutes() > 0 || isShowZeroSecound) s += fmt::format("{:02}:", span.Minutes());
    if (span.Seconds() >= 1 || isShowZeroSecound) s += fmt::format("{:02}", span.Seconds());
    return s;
}

std::optional<DateTimeOffset> TimeUtility::GetNextDailyDateTimeOffset(
    const DateTimeOffset& now, std::string_view intervalTime) {
    const auto interval = TimeSpan::Parse(intervalTime);
    if (!interval) return std::nullopt;
    // For a reset at 04:00:00, 03:00 still gets today's and 10:00 gets tomorrow's. Adding 86400
    // seconds moves the date by exactly one because the offset is fixed.
    const int addDays = now.TimeOfDay() <= *interval ? 0 : 1;
    return AtResetTime(now + TimeSpan::FromSeconds(addDays * 86400LL), *interval);
}

std::optional<DateTimeOffset> TimeUtility::GetNextWeeklyDateTimeOffset(
    const DateTimeOffset& now, std::string_view intervalTime) {
    const auto interval = TimeSpan::Parse(intervalTime);
    if (!interval) return std::nullopt;
    constexpr int kMonday = 1;
    const int dow = now.DayOfWeek();
    int addDays;
    if (dow == kMonday) {
        // On a Monday the time of day decides between today and a full week later; the formula
        // below would give 0 in both cases.
        addDays = now.TimeOfDay() <= *interval ? 0 : 7;
    } else {
        // Adding 7 keeps the remainder from going negative: Sunday (0) gives 1, Tuesday (2) gives
        // 6 and Saturday (6) gives 2.
        addDays = (kMonday - dow + 7) % 7;
    }
    return AtResetTime(now + TimeSpan::FromSeconds(addDays * 86400LL), *interval);
}

std::optional<DateTimeOffset> TimeUtility::GetNextMonthlyDateTimeOffset(
    const DateTimeOffset& now, std::string_view intervalTime) {
    const auto interval = TimeSpan::Parse(intervalTime);
    if (!interval) return std::nullopt;
    const CivilTime c = now.WallClock();
    // The first of the month is the one day whose own reset can still lie ahead; from any later
    // moment the answer is in the next month.
    if (c.day == 1 && now.TimeOfDay() <= *interval) return AtResetTime(now, *interval);
    CivilTime first;
    // December rolls over into January of the next year. The time fields of first stay at their
    // zero defaults, so next is midnight and the interval can simply be added.
    first.year = c.month == 12 ? c.year + 1 : c.year;
    first.month = c.month == 12 ? 1 : c.month + 1;
    first.day = 1;
    // Uses now's own offset, so the first of the month begins at midnight in the zone in which c
    // was read.
    auto next = DateTimeOffset::FromWallClock(first, now.OffsetSeconds());
    if (!next) return std::nullopt;
    return *next + *interval;
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: TimeUtility.
[[maybe_unused]] const bool kTimeUtilityReset =
    eng::AddProcessReset("TimeUtility", [] { Qel::TimeUtility::Reset(); });
}  // namespace
