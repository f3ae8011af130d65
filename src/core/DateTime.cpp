/*
 * Converts between civil dates and milliseconds since 1970-01-01, and parses spans and binary
 * times. An offset time is Unix milliseconds plus an offset in seconds: wall-clock reads add the
 * offset before splitting off days, and building a time from wall values subtracts it again. Input
 * that is refused gives an empty optional.
 */
#include "core/DateTime.h"

#include <charconv>

namespace Qel {
namespace {

constexpr int64_t kMillisPerDay = 86'400'000;

// Plain division rounds toward zero and would put -1 ms on day 0; one is taken off when a
// remainder exists and the signs differ, giving day -1. b must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the year before, which puts the leap day last. For
    // 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, result 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March. Day 306 gives mp 10, so January, and the year then goes up by
    // one to undo the shift in DaysFromCivil.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

bool ReadInt(std::string_view s, int64_t& out) {
    if (s.empty()) return false;
    // from_chars skips no space and takes no plus sign, so " 5" and "+5" fail, as does anything
    // left after the digits.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && p == s.data() + s.size();
}

}  // namespace

std::optional<TimeSpan> TimeSpan::Parse(std::string_view text) {
    int64_t days = 0;
    // A dot separates days only when it precedes the first colon. "1.02:03:04" is 86400 + 7384 =
    // 93784 seconds; "01:02:03.5" fails at the seconds.
    if (auto dot = text.find('.'); dot != std::string_view::npos && dot < text.find(':')) {
        if (!ReadInt(text.substr(0, dot), days) || days < 0) return std::nullopt;
        text.remove_prefix(dot + 1);
    }
    const auto c1 = text.find(':');
    const auto c2 = c1 == std::string_view::npos ? c1 : text.find(':', c1 + 1);
    if (c2 == std::string_view::npos) return std::nullopt;
    int64_t h = 0, m = 0, s = 0;
    if (!ReadInt(text.substr(0, c1), h) || !ReadInt(text.substr(c1 + 1, c2 - c1 - 1), m) ||
        !ReadInt(text.substr(c2 + 1), s)) {
        return std::nullopt;
    }
    if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return std::nullopt;
    return FromSeconds(days * 86400 + h * 3600 + m * 60 + s);
}

std::optional<DateTimeOffset> DateTimeOffset::FromWallClock(const CivilTime& w, int offsetSeconds) {
    // The month must be tested before DaysInMonth, which uses it as an array index.
    if (w.month < 1 || w.month > 12 || w.day < 1 || w.day > DaysInMonth(w.year, w.month) ||
        w.hour < 0 || w.hour > 23 || w.minute < 0 || w.minute > 59 || w.second < 0 ||
        w.second > 59 || w.millisecond < 0 || w.millisecond > 999 || w.year < 1 || w.year > 9999) {
        return std::nullopt;
    }
    const int64_t days =
        DaysFromCivil(w.year, static_cast<unsigned>(w.month), static_cast<unsigned>(w.day));
    const int64_t wallMillis =
        days * kMillisPerDay + ((w.hour * 60LL + w.minute) * 60 + w.second) * 1000 + w.millisecond;
    return FromUnixMillis(wallMillis - offsetSeconds * 1000LL, offsetSeconds);
}

CivilTime DateTimeOffset::WallClock() const {
    const int64_t wall = unixMillis_ + offsetSeconds_ * 1000LL;
    const int64_t days = FloorDiv(wall, kMillisPerDay);
    // Floor division leaves 0 to 86,399,999 here even before 1970, so no clock field comes out
    // negative.
    int64_t ms = wall - days * kMillisPerDay;
    CivilTime c;
    CivilFromDays(days, c.year, c.month, c.day);
    c.hour = static_cast<int>(ms / 3'600'000);
    ms %= 3'600'000;
    c.minute = static_cast<int>(ms / 60'000);
    ms %= 60'000;
    c.second = static_cast<int>(ms / 1000);
    c.millisecond = static_cast<int>(ms % 1000);
    return c;
}

int DateTimeOffset::DayOfWeek() const {
    // Sunday is 0. Day 0 gives 4, and day -1 gives (-1 + 7 + 4) % 7 = 3, a Wednesday; the added 7
    // keeps the remainder from going negative.
    const int64_t days = FloorDiv(unixMillis_ + offsetSeconds_ * 1000LL, kMillisPerDay);
    // 1970-01-01 was a Thursday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

DateTimeOffset DateTimeOffset::Date() const {
    const int64_t offsetMs = offsetSeconds_ * 1000LL;
    const int64_t days = FloorDiv(unixMillis_ + offsetMs, kMillisPerDay);
    // Midnight of the wall-clock day, not of the UTC day: with an offset of 32400, Unix time 0
    // gives -32,400,000 ms.
    return FromUnixMillis(days * kMillisPerDay - offsetMs, offsetSeconds_);
}

TimeSpan DateTimeOffset::TimeOfDay() const {
    return *this - Date();
}

DateTimeOffset DateTimeOffset::TruncatedToSeconds() const {
    const int64_t wall = unixMillis_ + offsetSeconds_ * 1000LL;
    // Floors rather than cutting toward zero: with no offset, -1 ms becomes -1000 ms.
    return FromUnixMillis(FloorDiv(wall, 1000) * 1000 - offsetSeconds_ * 1000LL, offsetSeconds_);
}

std::optional<BinaryDateTime> BinaryDateTime::Parse(std::string_view decimal) {
    int64_t v = 0;
    if (!ReadInt(decimal, v)) return std::nullopt;
    return FromBinary(v);
}

}  // namespace Qel
