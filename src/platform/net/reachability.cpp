#include "platform/net/reachability.h"

#include "engine/storage/settings_file.h"

namespace platform {
namespace {

const engine::Setting<NetworkStatus> kNetwork("network", NetworkStatus::LocalNetwork);

}  // namespace

Reachability& Reachability::Local() { return LocalReachability::Instance(); }

LocalReachability::LocalReachability() : status(kNetwork.Get()) {}

LocalReachability& LocalReachability::Instance() {
    static LocalReachability instance;
    return instance;
}

}  // namespace platform
