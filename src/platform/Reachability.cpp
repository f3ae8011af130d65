/*
 * Tells whether the machine has a network by scanning its interfaces, and holds the process-wide
 * object that answers, falling back to the desktop scan while nothing is installed.
 */
#include "platform/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace platform {

NetworkReachability DesktopReachability::Current() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool up = false;
    // Stops at the first interface that has an address and is both up and running; `list` keeps
    // the head, so freeifaddrs releases the whole chain.
    for (ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next)
        up = a->ifa_addr != nullptr && (a->ifa_flags & IFF_UP) != 0 &&
             (a->ifa_flags & IFF_RUNNING) != 0;
    freeifaddrs(list);
    return up ? NetworkReachability::ViaLocalArea : NetworkReachability::NotReachable;
}

namespace {
std::shared_ptr<const Reachability>& Installed() {
    static std::shared_ptr<const Reachability> installed;
    return installed;
}
}  // namespace

// The reference does not keep an installed object alive: a later InstallReachability may release
// it, so ask again instead of storing it.
const Reachability& ProcessReachability() {
    static const DesktopReachability desktop;
    const auto& installed = Installed();
    return installed ? *installed : desktop;
}

void InstallReachability(std::shared_ptr<const Reachability> reachability) {
    Installed() = std::move(reachability);
}

}  // namespace platform
