/*
 * Checks the text helpers of GlobalVariable and the state it keeps for a logged-in player. The
 * text tests call static functions with tables of input and expected output, so a new case is one
 * more row. The state test leads a single instance through a fixed order: the server clock, the
 * player's money before and after the login data, then the values kept for puzzles, rented items
 * and the last cleared stage. Its clock part needs the fake device, because the server time moves
 * on with the device clock.
 */
#include <gtest/gtest.h>

#include "core/savedata/GlobalVariable.h"
#include "engine/Device.h"
#include "engine/Log.h"

namespace {

using Qel::GlobalVariable;
using Qel::TimeSpan;

TEST(GlobalVariableText, TimeMilliSeconds) {
    // The digit count picks the shape: 3 is m:ss, 4 is mm:ss, 5 is h:mm:ss and 6 is hh:mm:ss. It
    // is a minimum and cuts nothing off: 3909000 ms are 3909 s, or 65 minutes and 9 seconds, shown
    // as 65:09 with 4 digits. With bars set, a time of zero is drawn as dashes in the same shape,
    // and a negative time counts as zero.
    const struct {
        float ms;
        int digits;
        bool bars;
        const char* text;
    } cases[] = {
        {0, 3, true, "―:――"},
        {0, 4, true, "――:――"},
        {0, 4, false, "00:00"},
        {0, 6, true, "――:――:――"},
        {65000, 3, false, "1:05"},
        {729000, 3, false, "12:09"},   // both minute digits stay
        {3909000, 4, false, "65:09"},  // the hour is not dropped
        {3723000, 5, false, "1:02:03"},
        {36065000, 5, false, "10:01:05"},
        {3723000, 6, false, "01:02:03"},
        {59999, 4, false, "00:59"},  // frames truncate
        {-5000, 4, false, "00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GlobalVariable::GetTimeMilliSeconds(c.ms, c.digits, c.bars), c.text)
            << c.ms << " / " << c.digits;
    }
}

TEST(GlobalVariableText, TimeStringReplaceAndNumbers) {
    // Hours are not rolled over into days, they get no leading zero, and they are left out when
    // they are 0.
    EXPECT_EQ(GlobalVariable::GetTimeString(TimeSpan::FromHms(25, 3, 4)), "25:03:04");
    EXPECT_EQ(GlobalVariable::GetTimeString(TimeSpan::FromHms(1, 5, 9)), "1:05:09");
    EXPECT_EQ(GlobalVariable::GetTimeString(TimeSpan::FromHms(0, 5, 9)), "05:09");

    // The count limits the replacements, and -1 means no limit. A missing input stays missing and
    // does not become an empty text, while a missing or empty search text returns the input
    // unchanged. Replaced text is not searched again: "xaybxa" becomes b, y, b, b.
    const struct {
        std::optional<std::string> in, old;
        int count;
        std::optional<std::string> out;
    } replace[] = {
        {"aaaa", "a", 2, "bbaa"}, {"aaaa", "a", -1, "bbbb"},
        {"aaaa", "a", 0, "aaaa"}, {std::nullopt, "a", 1, std::nullopt},
        {"", "a", 1, ""},         {"abc", std::nullopt, 1, "abc"},
        {"abc", "", 1, "abc"},    {"xaybxa", "xa", -1, "bybb"},
        {"abc", "z", 3, "abc"},
    };
    for (const auto& r : replace) {
        EXPECT_EQ(GlobalVariable::StringReplace(r.in, r.old, "b", r.count), r.out)
            << r.in.value_or("(none)") << " " << r.count;
    }

    EXPECT_EQ(GlobalVariable::NumberSpacing(1234567, true), "1 234 567");
    // The sign is not counted as a digit, so the groups are still formed from the right: 1 and
    // 234.
    EXPECT_EQ(GlobalVariable::NumberSpacing(-1234, true), "-1 234");
    EXPECT_EQ(GlobalVariable::NumberSpacing(123, true), "123");
    EXPECT_EQ(GlobalVariable::NumberSpacing(1234567, false), "1234567");
    EXPECT_EQ(GlobalVariable::NumberSpacing("x", true), "0");
    EXPECT_TRUE(GlobalVariable::IsHalfGraph("[a"));
    EXPECT_FALSE(GlobalVariable::IsHalfGraph("あ"));
    EXPECT_FALSE(GlobalVariable::IsHalfGraph(""));

    // Three characters of three UTF-8 bytes each make 9 bytes, which is 12 Base64 characters
    // without padding. On the way back, missing or malformed input gives an empty text.
    EXPECT_EQ(GlobalVariable::ConvertStringToBase64(std::string("破壊神")), "56C05aOK56We");
    EXPECT_EQ(GlobalVariable::ConvertBase64ToString(std::string("56C05aOK56We")), "破壊神");
    EXPECT_EQ(GlobalVariable::ConvertBase64ToString(std::nullopt), "");
    EXPECT_EQ(GlobalVariable::ConvertBase64ToString(std::string("%%")), "");
}

TEST(GlobalVariableState, ServerClockStatusAndContext) {
    eng::ScopedFakeDevice device;
    GlobalVariable gv;
    eng::LogCapture log;
    EXPECT_FALSE(gv.SetServerTime("12:00"));
    // The text is a date in binary form: 638396640000000000 ticks plus 2 to the power of 62, where
    // the high bits carry the kind, here 1. A clock text such as "12:00" is refused with false.
    ASSERT_TRUE(gv.SetServerTime("5250082658427387904"));
    device->Advance(1500);
    // One millisecond is 10,000 ticks, so the 1500 ms the device advanced add 15,000,000.
    EXPECT_EQ(gv.GetNowTime().ticks, 638396640000000000LL + 15'000'000);
    EXPECT_EQ(gv.GetNowTime().kind, 1);

    // No status record yet: every getter is 0, no setter crashes.
    EXPECT_EQ(gv.GetSilver(), 0);
    EXPECT_EQ(gv.GetGold(), 0u);
    gv.UpdateGold(5, 5);
    Qel::API::ResponseParam::LoginUserInfo info;
    info.silver = "100";
    info.freegold = "3";
    info.paygold = "10";
    // The login data arrives as text. A pick level that is no number reads as 0 and does not stop
    // the other fields from being taken over.
    info.axelv = "x";
    gv.SetLoginUserInfo(info);
    EXPECT_EQ(gv.GetPickLevel(), 0);
    gv.UpdateSilver(-30);
    EXPECT_EQ(gv.GetSilver(), 70);
    gv.UpdateGold(-5, 0);  // free gold short by 2: taken from paid gold
    EXPECT_EQ(gv.GetFreeGold(), 0u);
    EXPECT_EQ(gv.GetPayGold(), 8u);

    // The background id is held within 1 to 4, so 0 gives 1 and 9 gives 4.
    gv.SetPuzzleBgID(0);
    EXPECT_EQ(gv.GetPuzzleBG(), 1);
    gv.SetPuzzleBgID(9);
    EXPECT_EQ(gv.GetPuzzleBG(), 4);
    EXPECT_EQ(gv.GetRentalMiningExpandIndex(), 0);
    // Adding the same item twice is allowed and leaves it rented.
    gv.AddRentalMiningItemId(3);
    gv.AddRentalMiningItemId(3);
    EXPECT_TRUE(gv.IsRentedItemId(3));
    gv.SetLastClearStageInfos(1, 1, 8);
    EXPECT_TRUE(gv.CheckLastClearStoreReviewStage());
    // Settings read before the record was loaded fall back to defaults instead of crashing.
    EXPECT_EQ(gv.GetSlideParam(), 10);
}

}  // namespace
