// The home's timed rows on the harness's fake clock: the item rows' time text, their
// countdown, stacking and the shop's restart; the rental row for the first rented slot to
// end, its text, its end, the next rental taking over, and the zone of the device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "core/DateTime.h"
#include "core/TimeUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "support/ScreenHarness.h"
#include "title_home/home/ItemDateManager.h"
#include "title_home/home/RemainingTimeLimit.h"

namespace {

using Qel::BinaryDateTime;
using Qel::ItemDateManager;
using Qel::ItemDateObjects;
using Qel::RemainingTimeLimit;
using Qel::TimeSpan;
using Type = ItemDateManager::ItemDateType;
using Qel::API::Response::Home::DigExpandData;
using Qel::API::Response::Home::ItemDateListClass;

TEST(ItemDateObjects, TimeStringShowsSecondsOnlyBelowAMinute) {
    const struct {
        TimeSpan span;
        const char* text;
    } cases[] = {
        {TimeSpan::FromHms(2 * 24 + 3, 4, 0), "2日 03:04"},
        {TimeSpan::FromHms(0, 45, 10), "00:45"},
        {TimeSpan::FromSeconds(9), "00:09"},
        {TimeSpan::FromHms(24, 0, 30), "1日 00:00"},
        {TimeSpan::FromSeconds(59), "00:59"},
        {TimeSpan::FromSeconds(60), "00:01"},
        {TimeSpan{0}, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(ItemDateObjects::GetTimeString(c.span), c.text);
}

class HomeTimeRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.BuildScene([this] {
            auto* root = eng::GameObject::Create("OverUIRoot");
            dates = eng::GameObject::Create("ItemDate", root)->AddComponent<ItemDateManager>();
            auto* rental = eng::GameObject::Create("RemainingTimeLimit", root);
            eng::GameObject::Create("Grid", rental)->AddComponent<eng::ui::Grid>();
            rentals = rental->AddComponent<RemainingTimeLimit>();
        }));
        SetClock();
    }
    // The server clock (login time) and the game clock both start at the device's now.
    void SetClock() {
        start_ = h.Device().utcMillis;
        const BinaryDateTime now = BinaryDateTime::FromUnixMillis(start_, 1);
        ASSERT_TRUE(Qel::GlobalVariable::Instance()->SetServerTime(std::to_string(now.ToBinary())));
        Qel::TimeUtility::SetBaseTime(now);
    }
    // A UTC time in the binary form, offset from the moment the clocks were set.
    int64_t At(int64_t offsetMillis) const {
        return BinaryDateTime::FromUnixMillis(start_ + offsetMillis, 1).ToBinary();
    }
    std::string Text(const ItemDateObjects& row, const char* label) {
        eng::GameObject* obj = row.Main() ? row.Main()->Find(label) : nullptr;
        auto* l = obj ? obj->GetComponent<eng::ui::Label>() : nullptr;
        return l ? l->Text() : "(none)";
    }
    // One frame of 1/30 s on the device clock too.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            h.Device().Advance(1000 / 30);
            h.Step();
        }
    }
    ItemDateObjects& Row(Type t) { return *dates->Row(t); }
    float RowY(Type t) { return Row(t).Main()->LocalPosition().y; }

    qeltest::ScreenHarness h;
    ItemDateManager* dates = nullptr;
    RemainingTimeLimit* rentals = nullptr;
    int64_t start_ = 0;
};

TEST_F(HomeTimeRowsTest, ItemRowsCountDownStackAndHideTheFrameAfterTheirEnd) {
    dates->Initialize();
    EXPECT_EQ(dates->GetPhase(), ItemDateManager::Phase::SetDate);
    EXPECT_EQ(Row(Type::DigImmediateCompletion).Main()->Name(), "0");
    EXPECT_FALSE(Row(Type::DigRewardPlus).GetMainObjectActive());
    // Only the reward item runs, ending exactly now: it stands at the top and still shows.
    ItemDateListClass list;
    list.digimmediatecompletiondate = "0";
    list.digrewardplusdate = std::to_string(At(0));
    dates->SetItemDate(&list);
    h.Step();
    EXPECT_FALSE(Row(Type::DigImmediateCompletion).GetMainObjectActive());
    ASSERT_TRUE(Row(Type::DigRewardPlus).GetMainObjectActive());
    EXPECT_EQ(RowY(Type::DigRewardPlus), 0.f);
    EXPECT_EQ(Text(Row(Type::DigRewardPlus), "ItemDate"), "00:00");
    Frame();
    EXPECT_FALSE(Row(Type::DigRewardPlus).GetMainObjectActive());

    // Bought in the shop: 30 minutes from now, and row 0 takes the top over a running row 1.
    list.digrewardplusdate = std::to_string(At(3'600'000));
    dates->SetItemDate(&list);
    h.Step();
    EXPECT_EQ(RowY(Type::DigRewardPlus), 0.f);
    dates->LockItemDate(Type::DigImmediateCompletion, "30");
    dates->UpdateItemDate();
    h.Step();
    EXPECT_EQ(Text(Row(Type::DigImmediateCompletion), "ItemDate"), "00:30");
    EXPECT_EQ(RowY(Type::DigImmediateCompletion), 0.f);
    EXPECT_EQ(RowY(Type::DigRewardPlus), -50.f);
    EXPECT_EQ(Text(Row(Type::DigRewardPlus), "ItemDate"), "00:59") << "a frame has passed";
    Frame(31);  // a second later
    EXPECT_EQ(Text(Row(Type::DigImmediateCompletion), "ItemDate"), "00:29");
    // The lock is spent: a second purchase without a pick changes nothing.
    dates->UpdateItemDate();
    h.Step();
    EXPECT_EQ(Text(Row(Type::DigImmediateCompletion), "ItemDate"), "00:29");
    // A duration that is not a number ends the row at once: it hides at its next update.
    dates->LockItemDate(Type::DigRewardPlus, "abc");
    dates->UpdateItemDate();
    Frame();
    EXPECT_FALSE(Row(Type::DigRewardPlus).GetMainObjectActive());
    EXPECT_EQ(RowY(Type::DigImmediateCompletion), 0.f);
}

