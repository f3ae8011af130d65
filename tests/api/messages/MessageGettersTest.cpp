// The getter kinds over one table of server texts, the player status getters, and the
// server's binary date texts with their kind bits.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "api/messages/HomeMessages.h"
#include "api/messages/MessageGetters.h"
#include "api/messages/StageMessages.h"
#include "api/records/LoginUserInfo.h"

namespace {

namespace Get = Qel::API::Get;
using Qel::BinaryDateTime;
using Qel::API::ResponseParam::LoginUserInfo;
using Text = std::optional<std::string>;

// Each row goes through six getters that differ in what they make of bad text. Int falls back to
// 0, Revise gives that figure minus one, Uint turns a negative into 0, and StrictInt gives no
// value. So "-5" reads as -5, -6, 0 and -5, while "x" reads as 0, -1, 0 and nothing.
TEST(MessageGetters, EachKindOverTheSameTexts) {
    const struct {
        Text text;
        int lenient;
        int revised;
        uint32_t unsignedValue;
        std::optional<int> strict;
        bool flagOne;
        bool flagNonZero;
    } cases[] = {
        {"5", 5, 4, 5u, 5, false, true},
        {"-5", -5, -6, 0u, -5, false, true},
        {"", 0, -1, 0u, std::nullopt, false, false},
        {std::nullopt, 0, -1, 0u, std::nullopt, false, false},
        {"x", 0, -1, 0u, std::nullopt, false, false},
        // White space around a number still reads, but only the exact "1" is a flag.
        {" 1", 1, 0, 1u, 1, false, true},
        {"01", 1, 0, 1u, 1, false, true},
        {"1", 1, 0, 1u, 1, true, true},
    };
    for (const auto& c : cases) {
        // The quotes keep an empty text and " 1" apart from an absent one in a failure message.
        SCOPED_TRACE(c.text ? "\"" + *c.text + "\"" : "absent");
        EXPECT_EQ(Get::Int(c.text), c.lenient);
        EXPECT_EQ(Get::Revise(c.text), c.revised);
        EXPECT_EQ(Get::Uint(c.text), c.unsignedValue);
        EXPECT_EQ(Get::StrictInt(c.text), c.strict);
        EXPECT_EQ(Get::FlagOne(c.text), c.flagOne);
        EXPECT_EQ(Get::FlagNonZero(c.text), c.flagNonZero);
    }
}

TEST(MessageGetters, OutOfRangeNumbersAreNotNumbers) {
    // 2147483648 is one above the largest int. Int hides that as 0, StrictInt reports no value,
    // and the 64-bit getter reads it.
    EXPECT_EQ(Get::Int(Text("2147483648")), 0);
    EXPECT_EQ(Get::StrictInt(Text("2147483648")), std::nullopt);
    EXPECT_EQ(Get::StrictLong(Text("2147483648")), 2147483648LL);
    // The largest 32-bit unsigned value still reads in full.
    EXPECT_EQ(Get::Uint(Text("4294967295")), 4294967295u);
    EXPECT_EQ(Get::Float(Text("35.5")), 35.5f);
    EXPECT_EQ(Get::Float(Text("abc")), 0.0f);
}

// Answer numbers that become an index, a text id or a difference, just inside and outside
// their ranges.
TEST(MessageGetters, AnswerFiguresOutsideTheirRangeReadAsNone) {
    const struct {
        Text text;
        int64_t figure;
    } figures[] = {
        {"0", 0},           {"2147483647", 2147483647}, {"2147483648", 0},           {"-1", 0},
        {"-2147483648", 0}, {"9223372036854775807", 0}, {"-9223372036854775808", 0}, {"x", 0},
        {std::nullopt, 0}};
    // Figure passes 0 to 2147483647 and turns everything else into 0, so a caller cannot tell a
    // real 0 from an unreadable text.
    for (const auto& c : figures)
        EXPECT_EQ(Get::Figure(c.text), c.figure) << c.text.value_or("absent");

    Qel::API::Response::Common::CommonResultReflectBaseApiResponse result;
    const struct {
        int32_t rank;
        // Ranks 0 to 6 are accepted, both ends included; -1 and 7 are the nearest values outside.
        std::optional<int> read;
    } ranks[] = {{INT32_MIN, std::nullopt}, {-1, std::nullopt},       {0, 0}, {6, 6},
                 {7, std::nullopt},         {INT32_MAX, std::nullopt}};
    for (const auto& c : ranks) {
        result.finalRank = c.rank;
        EXPECT_EQ(result.GetFinalRank(), c.read) << c.rank;
    }

    Qel::API::Response::Home::LoginBonusInfo bonus;
    // Two entries with days counted from 1, so "2" means index 1. The second entry is named so
    // that the last check can prove which one was picked.
    bonus.list.emplace(2);
    (*bonus.list)[1].itemid = "second";
    // The extreme values matter because the index is one less than the day: taking 1 from
    // -2147483648 would overflow an int.
    const struct {
        Text days;
        bool found;
    } days[] = {
        {"2", true},          {"1", true}, {"3", false}, {"0", false}, {"-2147483648", false},
        {"2147483647", false}};
    for (const auto& c : days) {
        bonus.days = c.days;
        EXPECT_EQ(bonus.GetTodayBonus() != nullptr, c.found) << *c.days;
    }
    bonus.days = "2";
    EXPECT_EQ(bonus.GetTodayBonus()->itemid, "second");
}

TEST(MessageGetters, BinaryDateTextsKeepTheirKind) {
    // Below 2 to the power 62, so the ticks leave the top two bits free for the kind.
    const int64_t ticks = 635'000'000'000'000'000;  // a day in 2013
    const struct { int kind; } kinds[] = {{0}, {1}, {2}, {3}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const int64_t binary = BinaryDateTime{ticks, k.kind}.ToBinary();
        // Local kinds set the top bit: their decimal texts are negative numbers.
        EXPECT_EQ(binary < 0, k.kind >= 2);
        const auto d = Get::Date(std::to_string(binary));
        ASSERT_TRUE(d);
        EXPECT_EQ(d->ticks, ticks);
        EXPECT_EQ(d->kind, k.kind);
    }
    // Trailing characters make the whole text unreadable; it is not read as 12.
    EXPECT_EQ(Get::Date(Text("12a")), std::nullopt);
    EXPECT_EQ(Get::Date(std::nullopt), std::nullopt);
}

TEST(LoginUserInfoGetters, SubTutorialBitsReadFromTheRight) {
    LoginUserInfo info;
    EXPECT_TRUE(info.GetSubTutorialState().empty());
    info.subtutorial = "0101";
    // The last character is entry 0: "0101" read from the right is 1, 0, 1, 0.
    EXPECT_EQ(info.GetSubTutorialState(), (std::vector<bool>{true, false, true, false}));
    info.subtutorial = "0012";  // only "1" is done
    EXPECT_EQ(info.GetSubTutorialState(), (std::vector<bool>{false, true, false, false}));
}

TEST(LoginUserInfoGetters, PickIconsExpNextAndPower) {
    LoginUserInfo info;
    // An absent level counts as 0, and the level is padded to two digits: "3" gives _03 and "12"
    // gives _12.
    EXPECT_EQ(info.GetPickIcon(), "pickel_00");
    // The getter adds one to exp_next, so an absent value gives 0 + 1 = 1 and "99" gives 100.
    EXPECT_EQ(info.GetExpNext(), 1u);
    info.axelv = "3";
    EXPECT_EQ(info.GetPickIcon(), "pickel_03");
    EXPECT_EQ(info.GetPickSmallIcon(), "PickelSmall_03");
    info.axelv = "12";
    EXPECT_EQ(info.GetPickIcon(), "pickel_12");
    info.exp_next = "99";
    EXPECT_EQ(info.GetExpNext(), 100u);
    info.exp_next = "4294967295";  // unsigned arithmetic wraps
    EXPECT_EQ(info.GetExpNext(), 0u);
    info.power = "-5";
    EXPECT_EQ(info.GetPower(), 0u);
    info.power = "70";
    EXPECT_EQ(info.GetPower(), 70u);
    info.maintutorial = "x";
    // An unreadable tutorial state gives no value, so it cannot be mistaken for state 0.
    EXPECT_EQ(info.GetMainTutorialState(), std::nullopt);
    info.maintutorial = "7";
    EXPECT_EQ(info.GetMainTutorialState(), 7);
}

TEST(LoginUserInfoGetters, NamesRoundTripThroughBase64) {
    LoginUserInfo info;
    EXPECT_EQ(info.GetPlayerName(), "");
    // Names of one, two and three bytes per character show that the encoding works on bytes and
    // not on characters.
    for (const std::string name : {"Maou", "まおう様", "é"}) {
        info.SetPlayerName(name);
        EXPECT_EQ(info.GetPlayerName(), name);
    }
    info.SetPlayerName("é");
    // The record keeps the encoded form: "é" is the UTF-8 bytes C3 A9, which Base64 writes as
    // "w6k=".
    EXPECT_EQ(*info.name, "w6k=");
}

}  // namespace
