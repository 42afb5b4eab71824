/*
 * Assembles the physical body of a character and fills in the brain's references to it.
 * AddCharacterBody comes first, as it creates the "Model" child that AddFixedModel hangs a look
 * on; brains dressed from an appearance group need only the first step.
 */
#include "content/characters/body.h"

#include "content/art/particles.h"
#include "content/economy/upgrades.h"
#include "content/layers.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "idle/characters/character_animator.h"
#include "idle/economy/character_persist_data_helper.h"
#include "presentation/effects/character_effect_handler.h"

namespace content {

void AddCharacterBody(game::CharacterBrainBase& brain, game::CharacterType type, float speed,
                      std::string_view statsId) {
    engine::SceneObject& root = brain.GetObject();
    const bool isPlayer = type == game::CharacterType::Player;
    root.SetLayer(isPlayer ? layers::kPlayer : layers::kNpc);

    auto& capsule = root.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(kBodyRadius);
    capsule.SetHeight(kCharacterHeight);
    // Raised by half the height, so that the capsule's foot rests at the root's origin and not
    // half below the floor.
    capsule.SetCenter({0, kCharacterHeight / 2, 0});

    brain.rigid = root.AddComponent<engine::Rigidbody>();
    // Physics moves only the player; collisions do not push a kinematic body about.
    brain.rigid->isKinematic = !isPlayer;
    // Keeps collisions from tipping the upright capsule over.
    brain.rigid->constraints = engine::BodyConstraints::FreezeRotation;

    brain.agent = root.AddComponent<engine::NavAgent>();
    brain.agent->speed = speed;
    brain.agent->radius = kBodyRadius;

    brain.character = root.AddComponent<game::Character>();
    brain.character->characterType = type;
    brain.characterPersistDataHelper = upgrades::AddStats(root, statsId);
    brain.characterModelParent = root.AddChild("Model").GetTransform();

    brain.characterEffectHandler = root.AddComponent<game::CharacterEffectHandler>();
    brain.characterEffectHandler->destroyedParticle =
        particles::Poof(root.AddChild("Poof", {0, kCharacterHeight / 2, 0}));
}

CharacterModel AddFixedModel(game::CharacterBrainBase& brain, const Look& look) {
    // Needs characterModelParent, so the body has to be added before. The animator is wired here
    // because no appearance group will supply the model.
    const CharacterModel model = AddCharacterModel(brain.characterModelParent->GetObject().AddChild("Look"), look);
    brain.characterAnimator = model.animator;
    return model;
}

}  // namespace content
