/*
 * Books, cancels and queries local notifications through one implementation object kept in a
 * function-local static. SetScheduler only stores the scheduler; Initialize then picks the
 * implementation that uses it, so that order matters. The static calls forward to the chosen
 * object, and Register cancels the same kind first. The platform implementation looks up the texts
 * itself and passes the finished notification on.
 */
#include "core/notifications/UniLocalNotification.h"

#include <utility>

#include "engine/Device.h"
#include "engine/Log.h"
#include "platform/LocalNotifications.h"

namespace Qel {

namespace {

struct SchedulerState {
    std::shared_ptr<platform::LocalNotifications> scheduler;
    std::unique_ptr<ILocalNotification> notification;
};

SchedulerState& Scheduling() {
    static SchedulerState state;
    return state;
}

ILocalNotification& Impl() {
    auto& n = Scheduling().notification;
    // A call made before Initialize gets the do-nothing implementation instead of a null;
    // Initialize later replaces it.
    if (!n) n = std::make_unique<EditorLocalNotification>();
    return *n;
}

}  // namespace

bool PlatformLocalNotification::HasPendingIntent(Kind kind) {
    if (!scheduler_) return false;
    for (const auto& p : scheduler_->Pending())
        if (p.kind == static_cast<int>(kind)) return true;
    return false;
}

void PlatformLocalNotification::Register(Kind kind, int delayTime, int digGridId,
                                         int digLeaderHeroId) {
    if (!scheduler_) return;
    platform::ScheduledNotification n;
    n.kind = static_cast<int>(kind);
    // Widened before the multiplication: seven days, 604800, gives 604800000 ms, but a delay above
    // 2147483 s would overflow a 32-bit int.
    n.fireAtUtcMillis = eng::Device().UtcNowMillis() + int64_t{delayTime} * 1000;
    n.title = LocalNotificationUtility::GetTitleText(kind);
    n.text = LocalNotificationUtility::GetDescriptionText(kind, digGridId, digLeaderHeroId);
    // A refused booking is only logged; the caller gets no result.
    if (auto status = scheduler_->Schedule(n); !status.ok())
        eng::Log::Warning("LocalNotification: " + status.error());
}

void PlatformLocalNotification::Cancel(Kind kind) {
    if (scheduler_ && HasPendingIntent(kind)) scheduler_->Cancel(static_cast<int>(kind));
}

void PlatformLocalNotification::CancelAll() {
    // Covers the values 0 to 6; Cancel skips a kind that is not pending.
    for (int k = 0; k < static_cast<int>(Kind::Max); ++k) Cancel(static_cast<Kind>(k));
}

void UniLocalNotification::SetScheduler(std::shared_ptr<platform::LocalNotifications> scheduler) {
    Scheduling().scheduler = std::move(scheduler);
}

void UniLocalNotification::Initialize() {
    SchedulerState& s = Scheduling();
    // Calling this again rebuilds the implementation from whichever scheduler is stored at that
    // moment.
    if (s.scheduler)
        s.notification = std::make_unique<PlatformLocalNotification>(s.scheduler);
    else
        s.notification = std::make_unique<EditorLocalNotification>();
    s.notification->Initialize();
    eng::Log::Info("### LocalNotification.Initialize");
}

bool UniLocalNotification::IsLocalNotificationPermitted() {
    return Impl().IsNotificationPermitted();
}

void UniLocalNotification::OpenAppSetting() {
    Impl().OpenAppSetting();
}

bool UniLocalNotification::HasPendingIntent(Kind kind) {
    return Impl().HasPendingIntent(kind);
}

void UniLocalNotification::Register(Kind kind, int delayTime, int digGridId, int digLeaderHeroId) {
    ILocalNotification& n = Impl();
    // Withdraws an earlier booking of this kind, so a repeat call replaces it rather than adding a
    // second one.
    n.Cancel(kind);
    n.Register(kind, delayTime, digGridId, digLeaderHeroId);
    eng::Log::Info(std::string("### LocalNotification.Register : kind = ") +
                   LocalNotificationUtility::KindName(kind) + " delayTime = " +
                   std::to_string(delayTime) + " digGridId = " + std::to_string(digGridId) +
                   " digLeaderHeroId = " + std::to_string(digLeaderHeroId));
}

void UniLocalNotification::Cancel(Kind kind) {
    Impl().Cancel(kind);
    eng::Log::Info(std::string("### LocalNotification.Cancel kind = ") +
                   LocalNotificationUtility::KindName(kind));
}

void UniLocalNotification::CancelAll() {
    Impl().CancelAll();
    eng::Log::Info("### LocalNotification.CancelAll");
}

}  // namespace Qel
