/*
 * Exercises the scene-wide managers at three levels of setup. The game, input and environment
 * managers are spawned alone in an empty world, the light manager is taken from a level booted
 * with bare scenes, and the menu manager is spawned on top of such a level with hand-made panels
 * and currency bars. Most effects are timed, so the cases run the world for a set time and compare
 * against the value expected at that moment. The light cases are driven by raising the static
 * events of the day cycle and the player, not by calling the manager directly.
 */
#include <filesystem>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sky.h"
#include "engine/storage/settings_file.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "firstplay/devtools/editor_panel.h"
#include "foundation/managers/environment_manager.h"
#include "foundation/managers/game_manager.h"
#include "foundation/managers/input_manager.h"
#include "foundation/managers/light_manager.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/settings/game_settings.h"
#include "idle/economy/currency.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/effects/fade_item.h"
#include "presentation/effects/spotlight_controller.h"
#include "presentation/panels/game_panel.h"
#include "presentation/panels/settings_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"
#include "support/boot_test.h"

namespace game {
namespace {

using ManagersTest = support::WorldTest;

TEST_F(ManagersTest, TheGameManagerKeepsOneEventSystemAndResumesAtTheFirstScale) {
    for (int i = 0; i < 3; ++i) Spawn<engine::InputEventSystem>();
    auto& game = Spawn<GameManager>();
    Step();
    EXPECT_EQ(engine::FindComponents<engine::InputEventSystem>().size(), 1u);

    game.SetTimeScale(3);
    game.PauseGame();
    // The second pause comes when time already stands still. It must not replace the scale to
    // return to with zero, or the game would stay frozen after resuming.
    game.PauseGame();
    EXPECT_TRUE(game.IsPaused());
    game.ResumeGame();
    // Resuming gives 1, the scale from before SetTimeScale(3), and not the 3 that was in force
    // when the pause began.
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(ManagersTest, TheInputManagerFindsAndSwitchesTheJoystick) {
    auto& joystick = Spawn<engine::Joystick>();
    auto& input = Spawn<InputManager>();
    input.SetJoystickActive(false);
    EXPECT_FALSE(joystick.Enabled());
    input.SetJoystickActive(true);

    // With its object inactive, the joystick is out of the manager's reach, so the next call
    // leaves the component enabled as the previous one set it.
    joystick.GetObject().SetActive(false);
    input.SetJoystickActive(false);
    EXPECT_TRUE(joystick.Enabled());
}

TEST_F(ManagersTest, TheMineViewSwapsTheScenery) {
    // The two objects start in opposite states, shaft hidden and roof shown, so that each half of
    // the swap is visible as a change.
    auto &shaft = engine::SceneObject::Create("Shaft", false), &roof = engine::SceneObject::Create("Roof");
    auto& materials = engine::Assets::Create<FadeData>("Fade");
    materials.opaque = engine::MakeLitMaterial();
    materials.transparent = engine::MakeUnlitMaterial();
    auto& wall = Spawn<FadeItem>([&](FadeItem& item) {
        item.data = materials;
        item.renderer = item.GetObject().AddComponent<engine::MeshRenderer>();
    });
    auto& environment = Spawn<EnvironmentManager>();
    environment.activeItems = {shaft};
    environment.fadeItems = {roof.GetTransform()};
    environment.fadeItems2 = {wall};

    // Nothing runs between this call and the checks: going into the mine view must hide the roof
    // and make the wall fully transparent at once. The way back is only checked after 0.45
    // seconds, when the wall must have its shared opaque material again and not a faded one.
    environment.FadePlane(true);
    EXPECT_TRUE(shaft.ActiveSelf() && !roof.ActiveSelf());
    EXPECT_EQ(wall.renderer->SharedMaterial()->color.a, 0);

    environment.FadePlane(false);
    RunFor(0.45f);
    EXPECT_TRUE(!shaft.ActiveSelf() && roof.ActiveSelf() && environment.effectsContainer.LastActivity());
    EXPECT_EQ(wall.renderer->SharedMaterial(), materials.opaque);
}

// Boots a level for the light and menu cases. The bare scenes have to be chosen before the boot
// that uses them.
class BareLevelTest : public support::BootTest {
protected:
    void SetUp() override {
        UseBareScenes();
        BootToLevel();
    }

    // Dereferences the instance without a check, so it may only be called once the level has
    // booted.
    static LightManager& Lights() { return *LightManager::Instance(); }
    // Reads the sky that the engine currently shows, which is not the same question as asking for
    // the manager's own skybox field.
    static float SkyBlend() { return engine::Skybox()->GetFloat(engine::material_property::kSkyTransition); }
};

TEST_F(BareLevelTest, NightFallsOverFiveSecondsUnlessOverridden) {
    // The argument false announces night.
    DayCycleManager::onDayGonnaChange.Raise(false);
    RunFor(2.5f);
    // Halfway through the five seconds the blend is already at 0.75, not 0.5, so the change is
    // eased: 1 - (1 - 0.5)² = 0.75.
    EXPECT_NEAR(SkyBlend(), 0.75f, 0.02f);
    RunFor(2.6f);
    EXPECT_EQ(Lights().nightPostProcessVolume->weight, 1);
    EXPECT_EQ(Lights().light->color, Lights().nightLight);
    // The manager's own skybox must still hold its initial 0 after the full nightfall; the blend
    // may only touch the sky in use.
    EXPECT_EQ(Lights().skybox->GetFloat(engine::material_property::kSkyTransition), 0);

    // With the day forced, a night announcement must leave day values in place, and 0.25 seconds
    // is far too short for the five-second blend to have produced them.
    Lights().isDayOverride = Lights().isDay = true;
    DayCycleManager::onDayGonnaChange.Raise(false);
    RunFor(0.25f);
    EXPECT_EQ(SkyBlend(), 0);
    EXPECT_EQ(Lights().nightPostProcessVolume->weight, 0);
}

TEST_F(BareLevelTest, TheAlarmPulsesUntilItIsSwitchedOff) {
    // Bound by reference on purpose: the later checks read the live weight through it, whereas a
    // copy would keep the starting value.
    const float& weight = Lights().gettingCaughtPostProcessVolume->weight;
    Lights().SetGettingCaughtWeight(true);
    Lights().SetActiveSpotlight(true, {3, 0, 4});
    RunFor(2.75f);
    EXPECT_NEAR(weight, 0.5f, 0.05f);
    EXPECT_EQ(Lights().spotlightController->spotlight->intensity, 5.25f);
    // The lamp hangs 10 above the given point (3, 0, 4).
    EXPECT_THAT(Lights().spotlightController->spotlight->GetTransform().Position(), support::IsAt(3, 10, 4));

    Lights().SetGettingCaughtWeight(false);
    // Switching off is checked after a delay, which leaves the pulse time to run down to zero.
    RunFor(1.5f);
    EXPECT_EQ(weight, 0);
}

TEST_F(BareLevelTest, TheSunHangsOnTheCameraWhileThePlayerMines) {
    engine::Transform& follower = engine::SceneObject::Create("Follower").GetTransform();
    // The turn of the follower makes the frame of reference visible. The mining rotation (20, 10,
    // 0) is applied relative to it, so the sun ends at 90 + 10 = 100 degrees of yaw in the world.
    follower.SetEulerAngles({0, 90, 0});
    Spawn<CameraManager>([&](CameraManager& made) { made.cameraFollower = follower; });
    GameSettings::Current()->miningSettings.lightRotation = engine::Euler(20, 10, 0);
    const engine::Transform& sun = Lights().light->GetTransform();
    // Kept as a value, because sun refers to the live transform and its rotation is about to
    // change.
    const engine::Quaternion home = sun.Rotation();

    PlayerBrain::OnMiningStatusChanged.Raise(true);
    RunFor(2);
    EXPECT_THAT(sun.EulerAngles(), support::IsAt(20, 100, 0, 0.1f));

    PlayerBrain::OnMiningStatusChanged.Raise(false);
    RunFor(2);
    // Besides its rotation the sun must get its old parent back, otherwise it would go on
    // following the camera.
    EXPECT_EQ(sun.Parent(), &Lights().GetTransform());
    EXPECT_LT(engine::Angle(sun.Rotation(), home), 0.1f);
}

// Reduces showing and hiding to the flag, so that IsShowing can be checked right after a tap
// without waiting for the panel.
struct InstantSettingsPanel : SettingsPanel {
    void OnCreate() override {}
    void Show(bool, bool) override { SetIsShowing(true); }
    void Hide(bool, bool) override { SetIsShowing(false); }
};

class MenuManagerTest : public BareLevelTest {
protected:
    // Gives the asset and its id the same text, so a later call with the same name stands for the
    // currency of the matching bar.
    static Currency& Named(const std::string& id) {
        return engine::Assets::Define<Currency>(id, [&](Currency& currency) { currency.id = id; });
    }

    // Builds a menu with every reference these cases use. The panels and bars sit on an inactive
    // object, where they can be pointed to without being live in the scene. The step at the end
    // lets the menu start, so callers receive it ready.
    MenuManager& SpawnMenu() {
        engine::SceneObject& unused = engine::SceneObject::Create("Parts", false);
        const auto bar = [&](const char* id) {
            auto& made = unused.AddComponent<CurrencyBar>();
            made.currency = Named(id);
            return engine::Ref<CurrencyBar>(made);
        };
        auto& menu = Spawn<MenuManager>([&](MenuManager& made) {
            made.gameUICanvasGroup = Spawn<engine::CanvasGroup>();
            made.gamePanel = unused.AddComponent<GamePanel>();
            made.gamePanel->settingsButton = Spawn<engine::Button>();
            made.settingsPanel = unused.AddComponent<InstantSettingsPanel>();
            // The editor panel needs an object of its own, because closing it is checked by that
            // object's active flag and the other parts should not share that.
            made.editorPanel = unused.AddChild("Editor").AddComponent<EditorPanel>();
            made.moneyCurrencyBar = bar("money");
            made.goldCurrencyBar = bar("gold");
            made.diamondCurrencyBar = bar("diamond");
            made.keyCurrencyBar = bar("key");
            made.powerCapsuleCurrencyBar = bar("capsule");
        });
        Step();
        return menu;
    }
};

TEST_F(MenuManagerTest, StartsHiddenAndFallsBackOnTheMoneyBar) {
    MenuManager& menu = SpawnMenu();
    EXPECT_EQ(menu.gameUICanvasGroup->Alpha(), 0);
    EXPECT_EQ(menu.keyCurrencyBar, &menu.GetCurrencyBarBy(Named("key")));
    // No bar shows this currency, so the answer is the money bar and not an error.
    EXPECT_EQ(menu.moneyCurrencyBar, &menu.GetCurrencyBarBy(Named("socks")));
}

TEST_F(MenuManagerTest, AnswersItsPanels) {
    MenuManager& menu = SpawnMenu();
    const engine::SceneObject& button = menu.gamePanel->settingsButton->GetObject();

    // Going through the panel's listener also proves that the menu registered itself there during
    // its start.
    menu.gamePanel->listener->GamePanelSettingsButtonTapped(*menu.gamePanel);
    EXPECT_TRUE(menu.settingsPanel->IsShowing() && !button.ActiveSelf());
    menu.settingsPanel->listener->SettingsPanelCloseButtonTapped(*menu.settingsPanel);
    EXPECT_TRUE(!menu.settingsPanel->IsShowing() && button.ActiveSelf());

    menu.GamePanelEditorButtonTapped(*menu.gamePanel);
    EXPECT_TRUE(GameManager::Instance()->IsPaused());
    menu.editorPanel->listener->EditorPanelCloseButtonTapped(*menu.editorPanel);
    EXPECT_FALSE(GameManager::Instance()->IsPaused() || menu.editorPanel->GetObject().ActiveSelf());

    GetDataFolder().Reopen();
    // Without a save file on disk beforehand, the empty folder after the wipe would prove nothing.
    ASSERT_TRUE(std::filesystem::exists(GetDataFolder().SavePath("Kelvo/SceneLoadData")));
    const std::string password = engine::SettingsFile::SavePassword();
    menu.EditorPanelClearSaveDataClick(*menu.editorPanel);
    GetDataFolder().Reopen();
    EXPECT_TRUE(std::filesystem::is_empty(GetDataFolder().SavePath("")));
    EXPECT_EQ(engine::SettingsFile::SavePassword(), password) << "files saved after the wipe must stay readable";
}

}  // namespace
}  // namespace game
