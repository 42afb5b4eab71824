#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/scene_object.h"
#include "idle/upgrades/upgrade_data.h"

namespace game {
class CharacterPersistDataHelper;
class UpgradeController;
class UpgradeListener;
}  // namespace game

namespace content {

/// The one holder of an id. Prices compare holders by identity, so never make another.
game::IdHolder& Id(std::string_view id);

/// The upgrades of assets/upgrades.json, by their upgrade id, which no two share.
namespace upgrades {

// The main ids of characters. A stat's upgrade id is the main id and the stat, as in "player_power".
inline constexpr char kPlayer[] = "player";
inline constexpr char kWorker[] = "worker";
inline constexpr char kCustomer[] = "customer";

/// An upgrade, with what its row shows.
struct Upgrade : game::UpgradeData {
    std::string title;
    std::string description;
    std::string icon;
};

/// Throws for an id that is not in the file.
Upgrade& Get(std::string_view id);
std::vector<engine::Ref<game::UpgradeData>> All();

game::UpgradeListener& AddListener(engine::SceneObject& object, std::string_view id);
game::UpgradeController& AddController(engine::SceneObject& object, std::string_view id);
/// Gives a character a listener for each upgrade of a main id. With no main id, all its stats are 0.
game::CharacterPersistDataHelper& AddStats(engine::SceneObject& character, std::string_view mainId = {});

}  // namespace upgrades
}  // namespace content