TEST_F(HomeTimeRowsTest, WithoutAnItemListBothRowsStayHidden) {
    dates->Initialize();
    dates->SetItemDate(nullptr);
    Frame();
    EXPECT_EQ(dates->GetPhase(), ItemDateManager::Phase::Update);
    EXPECT_FALSE(Row(Type::DigImmediateCompletion).GetMainObjectActive());
    EXPECT_FALSE(Row(Type::DigRewardPlus).GetMainObjectActive());
}

TEST_F(HomeTimeRowsTest, OneRentalRowForTheFirstToEndThenTheNextStillRunning) {
    const std::vector<DigExpandData> list = {
        {"12", std::to_string(At(86'400'000 + 5'000))},
        {"11", std::to_string(At(59'000))},
        {"12", std::to_string(At(120'000))},
        {"13", "not a date"},
    };
    rentals->CreateRentalMiningRemainingTime(&list);
    Qel::GlobalVariable* global = Qel::GlobalVariable::Instance();
    EXPECT_EQ(global->RentalMiningItemIdList(), (std::vector<int>{12, 11, 13}));
    ASSERT_EQ(rentals->Rows().size(), 1u);
    Qel::RemainingTimeLimitObject* row = rentals->Rows()[0].Get();
    auto limit = [&] { return row->Owner().Find("Limit")->GetComponent<eng::ui::Label>()->Text(); };
    EXPECT_EQ(limit(), "あと 00:00:59");
    EXPECT_EQ(row->RentalTimeLimitBinary(), At(59'000));
    // In the frame the end is reached the next rental still running takes the row.
    h.Device().Advance(59'000);
    rentals->UpdateRemainingTime();
    EXPECT_TRUE(row->Owner().ActiveSelf());
    EXPECT_EQ(limit(), "あと 00:01:01");
    h.Device().Advance(61'000);
    rentals->UpdateRemainingTime();
    EXPECT_EQ(limit(), "あと 23:58:05") << "the unparsable end never takes the row";
    h.Device().Advance(86'400'000 + 5'000 - 120'000);
    rentals->UpdateRemainingTime();
    EXPECT_FALSE(row->Owner().ActiveSelf());
}

TEST_F(HomeTimeRowsTest, TheUtcEndAndTheGameClockAgreeInEveryZoneAndTheDigTextEndsEmpty) {
    for (int zone : {0, 9 * 3600, -5 * 3600}) {
        h.Device().utcOffsetSeconds = zone;
        SetClock();
        const Qel::RentalMiningDateTime formatter;
        EXPECT_EQ(formatter.GetRemainingTimeLimitText(At(3'723'000), "残り時間"),
                  "残り時間 01:02:03")
            << zone;
        EXPECT_EQ(formatter.GetRemainingTimeLimitText(At(86'405'000), "あと"), "あと 1日 00:00:05");
        EXPECT_EQ(formatter.GetRemainingTimeLimitText(At(0), "残り時間"), "") << zone;
        EXPECT_EQ(formatter.GetRemainingTimeLimitText(At(-1000), "残り時間"), "") << zone;
    }
}

TEST_F(HomeTimeRowsTest, NoRentalListGivesNoRowAndAnEmptyRentedList) {
    Qel::GlobalVariable::Instance()->AddRentalMiningItemId(5);
    rentals->CreateRentalMiningRemainingTime(nullptr);
    EXPECT_TRUE(rentals->Rows().empty());
    EXPECT_TRUE(Qel::GlobalVariable::Instance()->RentalMiningItemIdList().empty());
    const std::vector<DigExpandData> empty;
    rentals->CreateRentalMiningRemainingTime(&empty);
    EXPECT_TRUE(rentals->Rows().empty());
    rentals->UpdateRemainingTime();
}

}  // namespace
