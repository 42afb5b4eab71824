#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/template.h"
#include "idle/storages/input_storage.h"
#include "idle/storages/output_storage.h"

namespace game {
class CurrencySpawner;
class CurrencyStorage;
}  // namespace game

// Piles, and the spots where people use them. Each function furnishes an object that is still being built. Its origin
// is where one stands, facing +Z towards the pile.
//
//     auto& basket = AddInputStorage(room.AddChild("Basket", {2, 0, 4}), {.currencies = {"dirty_clothes"}, .capacity =
//     8});
namespace content {

struct StorageSpec {
    /// The first gives the icon and the size of the pile.
    std::vector<std::string_view> currencies;
    int capacity = 0;
    std::string id = {};
    /// Where the lowest item lies. A height of 0 is the floor.
    engine::Vector3 pileAt{0, 0.16f, 1.35f};
    /// A pallet under a low pile, or a solid table under a high one. Leave it out for a pile on a machine.
    bool hasStand = true;
    bool hasLabel = true;
    /// More than one tower suits only piles that are taken from the top.
    glm::ivec2 towers{1, 1};
    engine::Vector2 zoneSize{1.5f, 1.5f};
};

/// Where people use a storage: a trigger of `size` on the floor around its origin, two high, on a child "Zone".
/// Answers the child, for the points around it where workers stand.
engine::SceneObject& AddStorageZone(game::Storage& storage, engine::Vector2 size);

void FurnishInput(game::InputStorage& storage, const StorageSpec& spec);
void FurnishOutput(game::OutputStorage& storage, const StorageSpec& spec);

template <class Kind = game::InputStorage>
Kind& AddInputStorage(engine::SceneObject& object, const StorageSpec& spec) {
    Kind& storage = object.AddComponent<Kind>();
    FurnishInput(storage, spec);
    return storage;
}

template <class Kind = game::OutputStorage>
Kind& AddOutputStorage(engine::SceneObject& object, const StorageSpec& spec) {
    Kind& storage = object.AddComponent<Kind>();
    FurnishOutput(storage, spec);
    return storage;
}

/// Never runs out of its first currency.
game::InfiniteSource& AddInfiniteSource(engine::SceneObject& object, const StorageSpec& spec);

/// A solid bin, 1.2 ahead of the origin.
game::TrashStorage& AddTrashBin(engine::SceneObject& object, std::vector<std::string_view> currencies);

/// Where a work room's earnings pile up around the origin, saved under the id unless it is empty. The pile stops
/// growing at a height, and keeps counting what lands on it after that.
game::CurrencySpawner& AddMoneyPile(engine::SceneObject& object, std::string id);
/// The same without a mat, for money that may land anywhere.
game::CurrencySpawner& AddLooseMoneyPile(engine::SceneObject& object, std::string id);

/// A pile around the origin that a stack collects, and that flies to the money bar. It needs the main interface.
game::CurrencyStorage& AddCurrencyStorage(engine::SceneObject& object);

enum class FloorArrow { None, In, Out };

/// A mat with white corners under a zone of `size`, and an arrow that shows which way the items go: `In` points away
/// from the camera. It lies on a child "Marker".
void AddFloorMarker(engine::SceneObject& object, engine::Vector2 size, engine::Color color, FloorArrow arrow);

/// One piece of a currency lying in the world, for item handlers that list the currency's id.
engine::Template& WorldItemTemplate(std::string_view currency);

}  // namespace content
