/*
 * Sets up people who take no part in the economy, in two ways. FurnishNpc prepares one who walks
 * about and plays behaviours, and AddExtra one who stays put with a single clip. Neither uses
 * AddCharacterBody, so they get no capsule, rigid body or stats here.
 */
#include "content/characters/extras.h"

#include "content/art/character/clips.h"
#include "content/characters/animations.h"
#include "content/characters/appearances.h"
#include "content/characters/body.h"
#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/movement/agent_movement_magnitude_setter.h"
#include "foundation/movement/navmesh_movement_controller.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "prison/npc/base_npc.h"
#include "prison/npc/interactable_object_container.h"
#include "prison/npc/npc_prisoner.h"

namespace content {

void FurnishNpc(game::BaseNpc& npc, game::AppearanceAttributeGroup& looks, float speed) {
    engine::SceneObject& object = npc.GetObject();
    auto& agent = object.AddComponent<engine::NavAgent>();
    agent.speed = speed;
    agent.radius = kBodyRadius;

    // Only an empty holder at this point; the looks go to the handler as a group and not as a
    // finished model.
    npc.parent = object.AddChild("Model").GetTransform();
    npc.navmeshMovementController = object.AddComponent<game::NavmeshMovementController>();
    // Must be the agent set up above, so that its speed and radius apply to the movement.
    npc.navmeshMovementController->agent = agent;
    npc.appearanceAttributeHandler = object.AddComponent<game::AppearanceAttributeHandler>();
    npc.appearanceAttributeHandler->attributeGroups = {looks};
    npc.interactableObjectUser = object.AddComponent<game::InteractableObjectUser>();
    npc.agentMagnitudeSetter = object.AddComponent<game::AnimatorMagnitudeSetterUpdated>();
    npc.behaviours = BehaviourAnimations();
}

game::NpcPrisoner& AddExtra(engine::SceneObject& object, std::string_view clip) {
    auto& extra = object.AddComponent<game::NpcPrisoner>();
    extra.appearanceAttributeGroup = appearances::Inmates();
    // The model is created right away under the object, because the animator wired next belongs to
    // the model and not to the object itself.
    const engine::SceneObject& model =
        extra.appearanceAttributeGroup->characterCustomization->Instantiate(&object.GetTransform());
    extra.animator = model.GetComponent<engine::Animator>();
    extra.clipToPlay = CharacterClip(clip);
    return extra;
}

}  // namespace content
