#pragma once

#include "engine/math/math.h"
#include "foundation/contracts/toggleable.h"
#include "foundation/core/singleton.h"
#include "foundation/events/event_channel.h"

namespace game {

class FightCameraController;
class FightGroup;
class GameStateInvoker;
class IFighter;
struct FighterProperties;
struct PrisonRoomData;

/// Runs the fights for the cells of a level: the face-off, the bouts, and the day that may follow them.
class FightManager : public KelvoStudio::Singleton<FightManager>, public IToggleable {
public:
    inline static engine::Event<const PrisonRoomData&, FightGroup&> OnShowFightPopup;
    inline static engine::Event<> OnHideFightPopup;
    /// True comes again with every bout, and twice with the first.
    inline static engine::Event<bool> OnFightStateChanged;
    // Where the last fight was, and how it faced.
    inline static engine::Vector3 CenterPoint = engine::kZero;
    inline static engine::Quaternion Rotation = engine::kIdentity;

    FightManager() { dontDestroy = false; }

    // Authored.
    engine::Ref<GameStateInvoker> playerFacingPrisonerInvoker;
    engine::Ref<FightCameraController> fightCameraController;
    /// Raised when the player has won a cell.
    engine::Ref<VoidEvent> popupEvent;

    /// The player has no tries left tonight.
    bool isPlayerLostEnough = false;
    /// The night was about to end when the player came up, so day comes with the end of the fight.
    bool setDayOnEnd = false;

    void SetCam(bool state);
    /// An inmate stands before the player, who has to choose what to do about him.
    void SetPrisonerInvaded(const PrisonRoomData& prisonRoomData, FightGroup& fightGroup);
    void StartFightWithPlayer(const FighterProperties& fighterProperties);
    void StartFight(const FighterProperties& firstFighter, const FighterProperties& secondFighter);
    /// Reports only a change.
    void TryInvokeFight(bool state);
    /// Answers whether a beaten inmate may walk to his new cell at once. After a late win day breaks instead.
    bool EndFight(bool isPlayerWon);
    /// The player has lost for tonight: the next day begins in his old cell.
    void RestartLevel();
    /// For developers: the next blow decides.
    void HealthHack();

private:
    void RegisterInstance() override;
    void OnToggleState(bool, IToggleable&) override {}
    bool IsLate() const;

    engine::Ref<IFighter> _fighter;
    bool _onFight = false;
};

}  // namespace game
