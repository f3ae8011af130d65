/*
 * Checks when daily and monthly missions expire, how the remaining time is worded, and how mission
 * states, master missions and rewards are kept. The deadline tests first pin the game clock to a
 * timestamp and then ask a fresh MissionTime for the limit, comparing it as a timestamp or in Unix
 * time. The list tests feed server-style records and table rows into the mission entity held by
 * the fixture and read them back through its lookups.
 */
#include <gtest/gtest.h>

#include "HeroEventTables.h"
#include "core/TimeUtility.h"
#include "domain/MissionEntity.h"
#include "domain/MissionTime.h"
#include "engine/Device.h"
#include "support/MasterFixture.h"

namespace {

using namespace domaintest;
using namespace Qel::Domain::Mission;
using Qel::TimeUtility;

// The game clock at a UTC+9 timestamp plus some milliseconds; the device sits in UTC-5 to
// show that its zone does not move the deadlines.
class MissionClock : public ::testing::Test {
protected:
    void SetUp() override { device->utcOffsetSeconds = -5 * 3600; }
    // The base time is set through static calls, so it is cleared here to keep one test's clock
    // out of the next.
    void TearDown() override { TimeUtility::Reset(); }
    void At(const char* stamp, int64_t extraMillis = 0) {
        TimeUtility::Reset();
        const auto unix = TimeUtility::ToUnixTime(stamp);
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(unix) << stamp;
        TimeUtility::SetBaseTime(Qel::BinaryDateTime::FromUnixMillis(*unix * 1000, 1));
        // The base is whole seconds, so the fraction comes from moving the device clock after it
        // is set: 03:59:59 plus 500 gives 03:59:59.500.
        device->Advance(extraMillis);
    }
    static std::string Stamp(const Qel::DateTimeOffset& t) { return TimeUtility::ToTimeStamp(t); }
    eng::ScopedFakeDevice device;
};

// The mission day turns at 04:00:00 and its last second still belongs to the old day. Half a
// second into that last second the deadline is unchanged, although it has already passed.
TEST_F(MissionClock, DailyDeadlineAtItsEdges) {
    struct Case {
        const char* now;
        int64_t ms;
        const char* deadline;
    } cases[] = {
        {"2025/03/10 03:59:59", 0, "2025/03/10 03:59:59"},
        {"2025/03/10 04:00:00", 0, "2025/03/11 03:59:59"},
        {"2025/12/31 23:00:00", 0, "2026/01/01 03:59:59"},
        {"2025/03/01 03:59:59", 500, "2025/03/01 03:59:59"},
        {"2025/03/10 00:00:00", 0, "2025/03/10 03:59:59"},
    };
    for (const auto& c : cases) {
        At(c.now, c.ms);
        EXPECT_EQ(Stamp(MissionTime().GetLimitDailyTime()), c.deadline) << c.now;
    }
}

TEST_F(MissionClock, MonthlyDeadlineAtItsEdges) {
    struct Case {
        const char* now;
        int64_t ms;
        const char* deadline;
    } cases[] = {
        {"2025/03/01 03:59:59", 0, "2025/03/01 03:59:59"},
        {"2025/03/01 03:59:59", 500, "2025/04/01 03:59:59"},  // seconds count, not hours
        {"2025/03/01 04:00:00", 0, "2025/04/01 03:59:59"},
        {"2025/12/31 12:00:00", 0, "2026/01/01 03:59:59"},
        {"2025/02/15 10:00:00", 0, "2025/03/01 03:59:59"},
    };
    for (const auto& c : cases) {
        At(c.now, c.ms);
        EXPECT_EQ(Stamp(MissionTime().GetLimitMonthlyTime()), c.deadline) << c.now;
    }
}

TEST_F(MissionClock, TheZoneIsAParameter) {
    At("2025/03/10 05:00:00");  // 20:00 of the 9th in UTC
    MissionTime utc(0);
    // In UTC the next 03:59:59 falls on the 10th, which is 12:59:59 in the UTC+9 stamps that
    // ToUnixTime reads.
    EXPECT_EQ(utc.GetLimitDailyTime().UnixMillis(),
              *TimeUtility::ToUnixTime("2025/03/10 12:59:59") * 1000);
    EXPECT_EQ(utc.LastLocalTime().WallClock().day, 9);
}

TEST(MissionTimeText, LargestComponent) {
    // A tick is 100 nanoseconds, so a second is 10,000,000 of them.
    constexpr int64_t kMinute = 60LL * 10'000'000;
    struct Case {
        int64_t ticks;
        const char* text;
    } cases[] = {
        {(24 * 60 + 5 * 60) * kMinute, "1日"},
        {(5 * 60 + 30) * kMinute, "5時間"},
        {5 * kMinute, "05分"},
        {kMinute / 2, "00分"},
        {-10 * kMinute, "-10分"},
        {-5 * kMinute, "-05分"},
    };
    // Smaller parts are dropped, not rounded: 29 hours read as one day and half a minute as 00.
    // Minutes are padded to two digits, with the sign outside the padding.
    for (const auto& c : cases)
        EXPECT_EQ(MissionTime::GetConvertTimeIntoText(c.ticks), c.text) << c.ticks;
}

class MissionLists : public MasterFixture {
protected:
    MissionEntity& Missions() { return *Holder().MissionEntity(); }
    static std::vector<MissionDataResponse> Data(std::vector<std::pair<int, int>> idAndReceive) {
        std::vector<MissionDataResponse> list;
        for (auto [id, receive] : idAndReceive) list.push_back({id, "1", 1, receive});
        return list;
    }
};

TEST_F(MissionLists, StatesMergeByIdAndReceiveFlagsCoverEveryEntry) {
    EXPECT_EQ(Missions().GetMissionListAll(), nullptr);
    EXPECT_EQ(Missions().GetMission(1), nullptr);
    // Id 1 is sent twice and both entries are kept, so setting its flag has to reach positions 0
    // and 2.
    Missions().UpdateMissions(Data({{1, 0}, {2, 0}, {1, 0}}));
    Missions().SetReceiveFlg(1, true);
    const auto& all = Missions().GetMissionListAll()->GetMissions();
    EXPECT_TRUE(all[0].ReceiveFlg());
    EXPECT_TRUE(all[2].ReceiveFlg());
    EXPECT_FALSE(all[1].ReceiveFlg());

    Missions().UpdateMissions(Data({{2, 1}, {7, 0}}));
    // Id 2 is updated in place and 7 is appended, making 3 + 1 = 4. The reference taken before the
    // update is read again here, so the merge must work on the same list.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_TRUE(Missions().GetMission(2)->ReceiveFlg());
    EXPECT_EQ(all.back().MissionID(), 7);
    Missions().SetMissions(Data({{9, 0}}));
    EXPECT_EQ(Missions().GetMissionListAll()->GetMissions().size(), 1u);
}

TEST_F(MissionLists, MasterMissionsByTypeAndRewardsKeptOverAnEmptyAnswer) {
    auto mission = [](int id, int type, int effect) {
        return Cells{{0, std::to_string(id)},
                     {1, std::to_string(type)},
                     {3, "text"},
                     {11, std::to_string(effect)}};
    };
    ASSERT_TRUE(Master().LoadMasterCsvMission(
        Csv(15, {mission(1, 1, 0), mission(2, 2, 1), mission(3, 1, 0)}, false)));
    // Loading the table alone does not fill the entity; SetMasterMissions has to be called after
    // it.
    EXPECT_TRUE(Missions().GetMasterMissionListAll().empty());
    Missions().SetMasterMissions();
    const auto daily = Missions().GetMasterMissionList(1);
    ASSERT_EQ(daily.size(), 2u);
    EXPECT_EQ(daily[1].MissionId(), 3);
    EXPECT_TRUE(Missions().GetMasterMission(2)->EffectFlg());
    EXPECT_TRUE(Missions().GetMasterMissionList(3).empty());

    Missions().SetMissionRewards(std::vector<MissionRewardResponse>{{2, 7001, 7, 50, 0, 0}});
    // Neither an empty list nor a missing one clears the rewards already held, so mission 2 keeps
    // its 50.
    Missions().SetMissionRewards(std::vector<MissionRewardResponse>{});
    Missions().SetMissionRewards(std::nullopt);
    ASSERT_NE(Missions().GetMissionReward(2), nullptr);
    EXPECT_EQ(Missions().GetMissionReward(2)->ItemNum(), 50);
}

}  // namespace
