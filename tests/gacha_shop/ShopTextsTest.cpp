// The shop's own texts and checks: sale and rental ends, the remaining time of an effect on
// the main page, the name split of marked items and the balance check against a quote.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DateTime.h"
#include "gacha_shop/ShopTexts.h"
#include "support/ScreenHarness.h"

namespace {

using Qel::BinaryDateTime;
using Qel::CivilTime;
using Qel::DateTimeOffset;
namespace T = Qel::ShopTexts;

// BinaryDateTime counts ticks, ten million to the second, which makes one tick 100 nanoseconds.
constexpr int64_t kTextSecond = 10'000'000;

// Reads the wall time at offset 0. The result of FromWallClock is used unchecked, so callers must
// pass a date that exists.
BinaryDateTime Utc(CivilTime wall) {
    return BinaryDateTime::FromUnixMillis(DateTimeOffset::FromWallClock(wall, 0)->UnixMillis(), 1);
}

TEST(ShopTexts, SaleEndHasNoLeadingZerosAndRentalEndIsAWeekOnPadded) {
    EXPECT_EQ(T::SaleEnd(Utc({2017, 5, 3, 9, 5})), "2017-5-3 9:5まで");
    EXPECT_EQ(T::SaleEnd(Utc({2017, 12, 31, 23, 59})), "2017-12-31 23:59まで");
    // The game clock's wall time (UTC+9) on 30 January 2017, 23:50.
    const auto now = DateTimeOffset::FromWallClock({2017, 1, 30, 23, 50}, 9 * 3600);
    ASSERT_TRUE(now);
    // Seven days on from 30 January crosses the month's end and gives 6 February, with the time of
    // day unchanged. The text must use the clock's own offset, as 23:50 at UTC+9 is 14:50 in UTC.
    EXPECT_EQ(T::RentalEnd(*now), "2017年02月06日23:50まで");
}

TEST(ShopTexts, RemainingTimeByDaysHoursOrMinutesAndHiddenAfterTheEnd) {
    qeltest::ScreenHarness h;  // the text table
    const BinaryDateTime now = Utc({2017, 1, 1, 0, 0});
    // Whole days win and the rest is dropped: 26 hours read as 1 day. Below a day the text is
    // hours and minutes, so 86399 seconds give "23:59" without the 59 seconds. Below an hour it is
    // minutes and seconds, so 3545 seconds give "59:05". The harness must exist before this table,
    // because Format looks up its texts while the table is built.
    const struct {
        int64_t seconds;
        std::optional<std::string> text;
    } cases[] = {
        {26 * 3600, T::Format(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, "1")},
        {86400, T::Format(TextID::ID_SHOP_DIALOG_EFFECT_TIME_DAY, "1")},
        {86399, "23:59"},
        {3600, "01:00"},
        {59 * 60 + 5, "59:05"},
        {0, "00:00"},
        {-1, std::nullopt},
    };
    for (const auto& c : cases) {
        BinaryDateTime end = now;
        end.ticks += c.seconds * kTextSecond;
        EXPECT_EQ(T::RemainingTime(end, now), c.text) << c.seconds;
    }
    // The expected day texts come from Format too, so the loop alone would also pass if the
    // placeholder were never replaced.
    EXPECT_NE(*cases[0].text, "[NUM]日") << "the day count is filled in";
}

// Only the first ideographic space splits a name, and a later one stays in the second part. An
// unmarked name is kept whole even if it contains one.
TEST(ShopTexts, MarkedNamesSplitAtTheIdeographicSpaceOnly) {
    const struct {
        const char* name;
        bool marked;
        const char* first;
        const char* second;
    } cases[] = {
        {"A\u3000B", true, "A", "B"},
        {"A\u3000B", false, "A\u3000B", ""},
        {"no space", true, "no space", ""},  // shown whole, nothing missing
        {"A\u3000B\u3000C", true, "A", "B\u3000C"},
    };
    for (const auto& c : cases) {
        const auto [first, second] = T::SplitName(c.name, c.marked);
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;
    }
}

// The balance is short only when it is below the price. A price that is missing or not a number
// counts as short whatever the balance, so a purchase can't pass this check without a readable
// price.
TEST(ShopTexts, BalanceAtThePriceIsEnoughAndOneLessIsShort) {
    const struct {
        int64_t balance;
        std::optional<std::string> price;
        bool isShort;
    } cases[] = {
        {50, "50", false}, {49, "50", true}, {0, "0", false},
        {0, "-5", false},  {999, "x", true}, {999, std::nullopt, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(T::IsShort(c.balance, c.price), c.isShort)
            << c.balance << " " << c.price.value_or("(none)");
    // A row with both marks takes the discount colour, so the sale is tested before the limit.
    EXPECT_EQ(T::RowColor(true, true), T::kDiscountColor);
    EXPECT_EQ(T::RowColor(false, true), T::kLimitColor);
    EXPECT_EQ(T::RowColor(false, false), eng::Color::White());
}

}  // namespace
