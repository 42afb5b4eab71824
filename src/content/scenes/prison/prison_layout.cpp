/*
 * Turns a level's JSON file into the colours, climate and yard zones of one prison, through a
 * single list that ties each field to its name.
 */
#include "content/scenes/prison/prison_layout.h"

#include "engine/data/asset_file.h"

namespace content {

// The names must match the file's keys.
void PrisonLayout::Fields(engine::FieldList& f) {
    f("climate", climate);
    f("yardZones", yardZones);
    f("wall", wall);
    f("trim", trim);
    f("roof", roof);
    f("bars", bars);
    f("cellFloor", cellFloor);
    f("corridor", corridor);
    f("yard", yard);
    f("court", court);
    f("land", land);
    f("foliage", foliage);
    f("rock", rock);
    f("crystal", crystal);
    f("strata", strata);
}

PrisonLayout LoadPrisonLayout(std::string_view level) {
    return engine::ReadAssetFile<PrisonLayout>("levels/" + std::string(level) + "_layout.json");
}

}  // namespace content
