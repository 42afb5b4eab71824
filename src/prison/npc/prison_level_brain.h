#pragma once

#include "idle/characters/character_brain_base.h"
#include "quests/core/quest_data.h"

namespace game {

class AnimationEventsAsset;
class CharacterSearcher;
class IdHolder;
class QuestCurrencyCarrier;
class StealQuestData;
struct AnimationEventData;

/// What guards and inmates share: the little scenes that two of them play when they meet by day, the purse that
/// they carry during the steal quest, and the way onto and off a spot.
class PrisonLevelBrain : public CharacterBrainBase {
public:
    // Authored.
    engine::Ref<QuestCurrencyCarrier> questCurrencyCarrier;
    engine::Ref<CharacterSearcher> prisonerSearcher;
    /// A spot on this character, for its partner in a paired event.
    engine::Ref<PrisonInteractableObject> prisonerInteractable;
    /// The event set in use.
    engine::Ref<AnimationEventsAsset> animationEventsAsset;

    BehaviourAnimationType CurrentBehaviour() const { return currentBehaviour; }
    /// Whether search spheres pass this character over.
    virtual bool InteractDisabled() const;
    virtual bool IsStealCurrencyDataAvailable() const { return true; }

    /// Another prison NPC has come near (true) or has gone. Subclasses subscribe it to `prisonerSearcher`.
    void OnBrainStateChanged(bool state);
    void HandleStealQuest(const QuestData& quest);
    void SnapAction(bool doJump, bool doLook, const engine::Transform& snapPosition, bool snapIn,
                    Action onComplete = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The pool that this character's purse is drawn from.
    virtual engine::Ref<IdHolder> CarrierId(const StealQuestData& data) const;

    const AnimationEventData& EventData() const;
    const BehaviourAnimationData& BehaviourData(BehaviourAnimationType type) const;
    /// Whether it roams from one Thinking spot to the next when idle.
    bool IsRoamer() const;
    /// Any free Thinking spot for a roamer, else the nearest free spot of the type. There may be none.
    engine::Ref<PrisonInteractableObject> FindYardSpot(BehaviourAnimationType type) const;
    /// Walks to the spot after `moveDelay`, and starts to settle on it.
    engine::Routine WalkOntoSpot(BehaviourAnimationData data, engine::Ref<PrisonInteractableObject> spot);
    void LeaveSpot(const BehaviourAnimationData& data, const PrisonInteractableObject& spot);
    /// Repeats the last clip of a looping behaviour for as long as the animator loops.
    engine::Routine LoopLastClip(BehaviourAnimationData data);

private:
    void OnQuestSelected(const QuestData& quest) { HandleStealQuest(quest); }
    engine::Routine GetQuestRoutine();
};

}  // namespace game
