/*
 * Answers lookups in the remote table of hidden gems, by scene and block or by gem alone, and
 * names the fields that table is read from.
 */
#include "digging/gems/gemstone_data.h"

#include <algorithm>

#include "engine/data/json.h"
#include "foundation/scenes/scene_loader.h"

namespace game {

const BlockGemPair* GemstoneCollection::GetGemId(std::string_view key, int blockId) const {
    const std::vector<BlockGemPair>* scenePairs = pairs.Find(key);
    if (!scenePairs) return nullptr;
    const auto pair = std::ranges::find(*scenePairs, blockId, &BlockGemPair::blockId);
    // Points into the collection itself, so it holds only as long as the pairs are left unchanged.
    // Should a block be listed twice, the first entry wins.
    return pair != scenePairs->end() ? &*pair : nullptr;
}

// Walks the scenes in the map's order, because a gem id alone does not tell its scene.
const std::string* GemstoneCollection::GetEventId(std::string_view gemId) const {
    for (const auto& [scene, scenePairs] : pairs) {
        const auto pair = std::ranges::find(scenePairs, gemId, &BlockGemPair::gemId);
        if (pair != scenePairs.end()) return &pair->eventId;
    }
    return nullptr;
}

std::string GemstoneCollection::DataId() { return std::string(engine::EnumName(SceneLoader::CurrentSceneType())); }

void BlockGemPair::Fields(engine::FieldList& f) {
    f("blockId", blockId);
    f("gemId", gemId);
    f("eventId", eventId);
}

void GemstoneCollection::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("pairs", pairs);
}

}  // namespace game
