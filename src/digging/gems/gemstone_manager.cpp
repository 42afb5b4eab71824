/*
 * Gives access to the remote gem table and the authored gem set, and reports gem events. Both
 * components here destroy their own object at the start if the collection is off.
 */
#include "digging/gems/gemstone_manager.h"

#include "digging/blocks/block.h"
#include "engine/physics/collider.h"
#include "engine/world/scene_object.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/settings/game_settings.h"

namespace game {

const GemstoneCollection& GemstoneManager::Data() { return RemoteManager::Config().gemstoneCollection; }
const GemDataContainer& GemstoneManager::Gems() { return GameSettings::Current()->customSettings.gemDataContainer; }

void GemstoneManager::TrySendEvent(const std::string& eventId, const std::string& action) {
    // The action is part of the key, so "ruby" gives "collection_ruby_show" and
    // "collection_ruby_complete", and sending one does not use up the other.
    UniqueEventManager::Instance()->TrySendUniqueEvent("collection_" + eventId + "_" + action, EventId::Block(),
                                                       eventId, "collection", "other", action, true);
}

void GemstoneManager::OnStart() {
    if (!Data().Enabled()) engine::Destroy(GetObject());
}

void GemstoneShowHandler::OnStart() {
    if (!GemstoneManager::Data().Enabled()) engine::Destroy(GetObject());
}

void GemstoneShowHandler::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<Block> block = other.GetComponent<Block>();
    // Other colliders enter the trigger too, and a block without a gem gives null, so both are
    // passed over.
    const GemSpawner* slot = block ? block->HasGem() : nullptr;
    if (slot && !slot->EventId().empty()) GemstoneManager::TrySendEvent(slot->EventId(), "show");
}

}  // namespace game
