#pragma once

#include "foundation/analytics/custom_event_handler.h"
#include "foundation/core/singleton.h"

namespace game {

/// Lets any feature send one-time analytics events.
class UniqueEventManager : public KelvoStudio::Singleton<UniqueEventManager> {
public:
    // Authored.
    engine::Ref<CustomEventHandler> customEventHandler;

    /// Takes either argument list of CustomEventHandler::TrySendUniqueEvent.
    template <class... Parts>
    void TrySendUniqueEvent(const std::string& id, const Parts&... parts) {
        customEventHandler->TrySendUniqueEvent(id, parts...);
    }

private:
    void RegisterInstance() override {
        Singleton::RegisterInstance();
        customEventHandler->LoadData();
    }
};

}  // namespace game
