/*
 * Checks how the settings asset is found and which of its values play depends on. Two tests use
 * the asset made by Define, another a default-constructed object, so shipped values and defaults
 * are tested apart. The last builds templates and looks them up through the currency of the item
 * they carry.
 */
#include "foundation/settings/game_settings.h"

#include "idle/economy/currency.h"
#include "idle/economy/resource_item.h"
#include "idle/economy/world_resource_item.h"
#include "support/world_test.h"

namespace game {
namespace {

using GameSettingsTest = support::WorldTest;

TEST_F(GameSettingsTest, TheAssetIsFoundByNameAtOnceButCurrentOnlyOncePublished) {
    GameSettings& settings = GameSettings::Define();
    EXPECT_EQ(GameSettings::CurrentSetting().Get(), &settings);
    // Defining the asset does not publish it. Current stays empty until a handler that holds the
    // settings has been spawned.
    EXPECT_FALSE(GameSettings::Current());

    Spawn<GameSettingHandler>([&](GameSettingHandler& handler) { handler.settings = settings; });
    EXPECT_EQ(GameSettings::Current().Get(), &settings);
}

TEST_F(GameSettingsTest, TheShippedFileReplacesTheDefaultsThatCannotBePlayedWith) {
    const GameSettings& settings = GameSettings::Define();
    const int cover = engine::Layers::Named("ShaftCover");
    // The cover layer is excluded for one of the two mining settings only, so both are checked to
    // catch a mix-up.
    EXPECT_TRUE(settings.miningSettings.Setting(true).excludeLayers.Contains(cover));
    EXPECT_FALSE(settings.miningSettings.Setting(false).excludeLayers.Contains(cover));
    // Stops the test here if the size is wrong, because the next line indexes the first group.
    ASSERT_EQ(settings.ladderSettings.ladderPositionGroups.size(), 2u);
    EXPECT_LT(settings.ladderSettings.ladderPositionGroups[0].verticalMax, 0) << "the top is mounted downwards";
    EXPECT_GT(settings.ladderSettings.ladderJumpRaycastData.jumpSpeed, 0);
    EXPECT_GT(settings.npcSettings.RandomAnimationSpeed(), 0);
    EXPECT_GT(settings.playerSettings.fightLiveCount, 0);
}

TEST_F(GameSettingsTest, TheDayOverrideAndTheAdSwitchChangeNothingInPlay) {
    // Both switches are on in a new asset or may be set there, yet NPCs keep to the day clock and ads still run.
    GameSettings settings;
    settings.npcSettings.isNight = true;
    settings.adSettings.adWatchDisabled = true;
    EXPECT_TRUE(settings.npcSettings.overrideDaySystem);
    // The method answers false although the field of nearly the same name is true, so callers must
    // ask the method.
    EXPECT_FALSE(settings.npcSettings.OverrideDaySystem());
    EXPECT_FALSE(settings.adSettings.AdWatchDisabled());
}

TEST_F(GameSettingsTest, MineTemplatesAreFoundByTheirCurrency) {
    MineAreaSetting mine;
    for (const std::string id : {"coal", "iron"}) {
        Currency& currency = engine::Assets::Create<Currency>(id);
        currency.id = id;
        // The capture refers to the currency asset itself, not to a loop variable, so the template
        // can still be built after this pass.
        mine.items.push_back(engine::Template::Define(id, [&currency](engine::SceneObject& root) {
            auto& item = root.AddComponent<ResourceItem>();
            item.currency = currency;
            root.AddComponent<WorldResourceItem>().item = item;
        }));
    }
    // The id must match exactly: iron finds the second template, while Iron finds none.
    EXPECT_EQ(mine.GetTemplate("iron"), mine.items[1]);
    EXPECT_FALSE(mine.GetTemplate("Iron"));
}

}  // namespace
}  // namespace game
