#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/contracts/toggleable.h"

namespace engine {
class Animator;
class AudioClip;
class NavObstacle;
}  // namespace engine

namespace game {

class CharacterBrainBase;

/// A door that stands open while somebody is in its trigger. It can be locked, or held for certain inmates, and it
/// tells the player why he cannot pass.
class IdleDoor : public engine::Component, public IToggleable {
public:
    /// Whether it is open.
    engine::Event<bool, IdleDoor&> onDoorToggle;
    /// The brain is empty for a collider that has none.
    engine::Event<IdleDoor&, engine::Ref<CharacterBrainBase>> onTriggerExit;

    // Authored.
    /// Its "Blend" runs from 0, shut, to 1.
    engine::Ref<engine::Animator> animator;
    float duration = 0.5f;
    engine::Ref<engine::Collider> collider;
    /// They bar the doorway while the door is locked.
    std::vector<engine::Ref<engine::NavObstacle>> openObstacles;
    /// These stop only the player.
    engine::Ref<engine::SceneObject> playerObstacle, playerObstacle2;
    /// Just inside.
    engine::Ref<engine::Transform> snapPoint;
    bool canShowInfo = false;
    /// A cell's door. Any other reminds the player of unfinished work.
    bool isPersonelDoor = false;
    std::shared_ptr<engine::AudioClip> clip;
    /// It belongs to the player's cell.
    bool isSelected = false;

    /// Whether it is open.
    bool CurrentState() const { return _currentState; }
    bool IsLocked() const { return _aiDisabled; }
    bool IsCloseToSnap(engine::Vector3 position) const;

    /// True locks it.
    void SetDisable(bool state);
    void SetOpenObstacles(bool state);
    void SetSelected(bool state) { isSelected = state; }
    void SetPlayerObstacle(bool state);
    void SetPlayerObstacle2(bool state);

    // While anybody holds the door, other people do not count.
    void AddOpener(engine::Ref<CharacterBrainBase> brain);
    void RemoveOpener(engine::Ref<CharacterBrainBase> brain);
    void RemoveOpeners() { _doorOpeners.clear(); }
    bool HasPrisonerBrain() const { return !_doorOpeners.empty(); }

    // The player's door gives no hints while a guard looks in.
    void OnAlmostCaught() { AllowOwnInfo(false); }
    void OnAlmostCaughtEnd() { AllowOwnInfo(true); }

    /// Shuts and locks it, whoever stands in it.
    void ForceClose();
    /// Opens and unlocks it, or shuts and locks it.
    void Force(bool state);
    void DestroyCollider();

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnToggleState(bool, IToggleable&) override {}

    bool TriggerDisabled(const engine::Collider& other) const;
    bool IsOwnDoor() const;
    void AllowOwnInfo(bool state);
    void CheckDoorsActivity(bool throwEvent, bool state, bool isPlayer);
    void SetState();
    void SetBlend(bool open);
    void ShowInfo(bool throwEvent, bool state, bool isPlayer) const;
    void SendInfo(const std::string& text, bool state) const;

    std::vector<engine::Ref<engine::Collider>> _colliders;
    std::vector<engine::Ref<CharacterBrainBase>> _doorOpeners;
    float _blend = 0;
    bool _aiDisabled = false;
    bool _currentState = false;
};

}  // namespace game
