/*
 * Gives a character a trigger sphere on a child object and wires it to the controller that hits
 * rocks.
 */
#include "content/templates/rock_reach.h"

#include "content/art/sounds.h"
#include "content/layers.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/character_brain_base.h"
#include "quests/quest_mine/resource_hit_controller.h"

namespace content {

game::ResourceHitController& AddRockReach(game::CharacterBrainBase& brain, const game::ResourceHitSetting& setting) {
    engine::SceneObject& sensor = brain.GetObject().AddChild("RockReach");
    sensor.SetLayer(layers::kSensor);
    // A kinematic body follows the character without being pushed by physics, and keeps this
    // trigger apart from the character's own body.
    sensor.AddComponent<engine::Rigidbody>().isKinematic = true;
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(setting.radius);
    sphere.SetCenter({0, 0.5f, 0});

    auto& reach = sensor.AddComponent<game::ResourceHitController>();
    reach.interactableIdList = {kRockId};
    reach.sphereCollider = sphere;
    reach.characterBrain = brain;
    reach.rotateTarget = brain.GetTransform();
    // The brain needs its animator before this call. Without one the reach is still built, but
    // gets no source of clip events.
    if (brain.characterAnimator) reach.animationEventController = brain.characterAnimator->animationEventController;
    reach.setting = setting;
    reach.clips = {SoundClip("rock_hit_1"), SoundClip("rock_hit_2"), SoundClip("rock_hit_3")};
    return reach;
}

}  // namespace content
