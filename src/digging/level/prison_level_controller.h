#pragma once

#include <string>
#include <vector>

#include "digging/level/level_controller.h"
#include "engine/data/ordered_map.h"
#include "foundation/events/id_invoker.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BlockEventHandler;
class BlockReferenceHandler;
class CharacterBrainBase;
class DayCycleManager;
class GameStateInvoker;
class GameStateListener;
class GangCharacterData;
class GangLevelReferenceManager;
class GuardBrain;
class LevelReferences;
class MiningCameraController;
class MiningCanvasController;
class MiningCountdownController;
class PowerUpPopup;
class PrisonInteractableObject;
class PrisonLevel;
class PrisonRoom;
enum class BehaviourAnimationType;

/// Runs a prison: starts it, hands out its cells, sends the guard when a night ends and restarts after a catch.
/// The *saved* room is the cell that the player holds; the *current* room is the one he stands in.
class PrisonLevelController : public KelvoStudio::Singleton<PrisonLevelController>, public ILevelController {
public:
    /// The screen is black after a catch, and the player goes back to this cell.
    inline static engine::Event<PrisonRoom&> onRestart;
    inline static engine::Event<> onRestartClicked;
    /// The unfinished stages were restored after a catch at the end of a night.
    inline static engine::Event<> onCaught;
    inline static engine::Event<PrisonRoom&> OnRoomClaimed;
    inline static engine::Event<> OnRoomsInit;
    /// Seconds were bought on the busted panel.
    inline static engine::Event<int> onCountdownAdd;
    inline static engine::Event<> OnGuardCaughtPlayer;
    /// The guard comes to look into the cell, and leaves again.
    inline static engine::Event<> OnGuardAlmostCaughtPlayer;
    inline static engine::Event<> OnGuardAlmostCaughtPlayerEnd;
    /// The player has moved to another part of this room.
    inline static engine::Event<PrisonRoom&> onRoomTypeChanged;
    inline static engine::Event<PrisonRoom&> onPrisonRoomChanged;

    PrisonLevelController() { dontDestroy = false; }

    // Authored.
    engine::Ref<PrisonLevel> prisonLevel;
    engine::Ref<GangLevelReferenceManager> gangLevelReferenceManager;
    engine::Ref<MiningCanvasController> miningCanvasController;
    engine::Ref<LevelReferences> levelReferences;
    engine::Ref<MiningCameraController> miningCameraController;
    /// Moved onto the saved room's mining point and spawn point.
    engine::Ref<engine::Transform> playerRoomPoint;
    engine::Ref<engine::Transform> playerSpawnPoint;
    engine::Ref<GameStateInvoker> playerCaughtInvoker;
    engine::Ref<MiningCountdownController> miningCountdownController;
    engine::Ref<DayCycleManager> dayCycleManager;
    IdInvoker roomClaimInvoker;
    /// While it holds, a check of the mine starts at the cell, however far off the player is.
    engine::Ref<GameStateListener> checkRoomListener;
    engine::Ref<PowerUpPopup> upgradePopup;
    engine::Ref<PrisonInteractableObject> guardOutsideCheckInteractable;
    engine::Ref<engine::Transform> guardEscapeSpawnPoint;
    /// By room id.
    std::vector<engine::Ref<engine::SceneObject>> navmeshList;
    /// Handed to the first four rooms that have a fighter.
    std::vector<engine::Ref<GangCharacterData>> gangCharacterData;
    /// Emptied once the rooms are registered.
    std::vector<engine::Ref<PrisonRoom>> prisonRooms;
    std::vector<engine::Ref<PrisonInteractableObject>> interactableObjects;
    /// The first one does the checks.
    std::vector<engine::Ref<GuardBrain>> activeGuards;
    /// By room id.
    std::vector<engine::Ref<engine::SceneObject>> roomBoardings;
    std::vector<engine::Ref<BlockReferenceHandler>> blockReferenceHandlers;

    /// True from the end of the level's start until the controller is destroyed.
    static bool IsInitialized() { return _isInitialized; }
    engine::Ref<engine::VirtualCamera> MiningCam() const;
    engine::Ref<PowerUpPopup> UpgradePopup() const { return upgradePopup; }
    engine::Ref<GuardBrain> CheckerGuard() const;

    void Init() override;
    /// Blinks, and restarts at full black.
    void OnRestart() override;
    void OnSceneChangeStarted() override {}

    // Rooms.
    void InitLevels();
    void InitPrisoners();
    /// Selects the saved room and updates the others. Empty when no room is registered.
    engine::Ref<PrisonRoom> GetCurrentRoom(bool onStart);
    /// The saved room. If the saved id names none, the first room takes its place.
    engine::Ref<PrisonRoom> GetCurrentRoom();
    /// The last visited room, or else the saved one.
    engine::Ref<PrisonRoom> GetLastRoom();
    engine::Ref<PrisonRoom> GetPrisonerClaimableRoom() const;
    void SetLastVisitedRoomId(int id) { _lastVisitedRoomId = id; }
    void SetCurrentRoom();
    void SetRoomPoint();
    void ShowBoardingOfRoom(int index);
    void SwitchNavmesh();
    /// Only the room that the player stands in can be claimed.
    void ClaimRoom(int i);
    /// Rooms 0 to i - 1, for developers.
    void ClaimRooms(int i);
    void LogClaimableRooms(const std::string& text) const;

    // The dig.
    /// One tap of the dig button.
    void OnClick();
    bool CanShowMining() const;
    bool CanInteractLadder() const;
    int GetLevelAreaCount() const;
    /// Of the saved area.
    int GetAreaStageCount() const;
    void CompleteLevel();
    void InitRoomBlockHitEvent(BlockEventHandler& blockEventHandler);
    /// Heals the entry blocks of the rooms that are not claimed yet.
    void ResetRoomEntry();

    // Preparing the level, while it is authored.
    void EditorInit();
    void SetEventId();

    // Guards and the catch.
    void CheckGuardByRoom();
    bool CheckRoomForced() const;
    void WarpGuardAway();
    void InvokePlayerCaught();
    void InvokeCaughtState();
    void RestartBlocks();
    /// Resets the saved room's ladder after this long.
    void ResetLadder(float duration);
    void Restart() { OnRestart(); }

    // Spots for the guards and inmates.
    static bool IsInteractableValid(BehaviourAnimationType type, engine::Ref<PrisonInteractableObject> interactable);
    engine::Ref<PrisonInteractableObject> GetClosestInteractableObject(const CharacterBrainBase& character,
                                                                       BehaviourAnimationType type) const;
    engine::Ref<PrisonInteractableObject> GetRandomInteractableObject(const CharacterBrainBase& character,
                                                                      BehaviourAnimationType type) const;
    /// Refills the list from the scene, for developers.
    void GetInteractableObjects();

private:
    void RegisterInstance() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRoomTypeChanged(PrisonRoom& room);
    void OnDayChanged(bool day);

    engine::Ref<PrisonRoom> FindRoom(int id) const;
    void CheckMine();
    engine::Routine CaughtRoutine();
    engine::Routine ResetLadderRoutine(float duration);
    std::vector<engine::Ref<PrisonInteractableObject>> ValidInteractables(BehaviourAnimationType type) const;

    inline static bool _isInitialized = false;

    engine::OrderedMap<int, engine::Ref<PrisonRoom>> _roomDic;
    engine::Ref<PrisonRoom> _currentRoom;
    int _lastVisitedRoomId = 0;
};

}  // namespace game
