#pragma once

#include "digging/gems/gem_data.h"
#include "digging/gems/gemstone_data.h"
#include "engine/world/component.h"

namespace game {

/// The root of a level's gem things: it takes them with it when the collection is switched off.
class GemstoneManager : public engine::Component {
public:
    static const GemstoneCollection& Data();
    static const GemDataContainer& Gems();
    /// Reports a gem's "show" or "complete", each once ever.
    static void TrySendEvent(const std::string& eventId, const std::string& action);

private:
    void OnStart() override;
};

/// A trigger about the player that reports the gems that come into sight.
class GemstoneShowHandler : public engine::Component {
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
