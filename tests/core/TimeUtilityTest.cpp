/*
 * Tests the game clock and the date arithmetic built on it. The clock takes a server time at
 * login, adds the time the device has counted since then and a configured offset, unless a freeze
 * text fixes it to one moment. Times are printed and parsed at nine hours ahead of UTC, whatever
 * the device's zone. The remaining tests cover time windows, conversions, the next daily, weekly
 * and monthly resets, and the texts for remaining time. A fake device moves time on by hand, so
 * nothing waits.
 */
#include <gtest/gtest.h>

#include "core/TimeUtility.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace {

using Qel::BinaryDateTime;
using Qel::DateTimeOffset;
using Qel::TimeSpan;
using Qel::TimeUtility;

// 2024-01-01 00:00:00 UTC with the UTC kind bit, as the login answer carries it.
constexpr const char* kLoginTime = "5250082658427387904";

// TimeUtility keeps its state in statics, so it is reset before and after each test.
class GameClock : public ::testing::Test {
protected:
    void SetUp() override { TimeUtility::Reset(); }
    void TearDown() override { TimeUtility::Reset(); }
    // Sets all three inputs of the clock at once. The time must parse, since the result is
    // dereferenced unchecked.
    void Login(const char* time = kLoginTime, const char* freeze = "", double offset = 0) {
        TimeUtility::SetBaseTime(*BinaryDateTime::Parse(time));
        TimeUtility::SetTimeFreeze(freeze);
        TimeUtility::SetTimeOffset(offset);
    }
    static std::string Now() { return TimeUtility::ToTimeStamp(TimeUtility::GetNowDateTime()); }
    eng::ScopedFakeDevice device;
};

TEST_F(GameClock, ServerTimeTicksWithKindBitsMasked) {
    auto t = BinaryDateTime::Parse(kLoginTime);
    ASSERT_TRUE(t);
    // The top two of the 64 bits hold the kind: 5250082658427387904 minus 2^62 leaves these ticks
    // of 100 ns, counted from year 1.
    EXPECT_EQ(t->ticks, 638396640000000000LL);
    EXPECT_EQ(t->kind, 1);
    // Subtracting the 621355968000000000 ticks up to 1970 and dividing by 10000 gives the
    // milliseconds.
    EXPECT_EQ(t->UnixMillis(), 1704067200000LL);
    EXPECT_EQ(t->ToBinary(), 5250082658427387904LL);
    // Parsing is strict: empty text, letters, a leading space, a fraction and a number too large
    // for 64 bits are all refused.
    for (const char* bad : {"", "12a", " 1", "99999999999999999999", "1.5"}) {
        EXPECT_FALSE(BinaryDateTime::Parse(bad)) << bad;
    }
}

