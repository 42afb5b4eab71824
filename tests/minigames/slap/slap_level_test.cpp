/*
 * Boots the game with slap fights enabled and checks how the buttons around a match move the
 * player between his level and the ring. The tests raise the buttons' events, give the scene
 * change time to finish, and then ask the scene loader where the player is. The fixture prepares
 * the scenes, art and remote settings first and boots last, so that the manager starts on a
 * complete setup.
 */
#include "engine/data/json.h"
#include "foundation/settings/game_settings.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "support/boot_test.h"

namespace game {
namespace {

/// The booted game with bare levels, and a resident slap manager.
class SlapLevelTest : public support::BootTest {
protected:
    SlapLevelTest() {
        UseBareScenes();
        SetResident(
            [](engine::Scene& scene) { content::AddLastingRoot(scene, "SlapManager").AddComponent<SlapManager>(); });
        auto& art = engine::Assets::Create<SlapData>("SlapData");
        art.leagueReferences = {{"bronze", {}}};
        // The key must match the id of the damage modifier in the remote section below. A modifier
        // without slaps is dropped, and with none left the game would be off.
        art.powerPairs = {{"weak", {SlapPowerData()}}};
        GameSettings::Define().customSettings.slapData = art;
        tuneRemote = [](PrisonRemoteConfig& remote) {
            // The snake_case keys are matched to the camel-case fields of the config. The only
            // wait is 0, so no test here is held up by one.
            engine::FromJsonInto(
                R"({"slap_data": {"enabled": true, "join_data": {"ad_watch_count": 1, "iap_energy_duration": 60},
                "damage_data": {"damage_modifiers": [{"id": "weak", "value": 1, "ratio": 1}]},
                "league_data": {"collection": [{"id": "bronze", "match_win_point": 5, "wait_durations": [0],
                    "fighters": [{"name": "Al", "league_point": 10, "damage": 1, "health": 10}]}]}}})",
                remote, engine::JsonForm::SnakeCase);
        };
        Boot();
    }

    static void Ready() { SlapReadyButton::OnReadyClicked.Raise(); }
    void Wait() { RunFor(0.6f); }
};

TEST_F(SlapLevelTest, ReadyLeadsIntoTheRingAndEveryWayOutBackToTheLevelLeft) {
    ASSERT_TRUE(engine::FindComponent<SlapManager>()) << "the manager stays while the slap game is on";
    // A level other than Dig, where the second test ends up, so coming back here shows that the
    // level left was remembered.
    GoTo(SceneType::Dig2);
    Ready();
    Wait();
    ASSERT_EQ(SceneLoader::CurrentSceneType(), SceneType::Slap);

    // Pressed again inside the ring, it would make the ring the level to go back to.
    Ready();
    Wait();
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Slap);
    EXPECT_EQ(SceneLoader::LastSceneType(), SceneType::Dig2);
    EXPECT_EQ(Logged("Ready is ignored in the slap ring"), 1);

    SlapLevelExitButton::OnExitButtonClicked.Raise();
    Wait();
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig2);
}

TEST_F(SlapLevelTest, ContinueAfterAWinStaysInTheRingOnlyWhileThePassRuns) {
    int resets = 0;
    SlapContainerInitializer::OnResetCalled.Add([&] { ++resets; });
    Ready();
    Wait();
    // This claim starts the pass, which lasts the 60 minutes set in the remote section.
    SlapUIUtilsContainer::OnEnergyClaimed.Raise(SlapUIUtilsContainer::kTime);
    SlapWinContinueButton::OnSlapContinueClicked.Raise();
    Wait();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Slap);

    // One minute past the end of the pass. Continue now leads out to the level, and the reset
    // count stays at 1 because the arena is not rebuilt.
    engine::WallClock::Set(engine::DateTime::Now().AddMinutes(61));
    SlapWinContinueButton::OnSlapContinueClicked.Raise();
    Wait();
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig);
}

}  // namespace
}  // namespace game
