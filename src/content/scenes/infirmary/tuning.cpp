/*
 * Reads infirmary.json, refuses values that the room cannot be built with, and turns its beds into
 * the items for sale. The bounds come from infirmary_plan, so the other stages can count on the
 * chairs and beds fitting the ward.
 */
#include "content/scenes/infirmary/tuning.h"

#include <stdexcept>

#include "content/scenes/infirmary/infirmary.h"
#include "content/scenes/infirmary/infirmary_plan.h"
#include "content/templates/buildings.h"
#include "engine/data/asset_file.h"
#include "idle/economy/building_item.h"

namespace content {

const InfirmaryTuning& InfirmaryTuningFile() {
    // Set up on the first call and kept, so the returned reference stays good. If the lambda
    // throws, nothing is kept and the next call reads the file again.
    static const InfirmaryTuning tuning = [] {
        auto file = engine::ReadAssetFile<InfirmaryTuning>("infirmary.json");
        if (std::ssize(file.beds) != infirmary_plan::kBedCount)
            throw std::runtime_error("infirmary.json: the ward has four beds");
        if (file.chairs < 2 || file.chairs > infirmary_plan::kChairCount)
            throw std::runtime_error("infirmary.json: the waiting room has 2 to 6 chairs");
        // patientsBeforeVip is not checked, as ShowInVips takes anything below 1 to mean none.
        if (file.patientSeconds <= 0 || file.startPatients < 0 || file.vipMultiplier < 1)
            throw std::runtime_error(
                "infirmary.json: patients need a time to come, and VIPs a multiplier of 1 or more");
        return file;
    }();
    return tuning;
}

game::BuildingItem& BedItem(size_t index) {
    const InfirmaryTuning::Bed& bed = InfirmaryTuningFile().beds.at(index);
    return MachineItem(bed.id, bed.price);
}

std::vector<engine::Ref<game::BuildingItem>> InfirmaryItems() {
    std::vector<engine::Ref<game::BuildingItem>> items;
    for (size_t i = 0; i < infirmary_plan::kBedCount; ++i) items.emplace_back(BedItem(i));
    return items;
}

}  // namespace content
