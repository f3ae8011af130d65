// The facade over the device's local-notification scheduler: one implementation of
// ILocalNotification, each scheduling or cancelling call written to the engine log. On a
// device with a scheduler the platform one is used; without, a stand-in that shows nothing.
#pragma once

#include <memory>

#include "core/notifications/LocalNotificationUtility.h"

namespace platform {
class LocalNotifications;
}

namespace Qel {

class ILocalNotification {
public:
    using Kind = LocalNotificationUtility::Kind;
    virtual ~ILocalNotification() = default;
    virtual void Initialize() = 0;
    virtual bool IsNotificationPermitted() = 0;
    virtual void OpenAppSetting() = 0;
    virtual bool HasPendingIntent(Kind kind) = 0;
    // delayTime in whole seconds from now.
    virtual void Register(Kind kind, int delayTime, int digGridId, int digLeaderHeroId) = 0;
    virtual void Cancel(Kind kind) = 0;
    virtual void CancelAll() = 0;
};

// Over the platform scheduler: the kind's value is the request code, the texts are looked
// up when the notification is booked.
class PlatformLocalNotification final : public ILocalNotification {
public:
    explicit PlatformLocalNotification(std::shared_ptr<platform::LocalNotifications> scheduler)
        : scheduler_(std::move(scheduler)) {}
    void Initialize() override {}
    bool IsNotificationPermitted() override { return true; }
    void OpenAppSetting() override {}
    bool HasPendingIntent(Kind kind) override;
    void Register(Kind kind, int delayTime, int digGridId, int digLeaderHeroId) override;
    void Cancel(Kind kind) override;
    void CancelAll() override;

private:
    std::shared_ptr<platform::LocalNotifications> scheduler_;
};

// Where no scheduler exists: permitted, nothing pending, nothing done.
class EditorLocalNotification final : public ILocalNotification {
public:
    void Initialize() override {}
    bool IsNotificationPermitted() override { return true; }
    void OpenAppSetting() override {}
    bool HasPendingIntent(Kind) override { return false; }
    void Register(Kind, int, int, int) override {}
    void Cancel(Kind) override {}
    void CancelAll() override {}
};

class UniLocalNotification {
public:
    using Kind = LocalNotificationUtility::Kind;
    UniLocalNotification() = delete;

    // The device's scheduler, set at start-up before Initialize; null: none.
    static void SetScheduler(std::shared_ptr<platform::LocalNotifications> scheduler);

    static void Initialize();
    static bool IsLocalNotificationPermitted();
    static void OpenAppSetting();
    static bool HasPendingIntent(Kind kind);
    static void Register(Kind kind, int delayTime, int digGridId, int digLeaderHeroId);
    static void Cancel(Kind kind);
    static void CancelAll();
};

}  // namespace Qel