TEST_F(GameClock, NowIsServerTimePlusElapsedUtcPlusOffset) {
    // Has to be set before Login, because a later jump of the device clock would count as elapsed
    // time.
    device->utcMillis = 1'800'000'000'000;  // the device's own date does not matter
    Login();
    EXPECT_EQ(Now(), "2024/01/01 09:00:00");
    device->Advance(61'500);
    // 61.5 seconds have passed; the half second is dropped in the text.
    EXPECT_EQ(Now(), "2024/01/01 09:01:01");
    // A change of the device's zone moves nothing.
    device->utcOffsetSeconds = -5 * 3600;
    EXPECT_EQ(Now(), "2024/01/01 09:01:01");
    // 61.5 - 3600.5 is -3539 seconds, and 58:59 before 09:00:00 is 08:01:01.
    TimeUtility::SetTimeOffset(-3600.5);
    EXPECT_EQ(Now(), "2024/01/01 08:01:01");
    EXPECT_EQ(TimeUtility::GetNowUnixTime(), 1704067200 + 61 - 3600);
}

TEST_F(GameClock, FreezeStopsTheClockWhateverTheOffset) {
    Login(kLoginTime, "2024/03/05 04:00:00", 99999);
    EXPECT_EQ(Now(), "2024/03/05 04:00:00");
    device->Advance(3'600'000);
    EXPECT_EQ(Now(), "2024/03/05 04:00:00");
    // A damaged freeze text falls back to the running clock.
    eng::LogCapture log;
    TimeUtility::SetTimeFreeze("soon");
    // Once the freeze is gone the offset counts again, so the 99999 seconds from the login must be
    // cleared. What remains is 09:00 plus the hour that passed during the freeze.
    TimeUtility::SetTimeOffset(0);
    EXPECT_EQ(Now(), "2024/01/01 10:00:00");
    EXPECT_TRUE(log.Contains("soon"));
}

TEST_F(GameClock, TimeWindows) {
    Login();  // now: 2024/01/01 09:00:00
    const char* s = "2024/01/01 08:00:00";
    const char* e = "2024/01/01 10:00:00";
    // Both bounds belong to the window. An empty bound is open and an empty check time means now,
    // 09:00:00 here. A bound or check time that is present but unreadable makes the answer false,
    // so damaged data closes a window rather than opening it.
    const struct {
        const char *start, *end, *check;
        bool between;
    } cases[] = {
        {"", "", "", true},
        {s, e, s, true},
        {s, e, e, true},
        {s, e, "2024/01/01 10:00:01", false},
        {s, e, "2024/01/01 07:59:59", false},
        {s, e, "", true},
        {"", "2024/01/01 08:59:59", "", false},
        {"2024/01/01 09:00:01", "", "", false},
        {"garbage", e, "", false},
        {s, "2024/13/01 00:00:00", "", false},
        {s, e, "2024/02/30 00:00:00", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeUtility::IsTimeOfBetween(c.start, c.end, c.check), c.between)
            << c.start << " | " << c.end << " | " << c.check;
    }
    // The comparison is strict, so a moment is not in its own future. An empty first time counts
    // as future, and an empty second one stands for now.
    EXPECT_FALSE(TimeUtility::IsFutureTime(s, s));
    EXPECT_TRUE(TimeUtility::IsFutureTime("", s));
    EXPECT_TRUE(TimeUtility::IsFutureTime("2024/01/01 09:00:01", ""));
    EXPECT_FALSE(TimeUtility::IsFutureTime("2024/01/01 09:00:00", ""));
    EXPECT_FALSE(TimeUtility::IsFutureTime("x", ""));

    const int64_t now = TimeUtility::GetNowUnixTime();
    // In the numeric overload -1 plays the part of the empty text: an open bound, or now as the
    // check time.
    EXPECT_TRUE(TimeUtility::IsTimeOfBetween(-1, -1, -1));
    EXPECT_TRUE(TimeUtility::IsTimeOfBetween(now, now, -1));
    EXPECT_FALSE(TimeUtility::IsTimeOfBetween(now + 1, -1, now));
}

TEST_F(GameClock, Conversions) {
    EXPECT_EQ(TimeUtility::ToTimeStamp(2024, 3, 5, 4, 0, 0), "2024/03/05 04:00:00");
    // The year is padded to four digits and taken literally, so 99 is not read as 1999.
    EXPECT_EQ(TimeUtility::ToTimeStamp(99, 1, 2, 3, 4, 5), "0099/01/02 03:04:05");
    auto t = TimeUtility::ToDateTimeOffset("2024/03/05 04:00:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->OffsetSeconds(), 9 * 3600);
    EXPECT_EQ(TimeUtility::ToUnixTime(*t), 1709578800);  // 2024-03-04T19:00:00Z
    EXPECT_EQ(TimeUtility::ToTimeStamp(TimeUtility::ToDateTimeOffset(1709578800)),
              "2024/03/05 04:00:00");
    // Rounding goes toward zero: -1.5 seconds become -1, where rounding down would give -2.
    EXPECT_EQ(TimeUtility::ToUnixTime(DateTimeOffset::FromUnixMillis(-1500, 0)), -1);
    EXPECT_EQ(TimeUtility::AddDay(100, 2), 100 + 172800);
    EXPECT_EQ(TimeUtility::GetWeekNumber(*t), 2);  // a Tuesday
    // A date without a time of day is refused, not read as midnight.
    EXPECT_FALSE(TimeUtility::ToUnixTime("2024/03/05"));
}

TEST_F(GameClock, ResetsAtAndOneSecondAfterTheirTimes) {
    auto at = [](const char* ts) { return *TimeUtility::ToDateTimeOffset(ts); };
    using Fn = std::optional<DateTimeOffset> (*)(const DateTimeOffset&, std::string_view);
    // The functions share one signature, so a single loop can test them. A reset that falls
    // exactly on now is returned as the next one; a second later the following one is due. Weekly
    // resets fall on Monday: from Tuesday 2024/03/05 the next is 2024/03/11, although 04:00 that
    // day is still to come. From mid-December the monthly one crosses into the new year.
    const struct {
        const char* name;
        Fn next;
        const char *now, *expected;
    } cases[] = {
        {"daily at", TimeUtility::GetNextDailyDateTimeOffset, "2024/03/05 04:00:00",
         "2024/03/05 04:00:00"},
        {"daily after", TimeUtility::GetNextDailyDateTimeOffset, "2024/03/05 04:00:01",
         "2024/03/06 04:00:00"},
        {"daily before", TimeUtility::GetNextDailyDateTimeOffset, "2024/03/05 00:00:00",
         "2024/03/05 04:00:00"},
        {"daily month end", TimeUtility::GetNextDailyDateTimeOffset, "2024/02/29 23:00:00",
         "2024/03/01 04:00:00"},
        {"weekly monday at", TimeUtility::GetNextWeeklyDateTimeOffset, "2024/03/04 04:00:00",
         "2024/03/04 04:00:00"},
        {"weekly monday after", TimeUtility::GetNextWeeklyDateTimeOffset, "2024/03/04 04:00:01",
         "2024/03/11 04:00:00"},
        {"weekly sunday", TimeUtility::GetNextWeeklyDateTimeOffset, "2024/03/03 23:59:59",
         "2024/03/04 04:00:00"},
        {"weekly tuesday", TimeUtility::GetNextWeeklyDateTimeOffset, "2024/03/05 01:00:00",
         "2024/03/11 04:00:00"},
        {"weekly saturday", TimeUtility::GetNextWeeklyDateTimeOffset, "2024/03/09 12:00:00",
         "2024/03/11 04:00:00"},
        {"monthly first at", TimeUtility::GetNextMonthlyDateTimeOffset, "2024/03/01 04:00:00",
         "2024/03/01 04:00:00"},
        {"monthly first after", TimeUtility::GetNextMonthlyDateTimeOffset, "2024/03/01 04:00:01",
         "2024/04/01 04:00:00"},
        {"monthly mid", TimeUtility::GetNextMonthlyDateTimeOffset, "2024/12/15 00:00:00",
         "2025/01/01 04:00:00"},
    };
    for (const auto& c : cases) {
        auto next = c.next(at(c.now), "04:00:00");
        ASSERT_TRUE(next) << c.name;
        EXPECT_EQ(TimeUtility::ToTimeStamp(*next), c.expected) << c.name;
    }
    // A reset time that cannot be read, or an hour past the end of the day, gives no result.
    EXPECT_FALSE(TimeUtility::GetNextDailyDateTimeOffset(at("2024/03/05 04:00:00"), "4 o'clock"));
    EXPECT_FALSE(TimeUtility::GetNextDailyDateTimeOffset(at("2024/03/05 04:00:00"), "25:00:00"));
}

TEST_F(GameClock, RemainingTimeTexts) {
    const TimeSpan zero{}, all = TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4),
                           fiveMin = TimeSpan::FromSeconds(300);
    // The first flag keeps parts that are zero, so five minutes become 0日0時間5分0秒 instead of 5分.
    // The second makes an empty span read 0秒 where it would otherwise give an empty text.
    const struct {
        TimeSpan span;
        bool zero, zeroSec;
        const char* left;
    } left[] = {
        {all, false, false, "1日2時間3分4秒"},
        {fiveMin, false, false, "5分"},
        {zero, false, false, ""},
        {zero, false, true, "0秒"},
        {fiveMin, true, false, "0日0時間5分0秒"},
    };
    for (const auto& c : left) {
        EXPECT_EQ(TimeUtility::GetLeftTimeString(c.span, c.zero, c.zeroSec), c.left);
    }
    EXPECT_EQ(TimeUtility::GetSymbolTimeString(TimeSpan::FromHms(2, 3, 4), true), "02:03:04");
    // The day count is put in front when there is one; the span of two hours above goes without
    // it.
    EXPECT_EQ(TimeUtility::GetSymbolTimeString(all, true), "1日 02:03:04");
    EXPECT_EQ(TimeUtility::GetSymbolTimeString(fiveMin, false), "05:");
}

}  // namespace
