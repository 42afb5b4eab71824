#pragma once

#include <map>

#include "engine/physics/rigidbody.h"
#include "engine/world/asset.h"

namespace game {

/// A coordinate that may be fixed.
struct BoolFloatPair {
    bool state = false;
    float value = 0;

    float GetValue(float fallback) const { return state ? value : fallback; }
};

/// Where the offer of a mole may stand.
struct MoleRewardPointData {
    float targetZ = 0;
    engine::Vector3 min = engine::kZero;
    engine::Vector3 max = engine::kZero;
    engine::Vector3 offset = engine::kZero;
    engine::Vector3 rotation = engine::kZero;
};

/// How the mole stands and turns along one wall of the tunnel.
struct MoleTargetTransformData {
    /// The wall runs along x.
    bool isX = true;
    float playerOffsetX = 0;
    float playerOffsetZ = 1;
    engine::Vector3 topLookRotation = engine::kZero;
    engine::Vector3 defaultLookRotation{0, 270, 0};
    engine::Vector3 botCornerRotation{270, 0, 270};
    BoolFloatPair limitX;
    BoolFloatPair limitZ;
    MoleRewardPointData rewardPointData;

    engine::Vector3 Limit(engine::Vector3 point) const {
        return {limitX.GetValue(point.x), point.y, limitZ.GetValue(point.z)};
    }
};

/// The walls, told apart by what is frozen of the player's body.
class MoleTransformData : public engine::Asset {
public:
    /// The height of the tunnel's floor.
    float targetY = -5.85f;
    std::map<engine::BodyConstraints, MoleTargetTransformData> moleTargetTransform;

    /// Throws for a set that is not listed.
    const MoleTargetTransformData& GetData(engine::BodyConstraints constraints) const {
        return moleTargetTransform.at(constraints);
    }
};

}  // namespace game
