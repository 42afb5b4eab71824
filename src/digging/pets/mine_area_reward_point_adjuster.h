#pragma once

#include "digging/pets/mole_transform_data.h"

namespace game {

class BaseSlot;
class PlayerBrain;

/// Moves the slot of the mole's offer into the tunnel, near the player, as it is taken.
class MineAreaRewardPointAdjuster : public engine::Component {
public:
    inline static engine::Event<const MoleRewardPointData&> OnMineAreaRewardPointAdjusted;

    // Authored.
    float radius = 0.5f;
    engine::Ref<engine::Transform> target;
    engine::Ref<BaseSlot> slot;
    engine::Ref<PlayerBrain> brain;
    engine::Ref<MoleTransformData> moleTransformData;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnOccupied();
};

}  // namespace game
