/*
 * Keeps the device answer in a function-local static until the component awakes, then copies it
 * into the instance and hands model and system version to the log manager. An answer set after
 * Awake does not reach info_.
 */
#include "core/AndroidDeviceInfo.h"

#include <optional>
#include <utility>

#include "core/notifications/AppLogManager.h"
#include "engine/Log.h"

namespace Qel {

namespace {
std::optional<platform::DeviceInfo>& Configured() {
    static std::optional<platform::DeviceInfo> info;
    return info;
}
}  // namespace

void AndroidDeviceInfo::SetDeviceInfo(platform::DeviceInfo info) {
    Configured() = std::move(info);
}

void AndroidDeviceInfo::Awake() {
    SingletonComponent::Awake();
    if (IsDuplicate()) return;
    eng::DontDestroyOnLoad(gameObject());
    eng::Log::Info(">Android Plugin Init.");
    info_ = Configured() ? *Configured() : platform::DeviceInfo::Desktop();
    AppLogManager::SetHardware(info_.model, info_.osVersion);
}

void AndroidDeviceInfo::OnDestroy() {
    // Compared before the base class's OnDestroy runs, so a duplicate going away logs no warning.
    const bool wasInstance = Instance() == this;
    SingletonComponent::OnDestroy();
    if (wasInstance) eng::Log::Warning(">AndroidDeviceInfo is destroy");
}

}  // namespace Qel
