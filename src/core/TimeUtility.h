// The game clock for everything the server schedules: the server's time at the last login,
// advanced by the device's elapsed UTC time (so a change of zone or local clock setting does
// not move it), plus the debug offset or a frozen debug time. Times are UTC+9 wall clock;
// timestamps are "yyyy/MM/dd HH:mm:ss" in that zone. The device clock is eng::Device().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace Qel {

class TimeUtility {
public:
    TimeUtility() = delete;

    // At each login: the login answer's time, then its freezeTime ("" runs) and offsetSec.
    static void SetBaseTime(const BinaryDateTime& time);
    static void SetTimeFreeze(std::string_view timeStamp);
    static void SetTimeOffset(double seconds);
    static double GetTimeOffset() { return timeOffset_; }
    static const std::string& GetTimeFreeze() { return timeFreeze_; }
    static void AddBaseTime(float seconds) { time_ += seconds; }
    // Back to the state before any login (tests, a new title run).
    static void Reset();

    static DateTimeOffset GetNowDateTime();
    static int64_t GetNowUnixTime() { return ToUnixTime(GetNowDateTime()); }
    static int GetWeekNumber(const DateTimeOffset& t) { return t.DayOfWeek(); }

    // Nothing, with a log line, for a text that is not a valid timestamp.
    static std::optional<DateTimeOffset> ToDateTimeOffset(std::string_view timeStamp);
    static DateTimeOffset ToDateTimeOffset(int64_t unixTime);
    static int64_t ToUnixTime(const DateTimeOffset& t);
    static std::optional<int64_t> ToUnixTime(std::string_view timeStamp);
    static std::string ToTimeStamp(int year, int month, int day, int hour, int minute, int second);
    // The instant's UTC+9 wall clock as a timestamp.
    static std::string ToTimeStamp(const DateTimeOffset& t);
    static int64_t AddDay(int64_t timeStamp, int addDay) { return timeStamp + addDay * 86400LL; }

    // Empty texts stand for now; bounds are inclusive, an empty bound is open. A text that
    // does not parse makes the answer false (logged), never an error.
    static bool IsTimeOfBetween(std::string_view startTime, std::string_view endTime,
                                std::string_view checkTime);
    // Unix seconds; a negative value stands for now.
    static bool IsTimeOfBetween(int64_t startTime, int64_t endTime, int64_t checkTime);
    // True when futureTime is empty or strictly later than checkTime (empty: now).
    static bool IsFutureTime(std::string_view futureTime, std::string_view checkTime);

    // "1日2時間3分4秒", "5分".
    static std::string GetLeftTimeString(TimeSpan span, bool isShowZero, bool isShowZeroSecound);
    // "02:03:04", "1日 02:03:04".
    static std::string GetSymbolTimeString(TimeSpan span, bool isShowZeroSecound);

    // The next reset at intervalTime ("04:00:00") of day: daily, on Mondays, on the first of
    // the month. Exactly at the reset time the answer is now itself. Nothing for an interval
    // that does not parse.
    static std::optional<DateTimeOffset> GetNextDailyDateTimeOffset(const DateTimeOffset& now,
                                                                    std::string_view intervalTime);
    static std::optional<DateTimeOffset> GetNextWeeklyDateTimeOffset(const DateTimeOffset& now,
                                                                     std::string_view intervalTime);
    static std::optional<DateTimeOffset> GetNextMonthlyDateTimeOffset(
        const DateTimeOffset& now, std::string_view intervalTime);

private:
    static inline DateTimeOffset getTime_{};
    static inline float time_ = -1.0f;
    static inline int64_t timeUtcMillis_ = 0;
    static inline double timeOffset_ = 0.0;
    static inline std::string timeFreeze_;
};

}  // namespace Qel
