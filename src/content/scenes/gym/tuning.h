#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace game {
class BuildingItem;
}

namespace content {

/// The gym's prices and pace, from assets/gym.json. What the live game tunes is in the remote section
/// gym_level_data: the money per workout, and each machine's workout by its id.
struct GymTuning {
    struct Machine {
        std::string id;
        /// Of 1 for the machine that a new player has.
        int price = 0;
        /// Of a workout, unless the remote section has the machine's id.
        float workSeconds = 6;

        void Fields(engine::FieldList& f) {
            f("id", id);
            f("price", price);
            f("workSeconds", workSeconds);
        }
    };

    /// In the order in which they are sold; the first is there from the start.
    std::vector<Machine> machines;
    /// Trainees who wait in the queue at most, how often another comes, and how many are there at the start.
    int queue = 6;
    float traineeSeconds = 5;
    int startTrainees = 2;
    /// What a workout asks for, on each kind of machine.
    int dumbbells = 2;
    int gloves = 2;
    int water = 1;

    void Fields(engine::FieldList& f) {
        f("machines", machines);
        f("queue", queue);
        f("traineeSeconds", traineeSeconds);
        f("startTrainees", startTrainees);
        f("dumbbells", dumbbells);
        f("gloves", gloves);
        f("water", water);
    }
};

/// Read once. It throws for a bad file, and for one whose machines or queue the gym has no place for.
const GymTuning& GymTuningFile();

game::BuildingItem& GymMachineItem(size_t index);

}  // namespace content
