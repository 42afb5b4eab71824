#pragma once

#include "engine/core/event.h"
#include "engine/world/routine.h"
#include "foundation/core/singleton.h"

namespace engine {
class SceneObject;
}

namespace game {

/// The developers' cheats: level jumps, game speed, currencies, the dig progress, the night timer, the rating prompt
/// and a test purchase. Its events are raised by the developer panel and heard by the features that they bend.
class Hack : public KelvoStudio::Singleton<Hack> {
public:
    /// The product whose purchase TestIAPIndicator starts.
    static constexpr char kTestProductId[] = "nc_squid_pack";
    static constexpr float kMaxTimeScale = 10;

    inline static engine::Event<> OnHackTrigger;
    inline static engine::Event<> OnBlockToggleTrigger;
    inline static engine::Event<> OnInfinitePowerClicked;
    inline static engine::Event<> OnSpawnRatClicked;
    inline static engine::Event<> OnClaimRoom;
    inline static engine::Event<> OnClearRoom;
    inline static engine::Event<> LoseGamblingAlways;

    /// 0 Dig, 1 Laundry, 2 Food, 3 Dig2, 4 Mine, 5 Gym, 6 Infirmary, 7 Slap, -1 the current level again; any other
    /// number does nothing.
    static void SceneClicked(int index);
    /// By SceneType value.
    static void UnlockLevel(int sceneType);

    /// Rooms 0, 1 and 2 claimed, with their diamonds, and the gang of the first two; then the level again.
    static void ClaimRoomHack();
    /// No room claimed; then the level again.
    static void ClearRoomHack();

    /// Adds to the time scale, within 0 and 10.
    static void ChangeGameSpeed(float amount);
    static void SetDefaultSpeed();
    static void IncreaseGameSpeed();
    /// Double speed and normal speed in turn.
    static void ToggleGameSpeed();

    static void GetCurrency();
    /// Makes the mop's brush long enough to clean a room in one stroke.
    static void CleanHack();
    static void ToggleRewardWatch();
    static void ShowAppRater();
    static void Celebrate();
    static void LogActions();
    static void SetDayTimer(int value);
    static void LoseGamblingAlwaysHack() { LoseGamblingAlways.Raise(); }

    /// The first prison after five seconds of game time.
    void ChangeSceneWithDelay();
    /// Opens the shop, buys the test product there, and goes to the first prison, a second or two apart.
    void TestIAPIndicator();

private:
    void OnEnable() override;
    void OnDisable() override;

    static void ReloadGang();
    engine::Routine ChangeSceneRoutine();
    engine::Routine TestIAPRoutine();

    inline static bool _isSpeedToggled = false;
};

/// Shows its panel when the developers raise Hack::OnHackTrigger.
class HackListener : public engine::Component {
public:
    // Authored: inactive until then.
    engine::Ref<engine::SceneObject> panel;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHackTrigger();
};

}  // namespace game
