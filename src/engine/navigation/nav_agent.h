#pragma once

#include <memory>
#include <string>

#include "engine/navigation/navigation.h"
#include "engine/world/component.h"

namespace engine {

namespace nav {
class Crowd;
class Walker;
}  // namespace nav

/// Walks its object over a navigation mesh. It steps round other agents, but passes through them rather than be
/// kept from its destination, and it is never pushed.
///
/// Enabling it clears its path and stopped flag and puts it on the mesh, if that is within 2 units. While it is
/// disabled or off the mesh it leaves the transform alone, and orders other than Warp do nothing. Code and tweens
/// may move an enabled agent: it carries on from there.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    /// Read when the agent is enabled.
    std::string agentType = kDefaultAgentType;
    uint32_t areaMask = kAllAreas;

    // These may be changed at any time.
    float speed = 3.5f;
    float acceleration = 24;
    /// Degrees a second, to face the way it walks.
    float angularSpeed = 720;
    bool updateRotation = true;
    float stoppingDistance = 0;
    /// The room that it keeps from other agents. The room from walls is the mesh's.
    float radius = 0.35f;
    /// How far above the ground the transform is held.
    float baseOffset = 0;

    /// Heads for the nearest point to the target that it can reach, and on from there should a way open. Cheap
    /// enough to call in every frame. Answers false while disabled or off the mesh.
    bool SetDestination(Vector3 target);
    /// The last target given, or the agent's position when it has no path.
    Vector3 Destination() const;
    /// True from SetDestination until it arrives or the path is reset.
    bool HasPath() const;
    /// Forgets the destination and halts.
    void ResetPath();
    /// The way that it would take, without setting off.
    NavPath CalculatePath(Vector3 target);

    /// A stopped agent halts at once and keeps its path.
    bool IsStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    /// The velocity of its own walking; Move and outside moves do not count.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);

    /// Moves by an offset, sliding along the mesh's edges. Works while stopped.
    void Move(Vector3 offset);
    /// Puts the object at a position and clears the path, also while disabled. Answers whether it is on a mesh then.
    bool Warp(Vector3 position);
    bool IsOnMesh();

    NavFilter Filter() const;

private:
    friend class nav::Crowd;

    void OnEnable() override;
    void OnDisable() override;

    /// Catches up with outside moves and changed meshes, and answers whether the agent is on a mesh.
    bool Sync();
    void TakeOutsideMove(Vector3 position);
    void Attach();
    /// Attaches where the object stands and puts it down there.
    void Land();
    /// Shows the frame's walking on the transform.
    void Present(float seconds);
    void Place();
    void Turn(float seconds);

    std::unique_ptr<nav::Walker> _walker;
    int _agentType = kNoAgentType;
    int _meshesRevision = 0;
    /// Where the transform and the walker were when they last agreed, and the base offset then.
    Vector3 _seen = kZero;
    Vector3 _seenOnMesh = kZero;
    float _seenOffset = 0;
    /// How far an outside move has left the object from its place on the mesh. It walks this off.
    Vector3 _slack = kZero;
    bool _movedFromOutside = false;
    bool _stopped = false;
};

}  // namespace engine
