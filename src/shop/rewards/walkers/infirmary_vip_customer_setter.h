#pragma once

#include "shop/rewards/effects/reward_item_effect_setter.h"

namespace engine {
class Template;
}

namespace game {

class AppearanceAttributeGroup;
class CustomerBrain;
class CustomerPath;
class InfirmaryCustomerDequeueHandler;

/// A claim brings in a VIP patient where the reward stood: dressed apart, paying the reward's value times over, and
/// given the next bed before those waiting.
class InfirmaryVipCustomerSetter : public RewardItemEffectSetter {
public:
    // Authored.
    engine::Ref<InfirmaryCustomerDequeueHandler> dequeueHandler;
    /// Its root has a CustomerBrainInfirmary.
    engine::Ref<engine::Template> brain;
    /// Kept for the authored data; the handler's VIP path serves.
    engine::Ref<CustomerPath> path;
    engine::Ref<AppearanceAttributeGroup> appearanceAttributeGroup;

    /// A value below one would let the VIP pay less than any patient, or nothing: such a VIP pays as one.
    static int MoneyMultiplier(float value);

    engine::Ref<CustomerBrain> LastCustomer() const { return _customer; }

protected:
    void ApplyEffect(BaseRewardItem& item) override;

private:
    void OnCustomerCreated(CustomerBrain& vip, int multiplier);

    engine::Ref<CustomerBrain> _customer;
};

}  // namespace game
