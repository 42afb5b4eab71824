/*
 * Loads gym.json on first use, checks it against the gym's plan, and makes the machines' building
 * items from it. The item functions read their ids and prices through the same checked object, so
 * a bad file stops them too.
 */
#include "content/scenes/gym/tuning.h"

#include <stdexcept>

#include "content/scenes/gym/gym.h"
#include "content/scenes/gym/gym_plan.h"
#include "content/templates/buildings.h"
#include "engine/data/asset_file.h"
#include "idle/economy/building_item.h"

namespace content {

// If a check throws, the static stays unset and the next call reads the file again.
const GymTuning& GymTuningFile() {
    static const GymTuning tuning = [] {
        auto file = engine::ReadAssetFile<GymTuning>("gym.json");
        if (std::ssize(file.machines) != gym_plan::kMachineCount)
            throw std::runtime_error("gym.json: the gym has six machines");
        for (const GymTuning::Machine& machine : file.machines) {
            if (machine.workSeconds <= 0) throw std::runtime_error("gym.json: a workout takes some time");
        }
        // A queue of 1 is refused and 2 passes; the limits in these messages are written out by
        // hand, so they must follow kMachineCount and kQueueSlots.
        if (file.queue < 2 || file.queue > gym_plan::kQueueSlots)
            throw std::runtime_error("gym.json: the queue has 2 to 7 places");
        if (file.traineeSeconds <= 0 || file.startTrainees < 0)
            throw std::runtime_error("gym.json: trainees need a time to come");
        if (file.dumbbells < 1 || file.gloves < 1 || file.water < 1)
            throw std::runtime_error("gym.json: every machine asks for something");
        return file;
    }();
    return tuning;
}

// The index follows the file's order of sale, from 0; at() throws for one past the last machine.
game::BuildingItem& GymMachineItem(size_t index) {
    const GymTuning::Machine& machine = GymTuningFile().machines.at(index);
    return MachineItem(machine.id, machine.price);
}

std::vector<engine::Ref<game::BuildingItem>> GymItems() {
    std::vector<engine::Ref<game::BuildingItem>> items;
    for (size_t i = 0; i < gym_plan::kMachineCount; ++i) items.emplace_back(GymMachineItem(i));
    return items;
}

}  // namespace content
