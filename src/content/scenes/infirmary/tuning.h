#pragma once

#include <string>
#include <vector>

#include "engine/data/json.h"

namespace game {
class BuildingItem;
}

namespace content {

/// The infirmary's prices and pace, from assets/infirmary.json. What the live game tunes is in the remote section
/// infirmary_level_data.
struct InfirmaryTuning {
    struct Bed {
        std::string id;
        /// Of 1 for the bed that a new player has.
        int price = 0;

        void Fields(engine::FieldList& f) {
            f("id", id);
            f("price", price);
        }
    };

    /// In the order in which they are sold; the first is there from the start.
    std::vector<Bed> beds;
    /// Patients who wait on the chairs at most, and how often another comes.
    int chairs = 6;
    float patientSeconds = 6;
    /// Of the patients who are there when the player comes in.
    int startPatients = 2;
    /// A VIP is shown in after this many patients of a visit, and again after as many more.
    int patientsBeforeVip = 3;
    /// A VIP pays this many times a patient's fee.
    int vipMultiplier = 3;

    void Fields(engine::FieldList& f) {
        f("beds", beds);
        f("chairs", chairs);
        f("patientSeconds", patientSeconds);
        f("startPatients", startPatients);
        f("patientsBeforeVip", patientsBeforeVip);
        f("vipMultiplier", vipMultiplier);
    }
};

/// Read once. It throws for a bad file, and for one whose beds or waiting room the ward has no place for.
const InfirmaryTuning& InfirmaryTuningFile();

game::BuildingItem& BedItem(size_t index);

}  // namespace content
