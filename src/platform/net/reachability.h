#pragma once

#include "platform/core/service.h"

namespace platform {

enum class NetworkStatus { NotReachable, CarrierNetwork, LocalNetwork };

/// Tells how the device is connected, without making a request.
class Reachability : public Service<Reachability> {
public:
    static Reachability& Local();

    virtual NetworkStatus Status() const = 0;
};

/// Answers with the setting "network", which is a local network unless changed.
class LocalReachability : public Reachability {
public:
    static LocalReachability& Instance();

    NetworkStatus Status() const override { return status; }

    NetworkStatus status;

private:
    LocalReachability();
};

}  // namespace platform
