#pragma once

#include <memory>
#include <vector>

#include "engine/math/math.h"
#include "engine/world/component.h"

namespace engine {

namespace physics {
class RagdollRig;
}

/// One simulated bone: a capsule from the bone's pivot to `tip`.
struct RagdollLimb {
    Ref<Transform> bone;
    Vector3 tip{0.0f, 0.3f, 0.0f};  ///< In the bone's own space.
    float radius = 0.1f;
    float mass = 1.0f;
    // How far a falling limb may turn from its pose at creation, in degrees.
    float swingLimit = 60.0f;
    float twistLimit = 20.0f;
};

enum class RagdollMode {
    Off,
    Standing,  ///< The limbs chase the animation, lagging and wobbling a little.
    Falling,   ///< The body topples, and its muscles only pull the joints towards the animation.
};

/// Lays simulated limbs over a character's animation. The limbs meet scenery (colliders without a body) on the
/// layers that the object's layer meets, and once they fall also dynamic bodies on those layers, which push them and
/// bounce off them; the nearest body among the object's parents, the character's own, they never meet. They fire no
/// triggers, no query finds them, and the object itself stays put.
class Ragdoll : public Component {
public:
    Ragdoll();
    ~Ragdoll() override;

    // Authored.
    /// The hips first, and parents before their children. Each hangs on the nearest limb above it.
    std::vector<RagdollLimb> limbs;
    /// Gives the limbs a floor of their own at the object's height, so that they need no collider to land on.
    bool hasOwnFloor = true;
    /// The speed that the highest limb gets when a fall begins, in the object's own space.
    Vector3 toppleVelocity{0.0f, 0.0f, -2.5f};

    // These may be changed at any time.
    float blend = 1.0f;  ///< 0 shows the animation and 1 the limbs. Switching the ragdoll on sets it to 1.
    bool interpolate = true;
    int solverIterations = 10;
    float musclePower = 0.3f;  ///< From 0 (limp) to 1.

    RagdollMode Mode() const { return _mode; }
    void SetMode(RagdollMode mode);

private:
    struct LocalPose {
        Vector3 position;
        Quaternion rotation;
    };

    /// A bone that no clip writes still holds what was shown, which must not be mistaken for the animation.
    struct BoneState {
        LocalPose animated;
        LocalPose shown;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnAfterFrame() override;

    void ReadRestPose();
    void RestoreAnimatedPose();
    void ShowLimbs();
    void Release();

    RagdollMode _mode = RagdollMode::Off;
    std::vector<Quaternion> _restRotations;
    std::vector<BoneState> _bones;
    std::unique_ptr<physics::RagdollRig> _rig;
};

}  // namespace engine
