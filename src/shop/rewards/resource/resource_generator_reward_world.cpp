#include "shop/rewards/resource/resource_generator_reward_world.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/math/math.h"
#include "idle/economy/resource_item.h"
#include "shop/rewards/resource/resource_generator.h"

namespace game {

int ResourceGeneratorRewardWorld::Amount() const { return std::min(engine::TruncateToInt(ItemValue()), kMaxAmount); }

// A value below one would send nothing for the ad or the price.
bool ResourceGeneratorRewardWorld::CanShow() { return Amount() >= 1 && generator && RewardItemWorld::CanShow(); }

engine::Routine ResourceGeneratorRewardWorld::EarnRewardRoutine() {
    if (ItemValue() > static_cast<float>(kMaxAmount)) {
        engine::Log::Warning("The reward \"{}\" sends {} of each item, not its remote value of {}.", Id(), kMaxAmount,
                             ItemValue());
    }
    EarnStateChanged.Raise(true);
    generator->SetAmounts(Amount());
    ExecuteClaimTasks();
    generator->SendToPlayerStacker(
        kSendDuration, [] { EarnStateChanged.Raise(false); }, [this](ResourceItem& item) { OnItemCreated(item); });
    co_await engine::NextFrame();
}

void ResourceGeneratorRewardWorld::OnItemCreated(ResourceItem& item) {
    if (!enabledId.empty()) item.SetToggle(ResourceId::Dynamite, false);
}

// Whatever is still to be sent is lost with the level; the stack's listeners hear that the sending is over.
void ResourceGeneratorRewardWorld::OnSceneWillChange(SceneType sceneType) {
    RewardItemWorld::OnSceneWillChange(sceneType);
    if (!generator) return;
    const bool wasSending = generator->IsSending();
    generator->StopRoutine();
    if (wasSending) EarnStateChanged.Raise(false);
}

}  // namespace game
