#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/camera.h"
#include "engine/world/component.h"

namespace engine {

/// What a virtual camera wants the real one to show.
struct CameraShot {
    Vector3 position = kZero;
    Quaternion rotation = kIdentity;
    std::optional<Vector3> subject;  ///< The point it looks at, when it has a target.
    Lens lens;
    Vector3 shakeOffset = kZero;  ///< In the camera's own axes.
    Vector3 shakeAngles = kZero;
};

/// A point of view that competes for the camera brain by priority. It moves and turns its own object.
class VirtualCamera : public Component {
public:
    /// The axes that the follow offset is given in.
    enum class Binding { World, TargetHeading, TargetRotation };

    /// How it keeps its place beside the follow target.
    struct Body {
        Vector3 followOffset{0.0f, 0.0f, -10.0f};
        Binding binding = Binding::World;
        float damping = 0.0f;  ///< Seconds to all but catch up.
    };
    /// How it turns to the look-at target. Without one it keeps its object's rotation.
    struct Aim {
        Vector3 trackedOffset = kZero;  ///< Turns with the target unless the body's binding is World.
        float damping = 0.0f;
    };
    /// A hand-held shake. A gain of 1 is a light knock, 3 a heavy blow.
    struct Noise {
        float amplitudeGain = 0.0f;
        float frequencyGain = 1.0f;
    };

    VirtualCamera() { executionOrder = kEngineOrder; }

    // Authored.
    Ref<Transform> follow;
    Ref<Transform> lookAt;
    Lens lens;
    Body body;
    Aim aim;
    Noise noise;

    int Priority() const { return _priority; }
    /// Among equals, the one whose priority changed or that was enabled last is live.
    void SetPriority(int priority);

    /// Skips the damping once, as after a teleport.
    void Snap() { _settled = false; }

    const CameraShot& Shot() const { return _shot; }

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;

    bool Outranks(const VirtualCamera& other) const;
    void Update(float seconds);
    Vector3 Beside(const Transform& target, Vector3 offset) const;
    void Shake(float seconds);

    inline static std::uint64_t _claimsSoFar = 0;

    int _priority = 10;
    std::uint64_t _claim = 0;
    bool _settled = false;
    float _noiseTime = 0.0f;
    CameraShot _shot;
    ActiveList<VirtualCamera> _listing;
};

}  // namespace engine
