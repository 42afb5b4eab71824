#pragma once

#include "services_sdk/adapters/adapter.h"
#include "services_sdk/data/contracts.h"
#include "services_sdk/data/game_server_config.h"

namespace OrbiskSDK {

/// A client of the publisher's game server. The game installs none.
class IGameServerAdapter : public virtual IAdapter, public IStarter<GameServerConfig> {};

}  // namespace OrbiskSDK
