#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "digging/gems/gem_data.h"
#include "engine/core/ref.h"
#include "firstplay/devtools/hack_settings_data.h"
#include "foundation/analytics/device_based_id.h"
#include "foundation/settings/base_settings.h"
#include "foundation/settings/dig_settings_data.h"
#include "foundation/settings/player_settings_data.h"
#include "foundation/settings/prison_settings_data.h"
#include "foundation/transform_ids/transform_id_finder.h"
#include "quests/quest_mine/quest_mine_data.h"

namespace engine {
class FieldList;
class Template;
}  // namespace engine

namespace game {

class IAPSettings;
class SlapData;

/// Timings and references that belong to no other group.
struct CustomSettings {
    std::string waitForNightText = "Wait for night!";
    float pickDuration = 1;
    float pickJumpPower = 0.3f;
    float movementDuration = 2.5f;
    float sceneFadeDuration = 1;
    float orthoValue = 10;
    float orthoDuration = 2;
    float rotateDuration = 0.5f;
    float mapHideDelay = 3;
    TransformIdFinder transformIdFinder;
    GemDataContainer gemDataContainer;
    engine::Ref<SlapData> slapData;

    float TransitionDuration() const { return orthoDuration + movementDuration; }
    void Fields(engine::FieldList& f);
};

/// The quest mine.
struct MineAreaSetting {
    std::vector<engine::Ref<engine::Template>> items;  // Of a WorldResourceItem each.
    ContainerSettings containerSettings;
    float resourceJumpPower = 2;
    int resourceJumpAmount = 1;
    float resourceJumpDuration = 0.5f;

    /// The template of the resource with this id; empty when there is none.
    engine::Ref<engine::Template> GetTemplate(std::string_view id) const;
    void Fields(engine::FieldList& f);
};

struct AdSettings {
    bool adWatchDisabled = false;

    /// The field is an authoring aid: the settings never switch ads off in the game.
    bool AdWatchDisabled() const { return false; }
    void Fields(engine::FieldList& f);
};

/// The designers' tuning. Its numbers and texts come from assets/game_settings.json; content fills in the references.
class GameSettings : public BaseSettings<GameSettings> {
public:
    static constexpr char GameSaveDataFolder[] = "Kelvo";

    HackSettings hackSettings;
    PlayerSettings playerSettings;
    BlockSettings blockSettings;
    BlockSettings blockSettings2;
    MiningSettings miningSettings;
    LadderSettings ladderSettings;
    RoomSettings roomSettings;
    NpcSettings npcSettings;
    CustomSettings customSettings;
    AdSettings adSettings;
    MineAreaSetting mineAreaSetting;
    DeviceBasedID storeLinks;
    engine::Ref<IAPSettings> iapSettings;

    /// The world's settings asset. The first call reads its file, and throws JsonError if that is bad.
    static GameSettings& Define();

    /// The save file of a data key.
    static std::string AppendFilePath(std::string_view dataKey);
    void Fields(engine::FieldList& f);
};

}  // namespace game
