// Local notifications: reservations kept in memory, booked on the platform scheduler when a
// menu scene pauses and withdrawn when it resumes, the one-second rule, and the dig text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "CoreFixture.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/notifications/LocalNotificationUtility.h"
#include "core/notifications/UniLocalNotification.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "platform/LocalNotifications.h"
#include "support/EngineHarness.h"
#include "support/TempDir.h"

namespace {

using Qel::BinaryDateTime;
using Qel::GlobalVariable;
using Qel::LocalNotificationManager;
using Qel::LocalNotificationUtility;

using Kind = Qel::LocalNotificationUtility::Kind;

constexpr int64_t kServerStart = 1'800'000'000'000;  // unix ms of the login's server time

// Reservations are made in server time but booked in device time, so the fixture provides both: a
// GlobalVariable with a known server time and the fake device of the harness. The text resource
// has to be read as well, because titles and texts are compared with its entries. The scheduler
// and the hero lookup are set through static calls and have to be taken out again after each test.
class NotificationTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        folder = notifyTemp / "notifications";
        // The scheduler works in this folder, so it is emptied first; bookings left from another
        // run would change the counts the tests compare.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        auto* object = eng::GameObject::Create("GlobalInstance");
        global = object->AddComponent<GlobalVariable>();
        global->LoadSystemData();
        ASSERT_TRUE(global->SetServerTime(
            std::to_string(BinaryDateTime::FromUnixMillis(kServerStart, 1).ToBinary())));
        text = object->AddComponent<Qel::PuzzleTextResource>();
        ASSERT_TRUE(text->Read());
        scheduler = std::make_shared<platform::DesktopLocalNotifications>(folder);
        Qel::UniLocalNotification::SetScheduler(scheduler);
        manager = object->AddComponent<LocalNotificationManager>();
        manager->Initialize();
        // Hero 120 is the only one the table knows. Any other id stands for a leader without a
        // name.
        LocalNotificationUtility::SetHeroNameLookup([](int id) -> std::optional<std::string> {
            if (id == 120) return "勇者アレン";
            return std::nullopt;
        });
    }
    void TearDown() override {
        LocalNotificationUtility::SetHeroNameLookup({});
        // The static scheduler is replaced before its folder is removed, so nothing can reach it
        // through UniLocalNotification afterwards.
        Qel::UniLocalNotification::SetScheduler(nullptr);
        Qel::UniLocalNotification::Initialize();
        std::filesystem::remove_all(folder);
        CoreFixture::TearDown();
    }
    // Gives the current server time shifted by the given milliseconds; a negative value lies in
    // the past. It starts from GetNowTime and not from the login time, so the distance to a
    // reservation is exact.
    BinaryDateTime ServerIn(int64_t millis) {
        BinaryDateTime t = global->GetNowTime();
        t.ticks += millis * BinaryDateTime::kTicksPerMilli;
        return t;
    }
    int64_t DeviceNow() { return h.Device().utcMillis; }

    qeltest::EngineHarness h;
    qeltest::TempDir notifyTemp;
    std::filesystem::path folder;
    GlobalVariable* global = nullptr;
    Qel::PuzzleTextResource* text = nullptr;
    std::shared_ptr<platform::DesktopLocalNotifications> scheduler;
    LocalNotificationManager* manager = nullptr;
};

