#include "idle/workers/worker_manager.h"

#include "engine/engine.h"
#include "idle/economy/idle_inventory.h"
#include "idle/economy/idle_persist_data.h"

namespace game {

engine::Ref<engine::SceneObject> CharacterSpawner::CreateCharacter(const CharacterItem& item,
                                                                   const engine::Transform& spawnPoint) {
    if (!item.objectTemplate) return nullptr;

    // Made in place, so that its agent finds the ground there.
    engine::Transform& root = GetTransform().Root();
    return item.objectTemplate->Instantiate(spawnPoint.Position(), root.Rotation() * spawnPoint.LocalRotation(), &root);
}

void WorkerManager::OnStart() {
    for (const auto& [id, record] : IdleInventory::Characters()) {
        // A saved record whose item is no longer in the game has none, and gives nobody.
        for (int i = 0; i < record->buyCount; ++i) OnCharacterBuy(record->IdleItem());
    }
}

void WorkerManager::OnCharacterBuy(engine::Ref<engine::Object> bought) {
    if (const auto item = bought.As<CharacterItem>()) CharacterSpawner::Instance()->CreateCharacter(*item, *spawnPoint);
}

}  // namespace game
