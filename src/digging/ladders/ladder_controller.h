#pragma once

#include <vector>

#include "digging/blocks/mining_prop.h"
#include "engine/physics/rigidbody.h"
#include "engine/spline/spline_follower.h"
#include "engine/world/layers.h"

namespace engine {
class Template;
}

namespace game {

/// The ladder of one shaft. It grows from its pivot, segment by segment, as the blocks in its way are dug.
/// One that stands on the tunnel's floor is built upside-down, so that its "bot" is its highest end.
class LadderController : public MiningProp {
public:
    static constexpr float TopSize = 0.1187f;
    static constexpr float MiddleSize = 0.3796f;
    static constexpr float DirectionOffset = 0.4f;

    /// Where a climber gets on.
    struct MountPoint {
        engine::Vector3 point;
        bool isTop;
    };

    // Authored.
    bool isUp = false;
    int maxLenght = 10;
    int createAtStart = 0;
    engine::Ref<engine::Template> middleTemplate;
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> bot;
    /// Stretched to the ladder's length.
    engine::Ref<engine::Transform> trigger;
    engine::Ref<engine::Transform> modelFolder;
    engine::Ref<engine::SplinePoint> topPoint;
    engine::Ref<engine::SplinePoint> botPoint;
    engine::Ref<engine::Transform> topPointTemp;
    engine::Ref<engine::Transform> botPointTemp;
    /// Where the player stands after climbing out.
    engine::Ref<engine::Transform> topSnapPoint;
    /// What stops the growth.
    engine::LayerMask hitLayers;
    /// From topPoint to botPoint.
    engine::Ref<engine::Spline> spline;
    /// Given to the player's body on leaving the ladder.
    engine::BodyConstraints constraints = engine::BodyConstraints::None;

    bool IsUp() const { return isUp; }
    int LadderCount() const { return static_cast<int>(_ladders.size()); }
    engine::BodyConstraints Constraints() const { return constraints; }
    engine::Vector3 TopPointTempPos() const;
    /// The ladder's rotation as a climber needs it: never upside-down.
    engine::Quaternion UprightRotation() const;
    static engine::Vector3 Direction() { return {0, DirectionOffset, 0}; }

    // Growing.
    void Init() override;
    void TryAddLadder();
    bool CanAddLadder() const;
    void CreatePart();
    /// Back to one segment, from which it grows again.
    void Reset();
    void SetDisabledState(bool isMining) { _disabled = !isMining; }
    /// False switches the ladder off for good; true does nothing.
    void SetActivity(bool state);

    // Climbing.
    bool CanInteract() const;
    bool CanJump() const;
    /// The control points that are highest and lowest in the world.
    engine::Ref<engine::SplinePoint> TopPoint() const { return isUp ? botPoint : topPoint; }
    engine::Ref<engine::SplinePoint> BotPoint() const { return isUp ? topPoint : botPoint; }
    void SetSplinePosition(engine::SplineFollower& follower, bool isTop) const;
    /// The way along the path that leads up for a value above 0, and down for any other.
    engine::SplineDirection GetMovementDirection(float vertical) const;
    MountPoint GetClosestPoint(engine::Vector3 position) const;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    engine::Routine InitAfterTheLevel();
    engine::Transform& CreateMiddleSegment();
    void FitToLength();

    std::vector<engine::Ref<engine::SceneObject>> _ladders;
    bool _disabled = false;
};

}  // namespace game
