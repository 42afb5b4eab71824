/*
 * Defines the template of a hired worker and the manager that brings workers into a room.
 * BuildWorker assembles one from a body, a fixed look, a stack for the three kinds of laundry and
 * a hidden snore effect. Worker and manager each subscribe to a game event through Listen: the
 * worker hears of unlocked buildings, the manager of bought characters.
 */
#include "content/characters/workers.h"

#include "content/art/particles.h"
#include "content/characters/body.h"
#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "content/economy/upgrades.h"
#include "content/templates/carrying.h"
#include "foundation/events/event_listener.h"
#include "idle/characters/character_animator.h"
#include "idle/characters/character_building_unlock_handler.h"
#include "idle/stacks/idle_stack.h"
#include "idle/workers/worker_ai.h"
#include "idle/workers/worker_manager.h"

namespace content {
namespace {

constexpr float kWorkerSpeed = 3.5f;

/// An inmate whose cap shows from afar that he is on the player's side.
Look WorkerLook() {
    Look look = InmateLook(4);
    look.hair = Hair::Fringe;
    look.hat = Hat::Cap;
    look.hatColor = palette::kGreen;
    return look;
}

// Hands back the list of responses for the caller to add to. Both callers put the listener on the
// object that holds the component it calls.
game::ObjectCallbackList& Listen(engine::SceneObject& object, game::ObjectEvent& channel) {
    auto& listener = object.AddComponent<game::ObjectEventListener>();
    listener.gameEvent = channel;
    return listener.responseCallbacks;
}

void BuildWorker(engine::SceneObject& root) {
    auto& worker = root.AddComponent<game::WorkerAI>();
    // Keep this ahead of the lines below, which read the worker's agent and
    // characterPersistDataHelper.
    AddCharacterBody(worker, game::CharacterType::AI, kWorkerSpeed, upgrades::kWorker);
    const CharacterModel model = AddFixedModel(worker, WorkerLook());
    worker.navMeshAgent = worker.agent;
    // Both fields refer to the same stack, so what goes in through one is seen through the other.
    worker.stacker = worker.idleStack = AddStack(
        root, {.currencies = {currencies::kDirtyClothes, currencies::kCleanClothes, currencies::kIronedClothes},
               .stats = worker.characterPersistDataHelper,
               .animator = model.animator});

    worker.sleepingParticle = model.rig.head->GetObject().AddChild("Snore");
    // The particles play on enabling and the object is then switched off, so activating it is all
    // it takes to start the snoring.
    particles::Snore(*worker.sleepingParticle).playOnEnable = true;
    worker.sleepingParticle->SetActive(false);

    root.AddComponent<game::CharacterBuildingUnlockHandler>().characterBrain = worker;
    Listen(root, channels::BuildingUnlock()).AddAuthored(&worker, &game::WorkerAI::OnBuildingUnlocked);
}

}  // namespace

engine::Template& WorkerTemplate() { return engine::Template::Define("Worker", BuildWorker); }

game::WorkerManager& AddWorkerManager(engine::SceneObject& object) {
    object.AddComponent<game::CharacterSpawner>().dontDestroy = false;
    auto& manager = object.AddComponent<game::WorkerManager>();
    // Workers appear at the object itself, so placing the object places them.
    manager.spawnPoint = object.GetTransform();
    Listen(object, channels::CharacterBuy()).AddAuthored(&manager, &game::WorkerManager::OnCharacterBuy);
    return manager;
}

}  // namespace content
