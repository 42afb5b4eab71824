#include "content/shop/work_room_rewards.h"

#include "content/flags.h"
#include "content/shop/hud_rewards.h"
#include "shop/rewards/ui/work_room_reward_uis.h"

namespace content {

void AddWorkRoomRewards(engine::SceneObject& rewards, game::RewardManager& manager, const Hud& hud) {
    AddHudReward<game::MachineSpeedRewardUI>(
        rewards, manager, hud,
        {.id = "machine_speed",
         .name = "MachineSpeed",
         .icon = "energy",
         .caption = "Fast wash",
         .title = "Fast machines",
         .description = "The washers and irons run VALUE times as fast until the next load of laundry is done.",
         .color = palette::kBlue,
         .corner = game::RewardUIPosition::TopLeft,
         .conditions = {flags::Held("level_laundry")}});
}

}  // namespace content
