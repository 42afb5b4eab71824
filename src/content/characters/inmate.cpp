/*
 * Turns an object into an inmate: a brain with a body, then the parts for meeting others, talking
 * and fighting. AddInmate runs the steps, and the helpers here hang child objects on the root and
 * store what the brain needs in its fields. The ties to the player go partly through flags: the
 * searcher listens to one, and the brain gets an invoker for another that stops the player's
 * movement.
 */
#include "content/characters/inmate.h"

#include "content/characters/appearances.h"
#include "content/characters/body.h"
#include "content/characters/prison_npc.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/screens/bars.h"
#include "content/templates/carrying.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "presentation/animation/animation_events_asset.h"
#include "presentation/animation/random_pool_controller.h"
#include "prison/fights/fight_effects.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/npc/searchers.h"

namespace content {
namespace {

using engine::SceneObject;
using game::PrisonerBrain;

constexpr float kWalkSpeed = 2.2f;
constexpr float kHitInterval = 0.3f;

/// Most of them keep to themselves.
void AuthorTempers(game::RandomPoolController& pool) {
    // The weights add up to 15, so a stroll has 4 chances in 15, and the four sets at weight 1
    // have 4 in 15 between them. Raising one weight lowers the share of the rest.
    pool.items = {{EventSet("stroll"), 4}, {EventSet("lean"), 3},  {EventSet("look"), 2},  {EventSet("handshake"), 2},
                  {EventSet("argue"), 1},  {EventSet("barge"), 1}, {EventSet("shove"), 1}, {EventSet("trip"), 1}};
}

void AddPlayerPairing(PrisonerBrain& inmate) {
    SceneObject& sphere = inmate.GetObject().AddChild("PlayerSearcher", {0, 0.8f, 0.3f});
    sphere.SetLayer(layers::kPlayerTrigger);
    inmate.playerSearcher = sphere.AddComponent<game::PlayerSearcher>();
    // No radius is given, so the size of the search area is the collider's default.
    inmate.playerSearcher->searchArea = sphere.AddComponent<engine::SphereCollider>();
    inmate.playerSearcher->searchArea->SetTrigger(true);
    // The condition holds while the "day" flag is absent.
    inmate.playerSearcher->gameStateListener = flags::AddListener(sphere, {flags::Absent("day")});
    inmate.playerInteractable = AddPartnerSpot(inmate, "PlayerSpot");
}

void AddTalkingBubble(PrisonerBrain& inmate) {
    SceneObject& bubble = AddBillboard(inmate.GetObject(), "Bubble", {0, 1.9f, 0});
    kit::Icon(kit::WorldCanvas(bubble, "Canvas", {0, 0}), "💬", 72).At(kit::align::kCenter, {20, 32});
    // Starts hidden. The brain keeps the transform and reaches the bubble through it.
    bubble.SetActive(false);
    inmate.talkingBouble = bubble.GetTransform();
}

void AddFighting(PrisonerBrain& inmate) {
    SceneObject& root = inmate.GetObject();
    inmate.SetHitInterval(kHitInterval);
    inmate.characterFightEffectListener = root.AddComponent<game::CharacterFightEffectListener>();
    // This flag is among the player's movement blockers, so raising it keeps him from walking.
    inmate.prisonerRoomPlayerAction = flags::AddInvoker(root, "room_action");

    // Placed 0.2 above the talking bubble, so that the two have different heights.
    const auto canvas = kit::WorldCanvas(AddBillboard(root, "FightBars", {0, 2.1f, 0}), "Canvas", {0, 0});
    inmate.healthBar = bars::Health(canvas, palette::kRed);

    // characterModelParent is dereferenced here, so it has to be set before AddFighting runs.
    inmate.onTakeDamage.AddAuthored(&effects::Punch(*inmate.characterModelParent, 0.12f, 0.2f),
                                    &game::BaseAnimationEffect::PlayEffect);
    inmate.onDestroyed.AddAuthored(&effects::Sound(root, "knockout"), &game::BaseAnimationEffect::PlayEffect);
}

}  // namespace

PrisonerBrain& AddInmate(SceneObject& root) {
    using enum game::BehaviourAnimationType;

    auto& inmate = root.AddComponent<PrisonerBrain>();
    AddCharacterBody(inmate, game::CharacterType::AI, kWalkSpeed);
    inmate.appearanceAttributeGroup = appearances::Inmates();
    inmate.eventBehaviours = engine::Assets::Define<game::RandomPoolController>("InmateTempers", AuthorTempers);
    inmate.behaviourAnimationTypes = {Sleep, Toilet, Thinking, LeanToWall};

    AddPairing(inmate);
    AddPlayerPairing(inmate);
    AddTalkingBubble(inmate);
    AddPurse(inmate);
    AddGangHandler(inmate);
    AddFighting(inmate);
    return inmate;
}

}  // namespace content
