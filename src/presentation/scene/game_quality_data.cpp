/*
 * Names the keys under which the graphics presets and the low-memory rule are read; the handler of
 * quality settings then uses the values.
 */
#include "presentation/scene/game_quality_data.h"

#include "engine/data/json.h"

namespace game {

void CustomQualitySettings::Fields(engine::FieldList& f) {
    f("qualityLevel", qualityLevel);
    f("shadows", shadows);
    // The key is spelled out because it differs from the field's name.
    f("anisoFiltering", anisoFiltering, {.key = "anisotropic_filtering"});
    f("lodBias", lodBias);
    f("vSyncCount", vSyncCount);
}

void GameQualityData::Fields(engine::FieldList& f) {
    f("applyLowSettingsIfRamAtOrBelow", applyLowSettingsIfRamAtOrBelow);
    f("ramGb", ramGb);
    f("useCustomLowSettings", useCustomLowSettings);
    // The one field here that accepts null, so its reader must check for a value before using it.
    f("lowSettings", lowSettings, {.readsNull = true});
}

}  // namespace game
