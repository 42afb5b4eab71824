/*
 * Builds the model of a person on one object: skeleton, animator, clip events, anchors, particles
 * and ragdoll. AddCharacterModel makes the main components and joins them up, and the helpers
 * write through the references in CharacterModel, which is why even a const model can be filled
 * in. The version that takes a look adds a body on top. AddEquipment and AddGuardKit work on a
 * finished model and hang meshes on its rig. CharacterModel owns none of the components it refers
 * to, so it must not be used once the object is gone.
 */
#include "content/characters/model.h"

#include "content/art/character/character_ragdoll.h"
#include "content/art/character/clips.h"
#include "content/art/character/held_items.h"
#include "content/art/particles.h"
#include "content/characters/animations.h"
#include "content/templates/effects.h"
#include "engine/animation/animator.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/scene_object.h"
#include "foundation/transform_ids/transform_id_pair_handler.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/animation/animation_weight_controller.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "presentation/effects/character_effect_handler.h"
#include "prison/fights/ragdoll_effect.h"
#include "prison/npc/object_id_pair_handler.h"

namespace content {
namespace {

using engine::SceneObject;
using game::AnimationParticleType;

// In the head's space.
constexpr engine::Vector3 kMouth{0, 0.12f, 0.3f};
// Also the place of the face point in AddEvents, so moving it shifts more than the tears.
constexpr engine::Vector3 kEyes{0, 0.26f, 0.26f};
constexpr float kCryDuration = 1.6f;

// Hangs a mesh on a bone or an anchor and leaves it inactive, for the holder of the returned
// reference to switch on.
SceneObject& AddHiddenProp(engine::Transform& parent, std::string name, engine::MeshPtr mesh) {
    SceneObject& prop = parent.GetObject().AddChild(std::move(name));
    prop.AddComponent<engine::MeshRenderer>().mesh = std::move(mesh);
    prop.SetActive(false);
    return prop;
}

// Maps ids to places on the rig, so that a carried item can ask for a place by id without knowing
// the bones.
game::TransformIdPairHandler& AddAnchors(SceneObject& model, const CharacterRig& rig) {
    auto& anchors = model.AddComponent<game::TransformIdPairHandler>();
    anchors.id = kCharacterHolder;
    anchors.pairs = {{kLeftHandAnchor, rig.leftHand},
                     {kRightHandAnchor, rig.rightHand},
                     {kHeadAnchor, rig.head},
                     {kBackAnchor, rig.back}};
    return anchors;
}

game::AnimationEventController& AddEvents(SceneObject& model, const CharacterRig& rig) {
    auto& events = model.AddComponent<game::AnimationEventController>();
    // These fields take the rig's hand anchors, while the "Real" ones below take the hand bones
    // themselves.
    events.rightHand = events.rightHandIndex = rig.rightHand;
    events.leftHand = rig.leftHand;
    events.rightHandReal = rig[Bone::RightHand];
    events.leftHandReal = rig[Bone::LeftHand];
    events.rightFoot = rig[Bone::RightFoot];
    events.leftFoot = rig[Bone::LeftFoot];
    events.headPoint = rig[Bone::Head].GetObject().AddChild("FacePoint", kEyes).GetTransform();
    events.hitPoint = rig[Bone::Chest].GetObject().AddChild("HitPoint", {0, 0.3f, 0.2f}).GetTransform();
    events.spine2 = rig[Bone::Chest];
    return events;
}

// Marks a particle system with its type and enters it in the animator's list. The marker sits on
// the system's own object and is returned for a caller to keep, as is done with the kiss.
game::AnimationParticle& List(game::CharacterAnimator& animator, AnimationParticleType type,
                              engine::ParticleSystem& system, std::string soundId = {}) {
    auto& particle = system.GetObject().AddComponent<game::AnimationParticle>();
    particle.type = type;
    particle.particle = system;
    particle.soundId = std::move(soundId);
    animator.animationParticles.emplace_back(particle);
    return particle;
}

// The systems are reached in different ways. The kiss and the tears are known to both the events
// and the animator's list, the vomit to the events alone, and the stars to the list alone.
void AddParticles(const CharacterModel& model) {
    SceneObject& head = model.rig[Bone::Head].GetObject();
    model.events.kiss =
        List(model.animator, AnimationParticleType::Kiss, particles::Hearts(head.AddChild("Kiss", kMouth)), "kiss");
    model.events.vomitParticle = particles::Vomit(head.AddChild("Vomit", kMouth));

    // Nothing stops the tears, so they run dry by themselves.
    engine::ParticleSystem& tears = particles::Tears(head.AddChild("Tears", kEyes));
    tears.loop = false;
    tears.duration = kCryDuration;
    model.events.cryParticle = tears;
    List(model.animator, AnimationParticleType::Cry, tears, "cry");

    // Hangs on the head anchor, while the other systems here hang on the head bone.
    engine::ParticleSystem& stars = particles::StunStars(model.rig.head->GetObject().AddChild("Stun", {0, 0.1f, 0}));
    stars.GetObject().AddComponent<game::StunEffect>().particle = stars;
    List(model.animator, AnimationParticleType::Stun, stars);
}

// One RagdollEffect is shared: the animator holds it as its ragdoll, and the customization has it
// in its list of effects.
void AddRagdollEffect(const CharacterModel& model) {
    auto& effect = model.animator.GetObject().AddComponent<game::RagdollEffect>();
    effect.ragdollAnimator = AddRagdoll(model.rig);
    model.animator.ragdoll = effect;
    model.customization.effects.emplace_back(effect);
    // What goes with a fall: a puff of dust where the body lands. It holds no ragdoll of its own, since the fall
    // that it follows is the ragdoll's already.
    SceneObject& dust = model.rig[Bone::Hips].GetObject().AddChild("FallDust");
    dust.GetTransform().SetLocalScale(engine::Vector3(0.45f));
    // Goes into ragdollEffect, which is a different member from the ragdoll set above.
    model.animator.ragdollEffect.AddEffect(effects::Particles(particles::Dust(dust)));
}

// Makes two copies of one mesh, one in the right hand and one at the hips, for the accessory to
// switch between. The concrete type is returned so that a caller can fill in what only that kind
// has, as AddGuardKit does with the torch's light.
template <class Kind>
Kind& AddAccessory(const CharacterModel& model, game::AccessoryType type, const engine::MeshPtr& mesh,
                   engine::Vector3 onBelt, engine::Vector3 beltAngles) {
    auto& accessory = model.animator.GetObject().AddComponent<Kind>();
    accessory.type = type;
    accessory.actualModel = AddHiddenProp(*model.rig.rightHand, "Held" + mesh->name, mesh);
    accessory.fakeModel = AddHiddenProp(model.rig[Bone::Hips], "Stowed" + mesh->name, mesh);
    accessory.fakeModel->GetTransform().SetLocalPose(onBelt, engine::Euler(beltAngles), engine::kOne);
    // Both copies start inactive, so this call settles which of them shows. It has to come after
    // both models are set.
    accessory.SetModelState(false);
    model.animator.accessories.emplace_back(accessory);
    return accessory;
}

}  // namespace

CharacterModel AddCharacterModel(SceneObject& object, bool runs) {
    const CharacterRig rig = AddSkeleton(object, runs);
    // Values in braces are evaluated from left to right, so the animator is added before the
    // events and the customization. The rig must exist by then, because AddEvents reads its bones.
    const CharacterModel model{rig, object.AddComponent<game::CharacterAnimator>(), AddEvents(object, rig),
                               object.AddComponent<game::CharacterCustomization>()};
    model.animator.animator = rig.animator;
    model.animator.animationWeightController = AnimationWeights();
    model.animator.idleClip = CharacterClip("Idle");
    model.animator.animationEventController = model.events;
    model.animator.behaviourAnimationsAsset = BehaviourAnimations();
    model.animator.transformIdPairHandler = AddAnchors(object, rig);
    // The animator and the events refer to each other, so this link can be made only once both
    // exist.
    model.events.characterAnimator = model.animator;
    model.customization.bodyPoint = rig[Bone::Hips];
    model.customization.characterAnimator = model.animator;
    // AddEquipment appends its pairs to this handler, so it has to be here before a tool is added.
    model.customization.objectIdPairHandler = object.AddComponent<game::ObjectIdPairHandler>();
    AddParticles(model);
    AddRagdollEffect(model);
    return model;
}

// The look's runs flag goes to the skeleton, which is built before the body that is put on it.
CharacterModel AddCharacterModel(SceneObject& object, const Look& look) {
    const CharacterModel model = AddCharacterModel(object, look.runs);
    AddBody(model.rig, "Skin", look);
    return model;
}

void AddEquipment(const CharacterModel& model, std::string id, engine::MeshPtr mesh) {
    auto& pair = model.animator.GetObject().AddComponent<game::IdObjectPair>();
    // The id is copied for the object's name here and moved into the pair afterwards. The other
    // way round, the prop would be named from a string already moved from.
    pair.go = AddHiddenProp(*model.rig.rightHand, id, std::move(mesh));
    pair.id = std::move(id);
    model.customization.objectIdPairHandler->pairs.emplace_back(pair);
}

void AddGuardKit(const CharacterModel& model) {
    // Static, so that the guards share one mesh of each kind.
    static const engine::MeshPtr batonMesh = BatonMesh();
    static const engine::MeshPtr torchMesh = TorchMesh();
    AddAccessory<game::Accessory>(model, game::AccessoryType::Baton, batonMesh, {-0.24f, 0.06f, -0.12f}, {200, 0, 0});
    auto& torch = AddAccessory<game::Flashlight>(model, game::AccessoryType::Flashlight, torchMesh, {0.22f, 0, -0.16f},
                                                 {90, 0, 0});

    // Tilted down, so that it lights the ground ahead.
    auto& beam = torch.actualModel->AddChild("Beam", {0, 0, 0.22f}, {18, 0, 0}).AddComponent<engine::Light>();
    // The beam is a child of the held copy, so it can shine only while that copy is active.
    beam.kind = engine::Light::Kind::Spot;
    beam.color = palette::kLamp;
    beam.intensity = 5;
    beam.spotAngle = 45;
    beam.range = 9;
    beam.castShadows = false;
    torch.light = beam.GetTransform();
}

}  // namespace content
