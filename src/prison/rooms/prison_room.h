#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "prison/player/room_part_type.h"

namespace engine {
class Template;
}

namespace game {

class Block;
class FightGroup;
class GameStateListener;
class GangCharacterData;
class IdleDoor;
class LadderController;
class PrisonInteractableObject;
class PrisonLevelController;
class PrisonRoomMeshChanger;
class Diamond;
class RoomPart;
struct PrisonRoomData;
enum class BehaviourAnimationType;

enum class RoomState { NotSet, Selected, Unselected };

/// The marker over the player's cell.
class RoomIndicator : public engine::Component {
public:
    void SetActive(bool state);
};

/// One cell. It is the player's own, somebody else's, or one that he has moved out of. It follows him through its
/// parts: it switches him between walking and digging, moves the camera, and calls its inmate when he breaks in.
class PrisonRoom : public engine::Component {
public:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    /// The player has stepped on a mine while the mine may not be shown.
    inline static engine::Event<> onMineShowDisabled;

    // Authored.
    int roomId = 0;
    /// It takes no part in play.
    bool disabled = false;
    bool hasFighter = false;
    engine::Ref<engine::Transform> miningPoint;
    /// Its rotation is the angle of view in this cell's mine.
    engine::Ref<engine::Transform> mineRotator;
    engine::Ref<engine::Transform> spawnPoint;
    engine::Ref<engine::Transform> guardCheckPoint;
    /// The camera passes it between the room's view and the mine's.
    engine::Ref<engine::Transform> midPoint;
    /// Where the mine's exit button puts the player.
    engine::Ref<engine::Transform> exitClickPoint;
    engine::Ref<LadderController> ladderController;
    engine::Ref<IdleDoor> door;
    engine::Ref<FightGroup> fightGroup;
    engine::Ref<engine::Template> diamondTemplate;
    engine::Ref<RoomIndicator> indicator;
    engine::Ref<GameStateListener> indicatorListener;
    /// Where its inmates walk to by day.
    std::vector<engine::Ref<engine::Transform>> navmeshPoints;
    /// A Room part and a Mine part, and at most one of each type.
    std::vector<engine::Ref<RoomPart>> roomParts;
    Objects itemsSelected, itemsUnselected, itemsCompleted;
    /// Found by Init.
    std::vector<engine::Ref<PrisonRoomMeshChanger>> prisonRoomMeshChanger;
    std::vector<engine::Ref<engine::Transform>> diamondSpots;
    /// Made by Init.
    std::vector<engine::Ref<Diamond>> diamonds;
    /// Found by Init.
    std::vector<engine::Ref<PrisonInteractableObject>> interactableObjects;
    /// The blocks that still close the way in from the mine.
    std::vector<engine::Ref<Block>> entryBlocks;

    int Id() const { return roomId; }
    bool Disabled() const { return disabled; }
    engine::Ref<engine::Transform> MiningPoint() const { return miningPoint; }
    bool IsPlayerRoom() const { return _roomState == RoomState::Selected; }

    void Init(PrisonLevelController& prisonLevelController);
    void InitEditor() {}

    // The three looks.
    /// At the level's start the cell's inmates are removed.
    void OnSelected(bool atStart);
    void OnUnSelected();
    void OnCompleted();
    void SetSelectedModels();
    /// Retires the cell if the player has moved on from it.
    void SetActivityStates();

    // The player's way through the parts.
    void OnRoomEnter(RoomPartType roomPartType);
    void OnRoomExit(RoomPartType roomPartType);

    // The inmates.
    /// Whether the player was last in this cell, and it is not his own.
    bool IsFighterRoom() const;
    bool IsClaimableByNpc() const;
    const PrisonRoomData& GetFighterData() const;
    int GetExperience() const;
    void GetGangData(bool isGangMember, engine::Ref<GangCharacterData> gangCharacterData);
    std::string GetAppearanceId() const;
    void InitProperties();
    engine::Ref<engine::Transform> NavmeshPoint(int index) const { return navmeshPoints.at(index); }
    /// Where they fight.
    engine::Ref<engine::Transform> Point() const;
    /// A free spot of the type; failing that a taken one; failing that the cell's first spot.
    engine::Ref<PrisonInteractableObject> GetInteractableObject(BehaviourAnimationType type) const;

    void CollectDiamonds();
    void RemoveEntryBlocks();
    static engine::Ref<Block> GetBlockWithHighestId(const std::vector<engine::Ref<Block>>& blocks);

private:
    // prison_room.cpp
    void OnEnable() override;
    void OnDisable() override;
    void InitParts(PrisonLevelController& prisonLevelController);
    void InitDiamonds();
    void SelectItems(bool state);
    void SetDoorSelected(bool state);
    void ShowRenderers();
    void UpdateIndicatorActivityState();
    void CheckIsFighterRoom(bool state);
    void OnEntryBlockDestroyed(Block& block);

    // prison_room_views.cpp
    bool IsInside(RoomPartType type) const;
    engine::Ref<RoomPart> FindPart(RoomPartType type) const;
    static bool CanShowMining();
    void LockUpForNight();
    bool SetCurrentRoom(RoomPartType type);
    void SetVisuals(RoomPartType roomPartType, bool state);
    void SetShowStates();
    void ShowRoom();
    void ShowMine();
    void RideTo(RoomPartType view);
    void SetDollyPositions();
    void SetPlayerMiningState();

    RoomPartType _currentRoomType = RoomPartType::Outside;
    RoomPartType _lastVisitedRoomType = RoomPartType::Outside;
    /// The view that the camera last rode to.
    RoomPartType _cameraShowing = RoomPartType::Outside;
    std::map<RoomPartType, engine::Ref<RoomPart>> _roomPartDic;
    /// The triggers that the player is inside, in order of entry.
    std::vector<RoomPartType> _parts;
    bool _isClaimed = false;
    RoomState _roomState = RoomState::NotSet;
};

}  // namespace game
