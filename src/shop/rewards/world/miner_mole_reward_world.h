#pragma once

#include "shop/rewards/world/effect_setter_reward_item_world.h"

namespace game {

struct MoleRewardPointData;

/// The miner mole's offer, which stands in the tunnel beside the player; taking it brings the mole there to dig along.
/// Its point turns it to the tunnel's wall and says how deep in the tunnel it stands.
class MinerMoleRewardWorld : public EffectSetterRewardItemWorld {
public:
    // Authored.
    /// Set back into the tunnel by the point's depth.
    engine::Ref<engine::Transform> target;

protected:
    std::string Currency(const std::string&) const override { return "iap"; }
    void Subscribe() override;
    void UnSubscribe() override;
    /// Only the body's offset: the point gives the turn.
    void LoadLevelData() override;

private:
    void OnPointAdjusted(const MoleRewardPointData& data);

    bool _pointSubscribed = false;
};

}  // namespace game
