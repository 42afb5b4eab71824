#include "digging/mining/power_up_data.h"

#include "engine/data/json.h"

namespace game {

const PowerUpData* PowerUpDataCollection::GetPowerUpData(std::string_view id) const {
    for (const PowerUpData& power : powers) {
        // A multiplier of 0 would stop the pickaxe in mid-swing for good, so such an offer does not count.
        if (power.id == id && power.Enabled() && power.multiply > 0) return &power;
    }
    return nullptr;
}

void PowerUpData::Fields(engine::FieldList& f) {
    UniqueBaseRemoteItem::Fields(f);
    f("description", description);
    f("multiply", multiply);
}

void PowerUpDataCollection::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("powers", powers);
}

}  // namespace game
