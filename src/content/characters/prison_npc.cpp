/*
 * Hangs child objects and components on an NPC's brain and stores what it makes in the brain's own
 * fields, so later code reaches the parts through the brain. The animation event sets are rows of
 * one constant table; EventSet turns a row into an asset, and AddGangHandler fetches its "follow"
 * row that way. AddPartnerSpot makes a spot that travels with its owner, whereas PlaceSpot gives
 * an existing spot its behaviour and position from the floor plan.
 */
#include "content/characters/prison_npc.h"

#include <stdexcept>

#include "content/characters/appearances.h"
#include "content/flags.h"
#include "content/layers.h"
#include "content/templates/gang.h"
#include "content/templates/stealing.h"
#include "engine/data/enum_names.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "foundation/states/game_state_listener.h"
#include "idle/appearance/character_customization.h"
#include "presentation/animation/animation_events_asset.h"
#include "prison/gang/gang_indicators.h"
#include "prison/gang/prisoner_gang_state_handler.h"
#include "prison/npc/object_id_pair_handler.h"
#include "prison/npc/prison_interactable_object.h"
#include "prison/npc/prisoner_brain.h"
#include "prison/npc/searchers.h"
#include "prison/stealing/currency_carrier.h"

namespace content {
namespace {

using enum game::BehaviourAnimationType;
using game::AnimationEventData;
using game::BehaviourAnimationType;

// Serves both as the last field of the event sets and as the radius of the search sphere in
// AddPairing, so a change here moves the two together.
constexpr float kMeetingDistance = 0.8f;

/// Walks from spot to spot, and does this to whoever crosses his way.
constexpr AnimationEventData Meets(BehaviourAnimationType own, BehaviourAnimationType answer) {
    // The fields are positional and the answer goes first: Meets(Push, GetPushed) gives
    // {GetPushed, Push, Thinking, true, true, 0.8}.
    return {answer, own, Thinking, true, true, kMeetingDistance};
}

/// Keeps to the spots of one behaviour and starts nothing.
constexpr AnimationEventData Keeps(BehaviourAnimationType idle, bool canBeInterrupted) {
    return {Idle1, Idle1, idle, false, canBeInterrupted, kMeetingDistance};
}

// The guard_poke row is spelled out because Meets fixes the fifth field, which Keeps calls
// canBeInterrupted, at true, and this row needs false.
constexpr std::pair<std::string_view, AnimationEventData> kEventSets[] = {
    {"stroll", Keeps(Thinking, true)},
    {"shove", Meets(Push, GetPushed)},
    {"barge", Meets(ShoulderHit, ShoulderGetHit)},
    {"trip", Meets(Trip, Falling)},
    {"handshake", Meets(HandShake, HandShake)},
    {"argue", Meets(Argument, Argument)},
    {"lean", Keeps(LeanToWall, false)},
    {"sit", Keeps(SitAndLook, false)},
    {"look", Keeps(LookAround, true)},
    {"follow", Keeps(Thinking, false)},
    {"guard_round", Keeps(Thinking, false)},
    {"guard_poke", {GetPushed, GuardPoke, Thinking, true, false, kMeetingDistance}},
};

game::MoppingIndicatorController& AddMopping(engine::SceneObject& object, game::PrisonerBrain& inmate) {
    auto& mopping = object.AddComponent<game::MoppingIndicatorController>();
    mopping.mopListener = flags::AddListener(object, {flags::Held("mopping")});
    // The mop is a part of the look, which is built later.
    mopping.onMoppingStateChanged.AddAuthored(&inmate, [&inmate](bool isMopping) {
        // Looked up at each change and not when wiring, since the handler does not exist yet at
        // that point. The look has to be in place before the first change of the mopping state.
        const auto equipment = inmate.GetComponentInChildren<game::ObjectIdPairHandler>();
        equipment->EquipItems(isMopping ? std::vector<std::string>{appearances::kMop} : std::vector<std::string>{});
    });
    return mopping;
}

}  // namespace

// The lambda captures a pointer into the constant table, which lives as long as the program, so it
// stays valid whenever the asset gets filled. An unknown name throws before anything is defined
// under it.
game::AnimationEventsAsset& EventSet(std::string_view name) {
    const auto set = std::ranges::find(kEventSets, name, [](const auto& entry) { return entry.first; });
    if (set == std::end(kEventSets)) throw std::invalid_argument(fmt::format("There is no event set \"{}\".", name));
    return engine::Assets::Define<game::AnimationEventsAsset>(
        name, [set](auto& asset) { asset.animationEventData = set->second; });
}

void AddPairing(game::PrisonLevelBrain& brain) {
    // With a radius of 0.8 around a centre 0.8 up and 0.3 ahead, the sphere spans heights 0 to 1.6
    // and reaches 1.1 in front but only 0.5 behind.
    engine::SceneObject& sphere = brain.GetObject().AddChild("NpcSearcher", {0, 0.8f, 0.3f});
    sphere.SetLayer(layers::kNpcSearch);
    brain.prisonerSearcher = sphere.AddComponent<game::CharacterSearcher>();
    brain.prisonerSearcher->searchArea = sphere.AddComponent<engine::SphereCollider>();
    brain.prisonerSearcher->searchArea->SetTrigger(true);
    brain.prisonerSearcher->SetAreaRadius(kMeetingDistance);
    brain.prisonerInteractable = AddPartnerSpot(brain, "PartnerSpot");
}

game::PrisonInteractableObject& AddPartnerSpot(game::PrisonLevelBrain& brain, std::string name) {
    // The half turn makes whoever takes the spot look back at its owner, 0.95 away.
    engine::SceneObject& ahead = brain.GetObject().AddChild(std::move(name), {0, 0, 0.95f}, {0, 180, 0});
    auto& spot = ahead.AddComponent<game::PrisonInteractableObject>();
    spot.isEnvironment = true;
    spot.Setup();
    return spot;
}

void AddPurse(game::PrisonLevelBrain& brain) { brain.questCurrencyCarrier = AddCarrier(brain.GetObject()); }

// Links both ways: the handler knows its inmate and the inmate his handler. The parts sit on a
// child of their own, apart from the inmate's own components.
void AddGangHandler(game::PrisonerBrain& inmate) {
    engine::SceneObject& object = inmate.GetObject().AddChild("Gang");
    auto& handler = object.AddComponent<game::PrisonerGangStateHandler>();
    handler.brain = inmate;
    handler.gangIndicatorController = AddGangMarker(object);
    handler.followPlayerListener = flags::AddListener(object, {flags::Held("day")});
    handler.warpListener = flags::AddListener(object, {flags::Held("day")});
    handler.moppingIndicatorController = AddMopping(object, inmate);
    handler.animationEventsObject = EventSet("follow");
    inmate.gangStateHandler = handler;
}

void PlaceSpot(game::PrisonInteractableObject& spot, const plan::Spot& place) {
    // A behaviour name that does not parse throws here, before the spot has been moved.
    spot.type = engine::ParseEnum<BehaviourAnimationType>(place.behaviour).value();
    spot.GetTransform().SetPositionAndRotation(place.pose.position, engine::Euler(place.pose.Angles()));
    spot.Setup();
    // Written after Setup, so that nothing Setup does to the point can replace the approach from
    // the plan.
    spot.navmeshPoint->SetPosition(place.approach);
}

}  // namespace content
