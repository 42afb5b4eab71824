/*
 * Ties a gem to its world object, its discovery record and its analytics event. The record and the
 * remote collection are looked up on each call, and discovering a gem only raises an event that
 * others act on.
 */
#include "digging/gems/gem_data.h"

#include "digging/gems/gem_discovery_handler.h"
#include "digging/gems/gemstone_manager.h"
#include "engine/data/json.h"
#include "engine/world/scene_object.h"
#include "engine/world/template.h"
#include "foundation/extensions/list_extensions.h"
#include "foundation/markers/world_to_ui_object.h"

namespace game {

// The event id comes from the remote collection, so a gem that no pair there names reports
// nothing.
void GemData::TrySendEvent() const {
    if (const std::string* eventId = GemstoneManager::Data().GetEventId(id)) {
        GemstoneManager::TrySendEvent(*eventId, "complete");
    }
}

bool GemData::IsDiscovered() const { return GemDiscoveryHandler::IsGemDiscovered(*this); }

WorldToUIObject& GemData::CreateItemAt(engine::Transform& target) const {
    WorldToUIObject& item = GemstoneManager::Gems().CreateItem(target);
    item.SetMesh(mesh);
    item.SetMesh2(highlightMesh);
    return item;
}

WorldToUIObject& GemDataContainer::CreateItem(engine::Transform& target) const {
    return *itemTemplate->Instantiate(target.Position(), engine::kIdentity, &target).GetComponent<WorldToUIObject>();
}

// Raises the discovery again for gems found long ago; GemDiscoveryHandler drops the repeats. Ids
// that match no gem are passed over.
void GemDataContainer::UnlockGems(const std::vector<BlockGemPair>& pairs) const {
    for (const BlockGemPair& pair : pairs) {
        for (const engine::Ref<GemData>& gem : gems) {
            if (gem->id == pair.gemId) gem->Discover();
        }
    }
}

engine::Ref<GemData> GemDataContainer::GetGemReference(std::string_view gemId) const {
    for (const engine::Ref<GemData>& gem : gems) {
        if (gem->id == gemId) return gem;
    }
    return {};
}

std::string GemDataContainer::RandomGemId() const { return KelvoStudio::ListExtensions::RandomElement(gems)->id; }

void GemstoneHighlightData::Fields(engine::FieldList& f) {
    f("rotateDelay", rotateDelay);
    f("moveForward", moveForward);
    f("highlightData", highlightData);
    f("completeData", completeData);
}

// Covers the tuning values only: the template, the test switch and the gem list do not pass
// through here.
void GemDataContainer::Fields(engine::FieldList& f) {
    f("highlightData", highlightData);
    f("forward", forward);
}

}  // namespace game
