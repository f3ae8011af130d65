// Network reachability as the game asks for it before a request. On a desktop the local game
// server on loopback counts as a network, so any interface that is up (loopback included)
// answers ViaLocalArea; with none up it is NotReachable.
#pragma once

#include <memory>

namespace platform {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual NetworkReachability Current() const = 0;
};

class DesktopReachability final : public Reachability {
public:
    NetworkReachability Current() const override;
};

class FixedReachability final : public Reachability {
public:
    explicit FixedReachability(NetworkReachability value) : value(value) {}
    NetworkReachability Current() const override { return value; }
    NetworkReachability value;
};

// The one reachability of the process, read by every screen that asks: the desktop's until
// the client services or a test install another (nullptr restores the desktop's).
const Reachability& ProcessReachability();
void InstallReachability(std::shared_ptr<const Reachability> reachability);

}  // namespace platform
