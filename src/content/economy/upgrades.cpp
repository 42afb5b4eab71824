/*
 * Turns the upgrade file into upgrade assets and hooks them up to scene objects. The file is read
 * through a catalogue asset, which checks each entry and files it by upgrade id; lookups, lists
 * and components all draw on that catalogue. Ids pass through shared holders, so that prices,
 * upgrades and stats that name the same id point to the same object.
 */
#include "content/economy/upgrades.h"

#include <fmt/format.h>

#include <stdexcept>

#include "content/economy/currencies.h"
#include "engine/data/asset_file.h"
#include "idle/economy/character_persist_data_helper.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_listener.h"

namespace content {

// The id is its own asset key, so asking again finds the first holder instead of making a second.
game::IdHolder& Id(std::string_view id) {
    return engine::Assets::Define<game::IdHolder>(id, [id](game::IdHolder& holder) { holder.id = id; });
}

namespace upgrades {
namespace {

constexpr char kFile[] = "upgrades.json";

/// An upgrade as the file writes it. `values` begins with level 0, so each list of prices is one shorter; a price of 0
/// leaves its currency out of that step.
struct Ladder {
    std::string title;
    std::string description;
    std::string icon;
    std::vector<float> values;
    engine::OrderedMap<std::string, std::vector<float>> prices;

    // These strings are the keys in the file; to rename one, change the file as well.
    void Fields(engine::FieldList& f) {
        f("title", title);
        f("description", description);
        f("icon", icon);
        f("values", values);
        f("prices", prices);
    }
};

/// By main id, then by upgrade id.
using Ladders = engine::OrderedMap<std::string, engine::OrderedMap<std::string, Ladder>>;

// Splits the values into a start and steps: 1, 2, 4 gives a value of 1 and two steps, to 2 and to
// 4. Prices then line up with the steps by position.
game::UpgradeContainer ToContainer(const std::string& id, const Ladder& ladder) {
    // Must come first: front() needs an element, and size() - 1 is unsigned and would wrap round
    // to a huge count.
    if (ladder.values.empty()) throw std::invalid_argument(fmt::format("{}: {} has no values.", kFile, id));
    game::UpgradeContainer container;
    container.value = ladder.values.front();
    container.exchanges.resize(ladder.values.size() - 1);
    for (int step = 0; step < container.StepCount(); ++step) container.exchanges[step].value = ladder.values[step + 1];

    for (const auto& [currency, amounts] : ladder.prices) {
        // Checked before the loop below, which indexes the prices by step.
        if (std::ssize(amounts) != container.StepCount()) {
            throw std::invalid_argument(fmt::format("{}: {} needs one price less than it has values.", kFile, id));
        }
        game::IdHolder& type = Id(currencies::Get(currency).id);
        for (int step = 0; step < container.StepCount(); ++step) {
            // With prices 0 and 50, the first step asks nothing in this currency and the second
            // asks 50. A negative price is left out in the same way.
            if (amounts[step] > 0) container.exchanges[step].costs.values.emplace_back(type, amounts[step]);
        }
    }
    return container;
}

// Flattens the file's two levels into one, so an upgrade can be found without its main id.
struct Catalogue : engine::Asset {
    engine::OrderedMap<std::string, engine::Ref<Upgrade>> byId;
};

const Catalogue& LoadCatalogue() {
    return engine::Assets::Define<Catalogue>("Upgrades", [](Catalogue& catalogue) {
        for (const auto& [mainId, group] : engine::ReadAssetFile<Ladders>(kFile)) {
            for (const auto& [id, ladder] : group) {
                auto& upgrade = engine::Assets::Create<Upgrade>(id);
                upgrade.baseIdContainer = {Id(mainId), Id(id)};
                upgrade.upgradeContainer = ToContainer(id, ladder);
                upgrade.title = ladder.title;
                upgrade.description = ladder.description;
                upgrade.icon = ladder.icon;
                // The file groups by main id, so one upgrade id can appear under two of them. A
                // flat map can keep only one, hence the error.
                if (!catalogue.byId.TryAdd(id, upgrade)) {
                    throw std::invalid_argument(fmt::format("{}: {} is there twice.", kFile, id));
                }
            }
        }
    });
}

}  // namespace

Upgrade& Get(std::string_view id) {
    // Find gives a pointer to a Ref, so the first star reaches the Ref and the second the upgrade.
    if (const auto* upgrade = LoadCatalogue().byId.Find(id)) return **upgrade;
    throw std::invalid_argument(fmt::format("There is no upgrade \"{}\"; add it to assets/{}.", id, kFile));
}

std::vector<engine::Ref<game::UpgradeData>> All() {
    std::vector<engine::Ref<game::UpgradeData>> all;
    for (const auto& [id, upgrade] : LoadCatalogue().byId) all.emplace_back(upgrade);
    return all;
}

game::UpgradeListener& AddListener(engine::SceneObject& object, std::string_view id) {
    auto& listener = object.AddComponent<game::UpgradeListener>();
    // A listener carries only the upgrade's ids, while a controller is given the upgrade itself.
    listener.baseIdContainer = Get(id).baseIdContainer;
    return listener;
}

game::UpgradeController& AddController(engine::SceneObject& object, std::string_view id) {
    auto& controller = object.AddComponent<game::UpgradeController>();
    controller.upgradeData = Get(id);
    return controller;
}

// Adds the listeners first, then a helper that finds each stat among them by its id.
game::CharacterPersistDataHelper& AddStats(engine::SceneObject& character, std::string_view mainId) {
    auto& container = character.AddComponent<game::UpgradeListenerContainer>();
    for (const auto& [id, upgrade] : LoadCatalogue().byId) {
        // Matches on the main id stored in the upgrade, not on the start of its name. An empty
        // main id matches no character's upgrades, so the container stays empty.
        if (upgrade->baseIdContainer.MainID() != mainId) continue;
        container.upgradeListeners.emplace_back(AddListener(character, id));
    }

    // Builds ids such as "player_speed". It uses Id and not Get, so a stat that the file leaves
    // out still gets a holder and does not throw.
    const auto stat = [mainId](std::string_view name) { return &Id(fmt::format("{}_{}", mainId, name)); };
    auto& helper = character.AddComponent<game::CharacterPersistDataHelper>();
    helper.upgradeListenerContainer = container;
    // The endings must agree with the upgrade ids in the file. Some differ from the field names:
    // collectCapacityBack reads "back_capacity" and mineCountdown reads "countdown".
    helper.collectCapacity = stat("capacity");
    helper.collectCapacityBack = stat("back_capacity");
    helper.movementSpeed = stat("speed");
    helper.stackDuration = stat("stack_duration");
    helper.mineSpeed = stat("mine_speed");
    helper.mineCountdown = stat("countdown");
    helper.stamina = stat("stamina");
    helper.power = stat("power");
    helper.income = stat("income");
    helper.cleanRadius = stat("clean_radius");
    return helper;
}

}  // namespace upgrades
}  // namespace content
