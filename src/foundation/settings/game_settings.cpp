/*
 * Defines the game settings asset, fills it from its JSON file and binds its groups to their keys.
 * Loading starts in Define(), which passes the new asset to the file reader, and
 * GameSettings::Fields then leads into the Fields of each group. Two small lookups, for resource
 * templates and save paths, stand beside that.
 */
#include "foundation/settings/game_settings.h"

#include <fmt/format.h>

#include "engine/data/asset_file.h"
#include "engine/data/json.h"
#include "engine/world/template.h"
#include "idle/economy/world_resource_item.h"

namespace game {

engine::Ref<engine::Template> MineAreaSetting::GetTemplate(std::string_view id) const {
    for (const engine::Ref<engine::Template>& item : items) {
        // The first match wins, so a duplicate id hides the later template. Every entry up to the
        // match must be set and carry a WorldResourceItem, because both are dereferenced without a
        // check.
        if (item->Prototype().GetComponent<WorldResourceItem>()->Id() == id) return item;
    }
    return {};
}

GameSettings& GameSettings::Define() {
    return engine::Assets::Define<GameSettings>(
        "GameSettings", [](GameSettings& settings) { engine::ReadAssetFileInto("game_settings.json", settings); });
}

std::string GameSettings::AppendFilePath(std::string_view dataKey) {
    // The key "slot" gives "Kelvo/slot": a relative path, with no extension added.
    return fmt::format("{}/{}", GameSaveDataFolder, dataKey);
}

void CustomSettings::Fields(engine::FieldList& f) {
    f("waitForNightText", waitForNightText);
    f("pickDuration", pickDuration);
    f("pickJumpPower", pickJumpPower);
    f("movementDuration", movementDuration);
    f("sceneFadeDuration", sceneFadeDuration);
    f("orthoValue", orthoValue);
    f("orthoDuration", orthoDuration);
    f("rotateDuration", rotateDuration);
    f("mapHideDelay", mapHideDelay);
    // transformIdFinder and slapData are not listed, so the file cannot set them.
    f("gemDataContainer", gemDataContainer);
}

void MineAreaSetting::Fields(engine::FieldList& f) {
    // The templates in items are left out too, since content supplies them.
    f("containerSettings", containerSettings);
    f("resourceJumpPower", resourceJumpPower);
    f("resourceJumpAmount", resourceJumpAmount);
    f("resourceJumpDuration", resourceJumpDuration);
}

void AdSettings::Fields(engine::FieldList& f) { f("adWatchDisabled", adWatchDisabled); }

void GameSettings::Fields(engine::FieldList& f) {
    f("hackSettings", hackSettings);
    f("playerSettings", playerSettings);
    f("blockSettings", blockSettings);
    f("blockSettings2", blockSettings2);
    f("miningSettings", miningSettings);
    f("ladderSettings", ladderSettings);
    f("roomSettings", roomSettings);
    f("npcSettings", npcSettings);
    f("customSettings", customSettings);
    f("adSettings", adSettings);
    f("mineAreaSetting", mineAreaSetting);
    f("storeLinks", storeLinks);
}

}  // namespace game
