/*
 * Takes a fight from the popup, through its bouts, to its end, and tells the rest of the game by
 * static events. StartFightWithPlayer records the place and the opponent, and StartFight sets both
 * sides going with this component as host of their routines. EndFight closes the popup and camera
 * and decides whether a win brings the day, while RestartLevel always brings it.
 */
#include "prison/fights/fight_manager.h"

#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "foundation/levels/level_references.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/camera/custom_camera_controller.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

PlayerBrain& Player() { return *LevelReferences::Instance()->playerBrain; }

}  // namespace

void FightManager::RegisterInstance() {
    Singleton::RegisterInstance();
    SetCam(false);
}

void FightManager::SetCam(bool state) {
    fightCameraController->OnToggleState(state, *this);
    playerFacingPrisonerInvoker->SetActiveState(state);
}

void FightManager::SetPrisonerInvaded(const PrisonRoomData& prisonRoomData, FightGroup& fightGroup) {
    OnShowFightPopup.Raise(prisonRoomData, fightGroup);
    SetCam(true);
}

void FightManager::StartFightWithPlayer(const FighterProperties& fighterProperties) {
    SoundManager::Instance()->PlaySound("fight_start");
    PlayerBrain& player = Player();
    // The place and rotation must be set before StartFight, whose event makes the effects rig read
    // them.
    CenterPoint = (player.GetTransform().Position() + fighterProperties.fighterTransform->Position()) / 2.0f;
    Rotation = fighterProperties.rotation;
    StartFight({player, player.GetTransform(), Rotation}, fighterProperties);
    SetCam(true);
    _fighter = fighterProperties.fighter;
}

void FightManager::StartFight(const FighterProperties& firstFighter, const FighterProperties& secondFighter) {
    // Whoever is still on from a lost bout must go off first, to start with full health.
    firstFighter.fighter->SetState(false);
    secondFighter.fighter->SetState(false);
    firstFighter.fighter->StartFight(firstFighter, secondFighter.fighter, *this);
    secondFighter.fighter->StartFight(secondFighter, firstFighter.fighter, *this);
    TryInvokeFight(true);
    // TryInvokeFight stays silent while a fight is already on, so in a later bout this is the
    // raise that listeners get.
    OnFightStateChanged.Raise(true);
    Player().isFighting = true;
}

void FightManager::TryInvokeFight(bool state) {
    // The exchange stores the new state and gives back the old one. From false to true raises the
    // event; from true to true does not.
    if (std::exchange(_onFight, state) != state) OnFightStateChanged.Raise(state);
}

bool FightManager::EndFight(bool isPlayerWon) {
    OnHideFightPopup.Raise();
    SetCam(false);
    if (isPlayerWon) {
        popupEvent->Raise();
        Player().isFighting = false;
    }

    // Lateness counts only for a win. A loss answers true here and leaves setDayOnEnd standing,
    // for a later win or RestartLevel to clear.
    const bool isLateWin = isPlayerWon && IsLate();
    if (isLateWin) {
        DayCycleManager::Instance()->IncreaseDayWithDelay();
        // The day has been ordered, so the next win must not count as late on this account.
        setDayOnEnd = false;
    }
    TryInvokeFight(false);
    return !isLateWin;
}

bool FightManager::IsLate() const { return setDayOnEnd || DayCycleManager::Instance()->IsTimeTooLow(); }

void FightManager::RestartLevel() {
    OnHideFightPopup.Raise();
    DayCycleManager::Instance()->IncreaseDayWithDelay();
    PrisonLevelController::Instance()->Restart();
    setDayOnEnd = false;
}

void FightManager::HealthHack() {
    // No opponent is known until the first fight with the player.
    if (!_fighter) return;
    _fighter->SetCurrentHealth(1);
    Player().SetCurrentHealth(1);
}

}  // namespace game
