// The title's account rules: the name judge by UTF-16 length, the first-start test over its
// three stored values, and the seed taken from the local clock.
#include <gtest/gtest.h>

#include <string>

#include "core/DateTime.h"
#include "core/PlayerSystemData.h"
#include "title_home/TitleAccount.h"

namespace {

using Qel::PlayerSystemData;
using Qel::TitleAccount::NameJudge;

TEST(TitleAccount, NameIsJudgedByItsUtf16Length) {
    const std::string ten = "あいうえおかきくけこ";
    const struct {
        std::string name;
        NameJudge judge;
    } cases[] = {
        {"", NameJudge::Empty},
        {"ま", NameJudge::Accepted},
        {ten, NameJudge::Accepted},
        {ten + "さ", NameJudge::TooLong},
        // A character outside the basic plane counts two: nine plus it make eleven.
        {"あいうえおかきくけ\xF0\x9F\x98\x80", NameJudge::TooLong},
        {"あいうえおかきく\xF0\x9F\x98\x80", NameJudge::Accepted},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qel::TitleAccount::JudgeName(c.name), c.judge) << c.name;
}

TEST(TitleAccount, FirstStartWhenAnyStoredValueIsMissing) {
    using G = PlayerSystemData::GuidState;
    const struct {
        G guid;
        const char* settingsUid;
        const char* storedUid;
        bool firstStart;
    } cases[] = {
        {G::Present, "12", "x", false},
        {G::None, "12", "x", true},
        {G::Present, "", "x", true},
        {G::Present, "12", "", true},
        // A GUID this build cannot read is an account, not a missing one: registering anew
        // would overwrite it.
        {G::Undecipherable, "12", "x", false},
        {G::Undecipherable, "", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Qel::TitleAccount::IsFirstStart(c.guid, c.settingsUid, c.storedUid), c.firstStart)
            << static_cast<int>(c.guid) << " '" << c.settingsUid << "' '" << c.storedUid << "'";
}

TEST(TitleAccount, SeedIsSecondsTimesMillisecondsElseDayTimesHourPlusOne) {
    auto at = [](int day, int hour, int second, int millisecond) {
        Qel::CivilTime t;
        t.year = 2026;
        t.month = 12;
        t.day = day;
        t.hour = hour;
        t.second = second;
        t.millisecond = millisecond;
        return t;
    };
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(28, 1, 7, 250)), 7 * 250);
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(28, 0, 0, 250)), 28 * 1);
    EXPECT_EQ(Qel::TitleAccount::TitleSeed(at(5, 23, 59, 0)), 5 * 24);
}

}  // namespace
