#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/data/json.h"

namespace game {
class BuildingItem;
}

namespace content {

/// The canteen's prices and pace, from assets/canteen.json.
struct CanteenTuning {
    struct Level {
        int price = 0;
        /// Portions that the station's storage holds from this level on.
        int capacity = 0;

        void Fields(engine::FieldList& f) {
            f("price", price);
            f("capacity", capacity);
        }
    };
    struct Station {
        std::string id;
        /// Of 1 for a station that a new player has.
        int price = 0;
        /// Seconds that each portion takes.
        float cookSeconds = 1;
        int capacity = 0;
        std::vector<Level> levels;

        void Fields(engine::FieldList& f) {
            f("id", id);
            f("price", price);
            f("cookSeconds", cookSeconds);
            f("capacity", capacity);
            f("levels", levels);
        }
    };
    struct Desk {
        std::string id;
        int price = 0;

        void Fields(engine::FieldList& f) {
            f("id", id);
            f("price", price);
        }
    };

    /// Soup, hot dog, apple and sandwich: the order of the line.
    std::vector<Station> stations;
    /// The first is there from the start.
    std::vector<Desk> desks;
    float eatSeconds = 6;
    float shortestWait = 3;
    float longestWait = 6;
    /// Diners who queue at most.
    int lineLength = 6;
    int counterCapacity = 6;

    void Fields(engine::FieldList& f) {
        f("stations", stations);
        f("desks", desks);
        f("eatSeconds", eatSeconds);
        f("shortestWait", shortestWait);
        f("longestWait", longestWait);
        f("lineLength", lineLength);
        f("counterCapacity", counterCapacity);
    }
};

/// Read once. It throws for a bad file, and for one without four stations or any desk.
const CanteenTuning& CanteenTuningFile();

/// The definitions of everything that the canteen sells.
std::vector<engine::Ref<game::BuildingItem>> CanteenItems();
game::BuildingItem& StationItem(size_t index);
game::BuildingItem& DeskItem(size_t index);

}  // namespace content
