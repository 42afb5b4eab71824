/*
 * Reads a prison's tunnel from its JSON asset and finds block kinds in it by id. Each Fields
 * method binds members to the keys used in the file, so renaming a key here means changing the
 * assets too.
 */
#include "content/scenes/dig/tunnel_layout.h"

#include <stdexcept>

#include "engine/data/asset_file.h"

namespace content {

void BlockKind::Fields(engine::FieldList& f) {
    f("pattern", pattern);
    f("color", color);
    f("accent", accent);
    f("hardness", hardness);
    f("sound", sound);
    f("progressive", progressive);
}

void TunnelArea::Fields(engine::FieldList& f) {
    f("health", health);
    f("stages", stages);
    f("gold", gold);
    f("keys", keys);
    f("cage", cage);
    f("diamondValue", diamondValue);
}

void TunnelLayout::Fields(engine::FieldList& f) {
    f("kinds", kinds);
    f("areas", areas);
}

const BlockKind& TunnelLayout::Kind(const std::string& id) const {
    if (const BlockKind* kind = kinds.Find(id)) return *kind;
    throw std::out_of_range("There is no kind of block \"" + id + "\"; add it to " + name + "_tunnel.json");
}

TunnelLayout LoadTunnelLayout(std::string_view level) {
    auto layout = engine::ReadAssetFile<TunnelLayout>("levels/" + std::string(level) + "_tunnel.json");
    // The name is not among the fields, so it is set after reading; Kind needs it for its message.
    layout.name = level;
    return layout;
}

}  // namespace content
