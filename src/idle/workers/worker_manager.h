#pragma once

#include "foundation/core/singleton.h"

namespace game {

class CharacterItem;

/// Makes characters from their items, under the root of its own tree.
class CharacterSpawner : public KelvoStudio::Singleton<CharacterSpawner> {
public:
    /// Empty for an item without a template.
    engine::Ref<engine::SceneObject> CreateCharacter(const CharacterItem& item, const engine::Transform& spawnPoint);
};

/// Brings a room's hired workers back when it loads, and adds one for each new hire.
class WorkerManager : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Transform> spawnPoint;

    /// Anything but a CharacterItem is ignored.
    void OnCharacterBuy(engine::Ref<engine::Object> bought);

private:
    void OnStart() override;
};

}  // namespace game
