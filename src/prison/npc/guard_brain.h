#pragma once

#include <vector>

#include "prison/npc/prison_level_brain.h"

namespace game {

enum class AccessoryType;
class PrisonRoom;
class VisionTrigger;

/// A guard: he goes from spot to spot, and at the end of a night checks on the player.
class GuardBrain : public PrisonLevelBrain {
public:
    // Authored.
    /// At least one; he draws one each time he is enabled.
    std::vector<engine::Ref<AnimationEventsAsset>> eventBehaviours;
    engine::Ref<VisionTrigger> visionTrigger;
    /// A check of the mine replaces it with the player's cell.
    engine::Ref<PrisonRoom> prisonRoom;
    /// Takes his spots from `prisonRoom`.
    bool _insideRoom = false;

    /// Called by the level's controller, in place of the usual set-up.
    void InitDefault();
    void InitProperties() override {}

    // The three checks at the end of a night.
    /// The player is in his cell, and gets off with a scare.
    void CheckPrisonRoom(const engine::Transform& warpPosition);
    /// The player is in the mine, and is caught once the guard reaches the spot.
    void CheckPrisonRoomMine(const engine::Transform& warpPosition, engine::Ref<PrisonInteractableObject> interactable);
    void CheckOutside();

    void ResetBehaviours();
    void MoveIn(const engine::Transform& target, bool doLook, Action onComplete = {}) override;
    void StopIfWalking(float delay) override;
    engine::Routine BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot) override;
    void StopBehaviourAnimation() override;
    void SetBehaviour(BehaviourAnimationType type, bool isEvent) override;

private:
    void OnEnable() override;
    void OnFrame() override { TryPlayBehaviour(); }
    void OnAfterFrame() override { SetMagnitudeNavmesh(); }
    void OnDisable() override;
    engine::Ref<IdHolder> CarrierId(const StealQuestData& data) const override;

    void OnIntroEnd();
    void OnDayChanged(bool isDay);
    void TakeUpShift(bool isDay);
    void TryPlayBehaviour();
    void BeginBehaviour(BehaviourAnimationType type);
    void StartBehaviourRoutine();
    void HurryTo(engine::Ref<PrisonInteractableObject> spot);
    void FinishBehaviour(const BehaviourAnimationData& data);
    void PlayNightPose();
    void PutAway(AccessoryType accessory);

    bool _caughtPlayer = false;
    bool _almostCaughtPlayer = false;
    bool _canPlayBehaviour = true;
};

}  // namespace game
