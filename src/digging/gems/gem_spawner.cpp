/*
 * Puts a gem into a block and sends it to the collection button when the block breaks. LoadGem
 * decides whether this block gets one, Create places it and hooks Release to the block's
 * destruction, and Release starts a flight in two legs. The gem counts as found only when the
 * second leg lands, and _hasGem stays true until then.
 */
#include "digging/gems/gem_spawner.h"

#include <stdexcept>

#include "digging/blocks/block.h"
#include "digging/gems/gem_discovery_handler.h"
#include "digging/gems/gemstone_manager.h"
#include "engine/world/scene_object.h"
#include "foundation/markers/world_to_ui_object.h"
#include "foundation/scenes/scene_loader.h"

namespace game {
namespace {

using engine::Ref;

// Scales the direction that belongs to the grain: X with a distance of 2 gives two units left,
// while Y gives no offset at all.
engine::Vector3 FlyOutOffset(engine::Axis grain, float distance) {
    switch (grain) {
        case engine::Axis::X: return engine::kLeft * distance;
        case engine::Axis::Y: return engine::kZero;
        case engine::Axis::Z: return engine::kForward * distance;
    }
    throw std::out_of_range("axisTypeSub");
}

}  // namespace

void GemSpawner::LoadGem(Block& block) {
    // With the collection off there is no button for a gem to fly to, and nothing to record it.
    const GemstoneCollection& collection = GemstoneManager::Data();
    if (_hasGem || _disabled || !collection.Enabled()) return;

    const BlockGemPair* pair = collection.GetGemId(SceneLoader::CurrentSceneName(), block.id);
    if (!pair) return;
    // Set before the discovery check, so EventId() is filled even when the gem was found earlier
    // and the slot stays empty.
    _eventId = pair->eventId;
    if (GemDiscoveryHandler::IsGemDiscovered(pair->gemId)) return;
    if (const Ref<GemData> gem = GemstoneManager::Gems().GetGemReference(pair->gemId)) Create(block, *gem);
}

void GemSpawner::Create(Block& block, GemData& gem) {
    _gemData = gem;
    _hasGem = true;
    _item = gem.CreateItemAt(block.GetTransform());

    engine::Transform& item = _item->GetTransform();
    // The offset is added to the position the item got from the block, so it shifts the gem from
    // there.
    item.SetPosition(item.Position() + block.basicOffset);
    _item->Show(gem.highlightIndex);
    engine::Vector3 angles = block.basicRotation;
    if (gem.lockRotationZ) angles.z = 0;
    item.SetEulerAngles(angles);

    block.onDestroyed.Add(&block, [this, &block] { Release(block); });
    _offset = FlyOutOffset(block.axisTypeSub, GemstoneManager::Gems().forward);
}

void GemSpawner::Release(Block& block) {
    // A gem that has left its block is on its way already.
    if (!_hasGem || _item->GetTransform().Parent() != Ref<engine::Transform>(block.GetTransform())) return;
    // The broken block is put away long before the flight is over.
    _item->GetTransform().SetParent(nullptr);

    _item->Highlight(_gemData->highlightIndex, {});
    _gemData->InvokeDiscoverStart();

    // Throws if the gem's highlightIndex has no entry, so the list must cover every index in use.
    const GemstoneHighlightData& flight = GemstoneManager::Gems().highlightData.at(_gemData->highlightIndex);
    _item->RotateWithDelay(flight.rotateDelay);
    if (flight.moveForward) _item->MoveForward(_offset);

    // Holds references of its own instead of the spawner, which lives inside the block and may be
    // gone by the time the gem lands. The owner is tested for the same reason before its slot is
    // freed.
    const auto claim = [gem = _gemData, item = _item, owner = Ref<Block>(block)] {
        gem->Discover();
        gem->TrySendEvent();
        engine::Destroy(item->GetObject());
        if (owner) owner->gemSpawner._hasGem = false;
    };
    // The second leg starts from the first one's callback, and the claim from the second's.
    _item->SendToUI("GemHighlightPoint", flight.highlightData,
                    [item = _item, move = flight.completeData, claim] { item->SendToUI("GemButton", move, claim); });
}

void GemSpawner::Remove() {
    // Clearing the flag in the same step makes a second call do nothing.
    if (std::exchange(_hasGem, false)) engine::Destroy(_item->GetObject());
}

}  // namespace game