TEST_F(NotificationTest, OnlyReservationsAtLeastOneSecondAheadAreBooked) {
    manager->RegisterAll();
    EXPECT_TRUE(scheduler->Pending().empty());

    // 900 ms are 0 whole seconds, so this one is not booked, and neither is the one 5 seconds in
    // the past. The 1500 ms of the next line are cut to 1 second, which is just enough.
    manager->ReserveRegister(Kind::MaxAxeRecovery, ServerIn(900), -1, -1);
    manager->ReserveRegister(Kind::DigEnd1, ServerIn(1500), 1, -1);
    manager->ReserveRegister(Kind::DigEnd2, ServerIn(-5000), 2, 120);
    manager->ReserveRegister(Kind::DigEnd3, ServerIn(60'000), 3, 120);
    // There is one reservation for each kind, so this replaces the time of the line above, 60
    // seconds, by two hours. That is why only one booking of kind 3 is expected below.
    manager->ReserveRegister(Kind::DigEnd3, ServerIn(7'200'000), -1, -1);  // keeps slot and hero
    manager->ReserveRegister(Kind::None, ServerIn(60'000), 4, 1);          // changes nothing
    manager->RegisterAll();

    const auto pending = scheduler->Pending();
    // Four kinds were reserved and two of them pass the rule. The assert is fatal because the
    // entries are read by index right after it.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].kind, 1);
    EXPECT_EQ(pending[0].fireAtUtcMillis, DeviceNow() + 1000);  // 1.5 s truncates to 1
    EXPECT_EQ(pending[0].title, text->Get(TextID::PUSH_TITLE_02));
    EXPECT_EQ(pending[0].text, text->Get(TextID::PUSH_TEXT_02));  // no hero: plain text
    EXPECT_EQ(pending[1].kind, 3);
    EXPECT_EQ(pending[1].fireAtUtcMillis, DeviceNow() + 7'200'000);
    EXPECT_EQ(manager->Find(Kind::DigEnd3)->DigGridId, 3);
    EXPECT_EQ(manager->Find(Kind::DigEnd3)->DigLeaderHeroId, 120);
    // The delay in the log is in seconds: 7,200,000 ms become 7200. The slot and hero in the line
    // show that the values of the first reservation were used.
    EXPECT_TRUE(h.Log().Contains(
        "### LocalNotification.Register : kind = DigEnd3 delayTime = 7200 digGridId = 3 "
        "digLeaderHeroId = 120"));

    // The two cancels differ. CancelRegister drops the reservation itself, while CancelAll only
    // withdraws what is booked on the scheduler and leaves the reservations in memory. That is why
    // RegisterAll brings kind 1 back below, but not kind 3.
    manager->CancelRegister(Kind::DigEnd3);
    manager->CancelAll();
    EXPECT_TRUE(scheduler->Pending().empty());
    manager->RegisterAll();
    ASSERT_EQ(scheduler->Pending().size(), 1u);
    EXPECT_EQ(scheduler->Pending()[0].kind, 1);
}

TEST_F(NotificationTest, PauseBooksAndResumeWithdrawsOnlyWithTheOptionOn) {
    manager->ReserveRegister(Kind::MaxAxeRecovery, ServerIn(3'600'000), -1, -1);
    manager->OnMenuApplicationPause(true);
    auto pending = scheduler->Pending();
    // One booking comes from the reservation, the other is added by the pause itself. It has kind
    // 6 and lies 604,800,000 ms ahead, which is 7 days of 24 hours.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[1].kind, 6);
    EXPECT_EQ(pending[1].fireAtUtcMillis, DeviceNow() + 604'800'000LL);
    EXPECT_EQ(pending[1].title, text->Get(TextID::PUSH_TITLE_04));

    // A second pause books each kind once: booking a kind again replaces it on the phone.
    h.Device().utcMillis += 400;
    manager->OnMenuApplicationPause(true);
    EXPECT_EQ(scheduler->Pending().size(), 2u);
    // Resuming withdraws all bookings, including the one of kind 6, so nothing fires while the
    // player is back in the menu.
    manager->OnMenuApplicationPause(false);
    EXPECT_TRUE(scheduler->Pending().empty());

    // With the option on, the pause would book at least kind 6, whatever is reserved. An empty
    // list therefore shows that the option stops every booking.
    global->SetNotification(false);
    manager->OnMenuApplicationPause(true);
    EXPECT_TRUE(scheduler->Pending().empty());
    manager->OnMenuApplicationPause(false);
    EXPECT_TRUE(scheduler->Pending().empty());
}

TEST_F(NotificationTest, DigDescriptionNamesTheSlotAndALeaderTheHeroTableKnows) {
    const std::string plain = text->Get(TextID::PUSH_TEXT_02);
    const std::string labour = text->Get(TextID::ID_WORLDMAP_COMPULSORY_LABOR);
    // Both texts must have content. With empty ones the comparisons below could pass although the
    // resource had no entry.
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(labour.empty());
    // The prefix is the labour text, the slot padded to two digits, a full-width colon, the hero's
    // name and the particle の. The plain text follows it unchanged.
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd2, 2, 120),
              labour + "02：勇者アレンの" + plain);
    // Without a leader the slot number is left out too; the prefix appears as a whole or not at
    // all.
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd2, 2, -1), plain);
    // A leader missing from the hero table leaves the prefix out rather than failing.
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::DigEnd2, 2, 999), plain);
    // None and Max have no text of their own, so the result is empty.
    EXPECT_EQ(LocalNotificationUtility::GetDescriptionText(Kind::None, 2, 120), "");
    EXPECT_EQ(LocalNotificationUtility::GetTitleText(Kind::Max), "");

    // Slots count from 1 and end at 5. The neighbours 0 and 6 as well as -1 give None, and
    // ReserveRegister changes nothing for that kind.
    const std::pair<int, Kind> slots[] = {
        {0, Kind::None}, {1, Kind::DigEnd1}, {5, Kind::DigEnd5}, {6, Kind::None}, {-1, Kind::None}};
    for (auto [slot, kind] : slots)
        EXPECT_EQ(LocalNotificationUtility::GetKindFromDigGridId(slot), kind) << slot;
}

}  // namespace
