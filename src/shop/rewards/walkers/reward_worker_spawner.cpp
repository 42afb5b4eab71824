#include "shop/rewards/walkers/reward_worker_spawner.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "quests/gang_workers/gang_worker.h"
#include "quests/gang_workers/worker_world_data.h"

namespace game {

void RewardWorkerSpawner::PlayEffect() {
    if (_worker || _spawn) return;
    _spawn = StartRoutine(Spawn());
}

void RewardWorkerSpawner::ResetEffect() {
    StopRoutine(std::exchange(_spawn, {}));
    if (_worker) engine::Destroy(_worker->GetObject());
    _worker = {};
}

// A frame later: the claim that raises the flag places `place` in the same frame, in either order.
engine::Routine RewardWorkerSpawner::Spawn() {
    co_await engine::NextFrame();
    _spawn = {};
    if (!workerTemplate || !characterData || !worldData || !place) co_return;
    const engine::Vector3 at = place->Position();
    engine::SceneObject& copy = workerTemplate->Instantiate(at, worldData->spawn->Rotation());
    _worker = copy.GetComponent<GangWorker>();
    if (!_worker) {
        engine::Destroy(copy);
        throw std::logic_error("The reward worker's template has no GangWorker on its root.");
    }
    _worker->Init(characterData, worldData, workerIndex);
    // A gang member comes in with the player; this one starts where the reward stood.
    if (_worker->agent) _worker->agent->Warp(at);
}

}  // namespace game
