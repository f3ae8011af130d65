// Date-time values of the game clock: an instant with the zone offset it is shown in, time
// spans, and the server's 64-bit binary form (100 ns ticks since year 1 in the low 62 bits,
// the kind in the top two). Calendar maths is proleptic Gregorian and locale-free.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Qel {

struct TimeSpan {
    int64_t millis = 0;

    static constexpr TimeSpan FromSeconds(int64_t s) { return {s * 1000}; }
    static constexpr TimeSpan FromHms(int64_t h, int64_t m, int64_t s) {
        return FromSeconds(h * 3600 + m * 60 + s);
    }
    // Components as a clock shows them (truncated toward zero, like the span itself).
    constexpr int64_t Days() const { return millis / 86'400'000; }
    constexpr int Hours() const { return static_cast<int>(millis / 3'600'000 % 24); }
    constexpr int Minutes() const { return static_cast<int>(millis / 60'000 % 60); }
    constexpr int Seconds() const { return static_cast<int>(millis / 1000 % 60); }
    constexpr int64_t TotalHours() const { return millis / 3'600'000; }
    constexpr int64_t TotalSeconds() const { return millis / 1000; }

    // "hh:mm:ss" or "d.hh:mm:ss" (the reset times of the schedule tables); nothing when
    // it is not that form or a field is out of range.
    static std::optional<TimeSpan> Parse(std::string_view text);

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
};

struct CivilTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class DateTimeOffset {
public:
    static constexpr int kJstOffsetSeconds = 9 * 3600;

    constexpr DateTimeOffset() = default;
    static constexpr DateTimeOffset FromUnixMillis(int64_t unixMillis, int offsetSeconds) {
        DateTimeOffset d;
        d.unixMillis_ = unixMillis;
        d.offsetSeconds_ = offsetSeconds;
        return d;
    }
    // The wall-clock time at that offset; nothing for an impossible date or time.
    static std::optional<DateTimeOffset> FromWallClock(const CivilTime& wall, int offsetSeconds);

    constexpr int64_t UnixMillis() const { return unixMillis_; }
    constexpr int OffsetSeconds() const { return offsetSeconds_; }
    CivilTime WallClock() const;
    // Sunday 0 to Saturday 6, of the wall-clock date.
    int DayOfWeek() const;
    // Midnight of the wall-clock date, same offset.
    DateTimeOffset Date() const;
    TimeSpan TimeOfDay() const;
    // Whole seconds, the fraction dropped.
    DateTimeOffset TruncatedToSeconds() const;

    constexpr DateTimeOffset operator+(TimeSpan s) const {
        return FromUnixMillis(unixMillis_ + s.millis, offsetSeconds_);
    }
    constexpr TimeSpan operator-(const DateTimeOffset& o) const {
        return {unixMillis_ - o.unixMillis_};
    }
    // Instants compare; the offset is only how they are shown.
    friend constexpr bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) {
        return a.unixMillis_ == b.unixMillis_;
    }
    friend constexpr auto operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) {
        return a.unixMillis_ <=> b.unixMillis_;
    }

private:
    int64_t unixMillis_ = 0;
    int offsetSeconds_ = 0;
};

// The server's binary date-time form.
struct BinaryDateTime {
    static constexpr int64_t kTicksPerMilli = 10'000;
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    static constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

    int64_t ticks = 0;  // 100 ns since 0001-01-01T00:00:00
    int kind = 0;       // 0 unspecified, 1 UTC, 2 or 3 local

    static constexpr BinaryDateTime FromBinary(int64_t value) {
        const auto u = static_cast<uint64_t>(value);
        return {static_cast<int64_t>(u & kTicksMask), static_cast<int>(u >> 62)};
    }
    // A signed decimal 64-bit text; nothing for anything else.
    static std::optional<BinaryDateTime> Parse(std::string_view decimal);
    static constexpr BinaryDateTime FromUnixMillis(int64_t unixMillis, int kind) {
        return {unixMillis * kTicksPerMilli + kUnixEpochTicks, kind};
    }
    constexpr int64_t ToBinary() const {
        return static_cast<int64_t>(static_cast<uint64_t>(ticks) |
                                    (static_cast<uint64_t>(kind) << 62));
    }
    // The ticks read as UTC; whole milliseconds, rounded toward minus infinity.
    constexpr int64_t UnixMillis() const {
        const int64_t t = ticks - kUnixEpochTicks;
        return t >= 0 ? t / kTicksPerMilli : -((-t + kTicksPerMilli - 1) / kTicksPerMilli);
    }
    friend constexpr bool operator==(const BinaryDateTime&, const BinaryDateTime&) = default;
};

}  // namespace Qel
