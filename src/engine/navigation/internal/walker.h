#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/internal/meshes.h"

class dtPathCorridor;

namespace engine {

class NavAgent;

namespace nav {

class Avoidance;

/// The part of an agent that lives on the mesh: where it is, its route, and how it steers. It knows no transform.
class Walker {
public:
    explicit Walker(const NavAgent& agent);
    ~Walker();

    /// Level: slopes change the height, not the pace.
    Vector3 velocity = kZero;

    bool IsAttached() const { return _mesh != nullptr; }
    /// Keeps the goal, and will plan the way to it anew.
    void Attach(const Location& location);
    void Detach();

    /// On the real ground.
    Vector3 Position() const { return _position; }
    const std::optional<Vector3>& Goal() const { return _goal; }
    void SetGoal(Vector3 goal);
    void Halt();
    NavPath FindPath(Vector3 goal) const;

    /// Moves over the mesh, sliding along its edges.
    void Slide(Vector3 offset);
    void Walk(float seconds, Avoidance& avoidance);

private:
    /// The next piece of the route.
    struct Leg {
        Vector3 toCorner;
        /// The length of the whole route, or less while its end is out of sight.
        float remaining;
    };

    Spot CurrentSpot() const;
    void Plan();
    Leg LookAhead(float seconds);
    void Coast(float seconds);
    void PressOn(const Leg& leg, float pace, float seconds);
    void Weave(const Leg& leg, float pace, float seconds, Avoidance& avoidance);

    const NavAgent& _agent;
    std::shared_ptr<Mesh> _mesh;
    std::unique_ptr<dtPathCorridor> _corridor;
    Vector3 _position = kZero;

    std::optional<Vector3> _goal;
    bool _needsPlan = false;
    bool _reachesGoal = false;
    float _untilPlan = 0;
    float _untilShortcut = 0;

    // While it weaves its progress is watched. When that is poor it presses on through the others for a time.
    float _watched = 0;
    float _progress = 0;
    float _pressingOn = 0;
};

}  // namespace nav
}  // namespace engine
