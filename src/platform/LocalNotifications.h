// Local notifications: a titled text shown at a UTC time, one per kind (scheduling a kind
// again replaces it). The desktop form keeps the schedule as JSON in the data folder
// ("notifications.json") and logs each change, since a desktop has nothing to show them with.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace platform {

struct ScheduledNotification {
    int kind = 0;
    int64_t fireAtUtcMillis = 0;
    std::string title;
    std::string text;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    virtual Status Schedule(const ScheduledNotification& notification) = 0;
    virtual void Cancel(int kind) = 0;
    virtual void CancelAll() = 0;
    // In the order of their times.
    virtual std::vector<ScheduledNotification> Pending() const = 0;
};

class DesktopLocalNotifications final : public LocalNotifications {
public:
    // Reads what an earlier run left; a damaged file starts an empty schedule.
    explicit DesktopLocalNotifications(const std::filesystem::path& dataFolder);
    Status Schedule(const ScheduledNotification& notification) override;
    void Cancel(int kind) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Pending() const override;

private:
    void Save();
    std::filesystem::path file_;
    std::vector<ScheduledNotification> pending_;
};

}  // namespace platform
