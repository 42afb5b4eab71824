/*
 * Has the dequeue handler create a VIP customer who carries the reward's money multiplier, and
 * clears the effect once that customer's task is complete.
 */
#include "shop/rewards/walkers/infirmary_vip_customer_setter.h"

#include <algorithm>

#include "engine/world/template.h"
#include "engine/world/transform.h"
#include "idle/customers/customer_brain.h"
#include "quests/infirmary/infirmary_customer_dequeue_handler.h"
#include "shop/rewards/base_reward_item.h"

namespace game {

// The cast drops the fraction and 1 is the least: 2.9 gives 2, while 0.5 and -3 both give 1.
int InfirmaryVipCustomerSetter::MoneyMultiplier(float value) { return std::max(1, static_cast<int>(value)); }

// The VIP ends the effect itself, by being healed; it needs no flags of its own before that.
void InfirmaryVipCustomerSetter::ApplyEffect(BaseRewardItem& item) {
    if (!dequeueHandler || !brain) return;
    // The callback tests this reference before use, in case the setter has gone by the time it
    // runs. The multiplier is worked out beforehand, so the callback does not need the item.
    const engine::Ref<InfirmaryVipCustomerSetter> self = *this;
    const int multiplier = MoneyMultiplier(item.ItemValue());
    _customer = dequeueHandler->CreateCustomer(*brain, item.GetTransform(), [self, multiplier](CustomerBrain& vip) {
        if (self) self->OnCustomerCreated(vip, multiplier);
    });
    dequeueHandler->UnassignCustomer();
    dequeueHandler->UpdateTasks();
}

void InfirmaryVipCustomerSetter::OnCustomerCreated(CustomerBrain& vip, int multiplier) {
    // With no group set, the customer keeps the one it came with.
    if (appearanceAttributeGroup) vip.appearanceAttributeGroup = appearanceAttributeGroup;
    vip.moneyMultiplier = multiplier;
    vip.isVip = true;
    vip.onTaskComplete.Add(this, [this] { ClearEffect(); });
}

}  // namespace game
