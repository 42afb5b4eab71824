#pragma once

#include <vector>

#include "prison/fights/fighter.h"
#include "prison/npc/prison_level_brain.h"

namespace game {

class CharacterFightEffectListener;
class FightGroup;
class IdleDoor;
class PlayerBrain;
class PlayerSearcher;
class PrisonerGangStateHandler;
class PrisonRoom;
class RandomPoolController;

/// The inmate who holds a cell. He spends the night in it and the day in the yard, defends it when the player breaks
/// in, and moves to a free one when he loses. His sources are split by subject: behaviours, cells and fights.
class PrisonerBrain : public PrisonLevelBrain, public IFighter {
public:
    // Authored.
    engine::Ref<FightGroup> fightGroup;
    engine::Ref<PlayerSearcher> playerSearcher;
    /// A spot on this inmate, for the player in a paired event.
    engine::Ref<PrisonInteractableObject> playerInteractable;
    /// He draws one event set for good.
    engine::Ref<RandomPoolController> eventBehaviours;
    /// What he does in his cell. He never repeats one of his last two, so he needs three or more.
    std::vector<BehaviourAnimationType> behaviourAnimationTypes;
    engine::Ref<engine::Transform> talkingBouble;
    engine::Ref<PrisonerGangStateHandler> gangStateHandler;
    engine::Ref<CharacterFightEffectListener> characterFightEffectListener;
    /// Raised while he deals with the invading player.
    engine::Ref<GameStateInvoker> prisonerRoomPlayerAction;
    /// Which of his cell's points in the yard is his.
    int index = 0;

    /// His cell; his fight group sets it.
    engine::Ref<PrisonRoom> prisonRoom;

    bool IsInsideRoom() const { return _insideRoom; }

    // Setting up.
    using CharacterBrainBase::GetAppearance;
    /// Only chooses the look; InitProperties builds it.
    void GetAppearance(engine::Ref<AppearanceAttributeGroup> gr) { appearanceAttributeGroup = gr; }
    void GetGangMemberData(engine::Ref<AppearanceAttributeGroup> gr);
    void InitProperties() override;

    // Behaviours.
    void PlayRandomBehaviourAnimation();
    void SetBehaviour(BehaviourAnimationType type, bool isEvent) override;
    engine::Routine BehaviourRoutine(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot) override;
    void StopBehaviourAnimation() override;
    void StopIfWalking(float delay) override;
    bool InteractDisabled() const override;
    bool IsStealCurrencyDataAvailable() const override;
    bool CanFollowPlayer() const;

    // Between cell and yard.
    void StartDayOutside(bool gonnaBeNight);
    void MoveInsideOfRoom();
    void MoveToRoom(const PrisonRoom& room);
    /// Hands his cell to the player and takes a free one. With `subEnabled` he walks there at once.
    void ClaimRoomAndMoveToNext(bool subEnabled);

    // Fights, bribes and dice.
    void GoFightInvader();
    void RotateToPlayer();
    void WhileFighting() override;
    engine::Routine HitRoutine() override;
    void ResetAttackDuration();
    void OnDamageAboutToKill() override {}
    /// Shows where one of his blows has landed.
    void OnDealDamage(int dealtDamage, engine::Vector3 hitPosition);
    void PlayRagdoll(float delay);
    void AcceptBribe();
    void AcceptBribe(Action onComplete);
    void OnBribeNotAccepted();
    void OnDiceRollComplete(bool isPlayerWon);
    void ExecuteFightEndTask();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    engine::Ref<IdHolder> CarrierId(const StealQuestData& data) const override;

    void OnTakeDamage(float damage, engine::Vector3 hitPosition) override;
    void OnFirstTimeTakeDamage() override {}
    void OnDestroyed() override;
    void OnDealDamage(engine::Vector3) override {}
    void OnKill() override;
    void OnToggleState(bool state, IToggleable& toggleable) override;

private:
    // prisoner_brain.cpp
    engine::Routine StartUpRoutine();
    void OnMoppingStateChanged(bool state);
    void OnPlayerStateChanged(bool state);
    bool CanMeetPlayer(const PlayerBrain& player) const;
    bool IsRecent(BehaviourAnimationType type) const { return type == lastBehaviour || type == currentBehaviour; }
    void ShowBubble();
    void HideBubble();
    engine::Routine MoveToPlayerRoutine();

    // prisoner_brain_rooms.cpp
    void OnDayChanged(bool state);
    void OnDayGonnaChange(bool state);
    engine::Routine MoveInsideRoomRoutine(float v);
    void MoveToPointSnap(const engine::Transform& point);
    engine::Routine MoveOutOfRoom();
    engine::Routine ResetWithDelay();
    engine::Routine TrySubDoor();
    void SubDoor();
    void WatchDoor(IdleDoor& door);
    void SetObstacle(bool state);
    void OnDoorExit(IdleDoor& door, engine::Ref<CharacterBrainBase> character);

    // prisoner_brain_fights.cpp
    void WalkUpToPlayer();
    void FacePlayer();
    void SetInvaded();
    void SetInvaderState(bool state);
    void Attack();
    void FinishCelebrating();
    void PlayOnce(BehaviourAnimationType type, Action onComplete);

    /// The cell that he is leaving after a defeat.
    engine::Ref<PrisonRoom> _previousRoom;
    float _attackDuration = 0;
    float _attackFreq = 0;
    bool _insideRoom = true;
    bool _canPlayBehaviour = false;
    bool _gangMember = false;
    /// He still stands in the cell that he lost, so he hurries out when day breaks.
    bool _randomBlocked = false;
    /// Leaving the door's trigger counts wherever he does it.
    bool _snapCheckDisabled = false;
    bool _fightOnce = false;
};

}  // namespace game
