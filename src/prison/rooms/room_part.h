#pragma once

#include <vector>

#include "engine/physics/rigidbody.h"
#include "engine/world/component.h"
#include "prison/player/room_part_type.h"

namespace engine {
class Animator;
class VirtualCamera;
}  // namespace engine

namespace game {

class FadeItem;
class PrisonLevelController;
class PrisonRoom;

struct RoomCameraGroup {
    engine::Ref<engine::VirtualCamera> cam;
    bool playerFollow = false;
    bool playerLookAt = false;
};

/// One trigger of a cell, with its camera and decorations. A Mine part also opens by night and shuts by day.
/// It reports any collider, so only the player's body may reach it.
class RoomPart : public engine::Component {
public:
    engine::Event<RoomPartType> onEnter, onExit;

    // Authored.
    RoomPartType roomPartType = RoomPartType::Outside;
    /// Where the player is put when the mine's view starts.
    engine::Ref<engine::Transform> snapPoint;
    /// Out of sight while the player digs.
    std::vector<engine::Ref<FadeItem>> fadeItems;
    /// They play while the player is in the part.
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::BodyConstraints freezeConstraints = engine::BodyConstraints::None;
    RoomCameraGroup virtualCameraGroup;
    /// The entry's marker. Its parent and grandparent are switched too, so the part must not lie under them.
    engine::Ref<engine::Transform> zone;
    engine::Ref<engine::Collider> zoneTriggerArea;

    RoomPartType Type() const { return roomPartType; }
    void Init(PrisonLevelController& prisonLevelController);

    // The camera.
    engine::Ref<engine::Transform> CameraTransform() const;
    void InitCamera(engine::Ref<engine::Transform> target);
    void SetCamera(bool state);
    void StartCamera() { SetCamera(true); }
    /// Switches the camera if that changes the part's availability.
    void SetAllActivity(bool state);
    /// Answers whether it changed.
    bool SetAvailable(bool state);
    void Reset() { _isAvailable = false; }

    // Decorations.
    void SetVisuals(bool state);
    void SetAnimatorsPlay(bool state);
    /// True fades out.
    void SetFade(bool state);
    void ShowRenderers();
    /// An authoring aid: takes every fade item of the cell.
    void GetFadeItems();

    // The entry.
    void SetZoneShowing(bool state);
    /// The marker and the trigger together.
    void SetZoneState(bool state);
    void ZoneParentSetActive(bool state);
    void ZoneParent2SetActive(bool state);
    void SetZoneAndParentActive();
    /// False mutes the trigger.
    void SetZoneActivity(bool state) { _triggerDisabled = !state; }
    /// The marker of the player's cell hides while he digs.
    void LoadMiningShowState(bool state);
    void LoadZoneActivity();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool IsOwnCell() const;
    void OnMiningStatusChanged(bool state);
    void OnQuestSelected();
    engine::Routine QuestSelectRoutine();
    void OnRoomClaimedSetZoneState();
    void EnableZoneOnNightStarted(bool isDay);
    void DisableZoneOnNightEnding(bool state);

    /// Its camera is switched on.
    bool _isAvailable = false;
    bool _visualsActive = false;
    bool _triggerDisabled = false;
    engine::Ref<PrisonRoom> _room;
};

}  // namespace game
