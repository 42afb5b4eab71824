/*
 * Looks up a currency's worth in the remote config and falls back to the caller's default when its
 * key has no entry.
 */
#include "idle/economy/resource_item_value_data.h"

#include "engine/data/json.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/remote/remote_manager.h"

namespace game {

int ResourceItemValueData::GetResourceValue(const std::string& id, int defaultValue) {
    return RemoteManager::Config().resourceItemValueData.GetValue(LoadLevelId(id)).value_or(defaultValue);
}

std::string ResourceItemValueData::LoadLevelId(const std::string& id) {
    // With Dig2 unlocked, "gold" is looked up as "gold_dig2"; a lone "gold" entry then no longer
    // counts.
    return LevelExtensions::IsUnlocked(SceneType::Dig2) ? id + "_dig2" : id;
}

std::optional<int> ResourceItemValueData::GetValue(const std::string& id) const {
    const int* value = resourceValues.Find(id);
    return value ? std::optional(*value) : std::nullopt;
}

void ResourceItemValueData::Fields(engine::FieldList& f) { f("resourceValues", resourceValues); }

}  // namespace game
