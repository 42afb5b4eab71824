/*
 * Puts the character's model under this object at creation, connects the model's animator to the
 * movement and stack helpers, and from then on runs the room's Logic() after each frame.
 */
#include "quests/gang_workers/worker_logic_runner.h"

#include "engine/engine.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "idle/stacks/stack_listeners.h"
#include "quests/gang_workers/worker_logic_handler.h"

namespace game {

void WorkerLogicRunner::OnCreate() {
    game::CharacterCustomization& model = appearance->GetCustomCustomization();
    engine::Transform& pose = model.GetTransform();
    // The parent comes first: the local values below are then relative to this object, so the
    // model sits exactly on it.
    pose.SetParent(&GetTransform());
    pose.SetLocalPosition(engine::kZero);
    pose.SetLocalRotation(engine::kIdentity);
    pose.SetLocalScale(engine::kOne);
    _characterCustomization = model;

    magnitudeSetter->Init(model.characterAnimator->animator, logicHandler->agent);
    stackActionHelper->characterAnimator = model.characterAnimator;
}

void WorkerLogicRunner::OnAfterFrame() { logicHandler->Logic(); }

}  // namespace game
