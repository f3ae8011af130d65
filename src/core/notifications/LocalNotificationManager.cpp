/*
 * Keeps one reservation per notification kind and books them through UniLocalNotification.
 * Reserving only changes the table; RegisterAll turns absolute times into delays from the server
 * clock, and pausing or resuming a menu scene triggers booking or withdrawal. Initialize must run
 * first, because reservations for kinds without an entry are ignored.
 */
#include "core/notifications/LocalNotificationManager.h"

#include <cstdint>

#include "core/SingletonComponent.h"
#include "core/notifications/UniLocalNotification.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/Log.h"

namespace Qel {

namespace {

constexpr int64_t kTicksPerSecond = 10'000'000;

eng::Ref<LocalNotificationManager>& NotificationManagerSlot() {
    static eng::Ref<LocalNotificationManager> slot;
    return slot;
}

BinaryDateTime ServerNow() {
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!global) {
        eng::Log::Error("LocalNotificationManager: no server clock");
        return {};
    }
    return global->GetNowTime();
}

}  // namespace

LocalNotificationManager* LocalNotificationManager::Instance() {
    return FindInstance(NotificationManagerSlot(), "LocalNotificationManager");
}

void LocalNotificationManager::Initialize() {
    UniLocalNotification::Initialize();
    kindInfoList.clear();
    // Gives every kind from 0 up to Max an entry, so the other methods only look entries up and
    // never add one.
    for (int k = 0; k < static_cast<int>(Kind::Max); ++k)
        kindInfoList.emplace(static_cast<Kind>(k), NotificationInfo{});
    UniLocalNotification::CancelAll();
}

void LocalNotificationManager::ReserveRegister(Kind kind, const BinaryDateTime& registerTime,
                                               int digGridId, int digLeaderHeroId) {
    auto it = kindInfoList.find(kind);
    if (it == kindInfoList.end()) return;  // None, or before Initialize
    it->second.RegisterTime = registerTime;
    if (digGridId != LocalNotificationUtility::DigGridNone) it->second.DigGridId = digGridId;
    if (digLeaderHeroId != LocalNotificationUtility::DigLeaderHeroNone)
        it->second.DigLeaderHeroId = digLeaderHeroId;
}

void LocalNotificationManager::ReserveRegister(Kind kind, int delayTime) {
    auto it = kindInfoList.find(kind);
    if (it == kindInfoList.end()) return;
    BinaryDateTime due = ServerNow();
    // Widened before multiplying: one week, 604800 s, is 6,048,000,000,000 ticks, far beyond 32
    // bits.
    due.ticks += int64_t{delayTime} * kTicksPerSecond;
    it->second.RegisterTime = due;
}

void LocalNotificationManager::CancelRegister(Kind kind) {
    auto it = kindInfoList.find(kind);
    if (it != kindInfoList.end()) it->second = NotificationInfo{};
}

void LocalNotificationManager::RegisterAll() {
    for (const auto& [kind, info] : kindInfoList) {
        const BinaryDateTime now = ServerNow();
        // Truncated toward zero: a reservation less than a second ahead is not booked.
        const int64_t delay = (info.RegisterTime.ticks - now.ticks) / kTicksPerSecond;
        // 1.9 s ahead gives 1 and is booked, 0.9 s gives 0 and is skipped. Past times are
        // negative, which also leaves out entries that were never reserved.
        if (delay < 1) continue;
        // Clamped because Register is given an int; a plain cast could turn a distant date into a
        // wrong delay.
        const int seconds = delay > INT32_MAX ? INT32_MAX : static_cast<int>(delay);
        UniLocalNotification::Register(kind, seconds, info.DigGridId, info.DigLeaderHeroId);
    }
}

void LocalNotificationManager::CancelAll() {
    UniLocalNotification::CancelAll();
}

void LocalNotificationManager::OnMenuApplicationPause(bool pause) {
    const GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->IsValidNotification()) return;
    if (pause) {
        // Has to come before RegisterAll, or the reminder would miss this booking. Each pause sets
        // it anew from the current time.
        ReserveRegister(Kind::TimeElapsedFromLogout,
                        LocalNotificationUtility::TimeElapsedFromLogoutDelayTime);
        RegisterAll();
    } else {
        CancelAll();
    }
}

// The pointer leads into the table, so it must not be kept across Initialize, which clears the
// entries.
const LocalNotificationManager::NotificationInfo* LocalNotificationManager::Find(Kind kind) const {
    auto it = kindInfoList.find(kind);
    return it == kindInfoList.end() ? nullptr : &it->second;
}

}  // namespace Qel
