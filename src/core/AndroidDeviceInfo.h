// What the client knows of the device it runs on: its model and system version (for the
// analytics hardware profile) and its storage folders. One persistent instance; a copy
// brought by a reloaded scene destroys itself. Nothing identifying is kept on shared
// external storage.
#pragma once

#include "core/SingletonComponent.h"
#include "platform/DeviceInfo.h"

namespace Qel {

class AndroidDeviceInfo final : public SingletonComponent<AndroidDeviceInfo> {
public:
    // The device's answers; set by the start-up before the component is made (the desktop
    // answer otherwise).
    static void SetDeviceInfo(platform::DeviceInfo info);

    void Awake() override;
    void OnDestroy() override;

    const platform::DeviceInfo& Info() const { return info_; }

private:
    platform::DeviceInfo info_;
};

}  // namespace Qel
