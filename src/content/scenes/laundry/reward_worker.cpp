// The hired hand of a reward walks in by the door, and once claimed works in the laundry as a gang member does.

#include "content/characters/gang_workers.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/scenes/laundry/laundry.h"
#include "content/scenes/laundry/laundry_plan.h"
#include "content/shop/walking_rewards.h"
#include "content/templates/effects.h"
#include "engine/engine.h"
#include "prison/gang/gang_character_data.h"
#include "quests/gang_workers/worker_world_data.h"
#include "shop/rewards/walkers/reward_worker_effect_setter.h"
#include "shop/rewards/walkers/reward_worker_spawner.h"
#include "shop/rewards/world/moving_reward_point.h"

namespace content {

using namespace laundry_plan;

namespace {

/// Beside the gang's places, out of the way.
constexpr Vector3 kRewardWorkerIdle{0, 0, -5.2f};

}  // namespace

// The start point, the effect setter and the working flag are all tied together by
// kRewardWorkerId, so a change of id has to reach all three.
void AddLaundryRewardWorker(LaundryLevel& laundry) {
    engine::SceneObject& root = laundry.scene.Add("RewardWorker");
    auto& start = root.AddChild("RewardWorkerStart", kExit).AddComponent<game::MovingRewardPointAdder>();
    start.id = Id(kRewardWorkerId);

    auto& setter = root.AddComponent<game::RewardWorkerEffectSetter>();
    setter.idHolder = Id(kRewardWorkerId);
    // The same transform serves the spawner as its place further down, so it must be set before
    // that line.
    setter.target = root.AddChild("RewardWorkerPlace", kRewardWorkerIdle).GetTransform();

    // Has the same spawn place and yaw as the gang's slots, so he comes in as they do.
    auto& slot = root.AddChild("RewardWorkerSlot", kExit, {0, 180, 0}).AddComponent<game::WorkerWorldData>();
    slot.spawn = slot.GetTransform();
    // One transform is both idle and afk. It lies midway between the gang's two idle places, at x
    // -0.8 and 0.8 on the same line.
    slot.idle = slot.afk = root.AddChild("RewardWorkerIdle", kRewardWorkerIdle).GetTransform();

    auto& spawner = root.AddComponent<game::RewardWorkerSpawner>();
    spawner.workerTemplate = LaundryGangWorker();
    spawner.characterData = RewardWorkerMember();
    spawner.worldData = slot;
    spawner.place = setter.target;
    // The spawner depends on a flag whose name is the reward's id with "_working" added, so it is
    // wired up here but acts on that flag.
    effects::While(root.AddChild("WhileWorking"), {flags::Held(std::string(kRewardWorkerId) + "_working")}, {spawner});
}

}  // namespace content
