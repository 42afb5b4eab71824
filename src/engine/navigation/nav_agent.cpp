/*
 * Keeps two positions in step: the transform, which other code may move, and the walker on the
 * mesh, which does the walking. Calls that need the mesh go through Sync, which takes in outside
 * moves and changed meshes before the walker is used; Present then writes the walking back to the
 * transform. The _seen fields record where both stood when they last agreed, so a later difference
 * shows which one moved, and _slack holds the gap that an outside move left between them.
 */
#include "engine/navigation/nav_agent.h"

#include <cmath>
#include <utility>

#include "engine/navigation/internal/crowd.h"
#include "engine/navigation/internal/walker.h"
#include "engine/world/transform.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Nearer than this to its place on the map, an object counts as being right over the mesh.
constexpr float kOverMesh = 0.02f;
/// Slower than this, the direction of walking is mostly noise.
constexpr float kSlowestFacing = 0.1f;

// One NaN or infinity spoils the sum, and opposite infinities add up to NaN, so a single test
// covers all three.
bool IsFinite(Vector3 v) { return std::isfinite(v.x + v.y + v.z); }

}  // namespace

NavAgent::NavAgent() : _walker(std::make_unique<nav::Walker>(*this)) { executionOrder = kEngineOrder; }

// Defined here because unique_ptr needs the complete Walker to delete it.
NavAgent::~NavAgent() = default;

bool NavAgent::SetDestination(Vector3 target) {
    if (!IsFinite(target) || !Sync()) return false;
    _walker->SetGoal(target);
    return true;
}

Vector3 NavAgent::Destination() const { return _walker->Goal().value_or(GetTransform().Position()); }

bool NavAgent::HasPath() const { return _walker->Goal().has_value(); }

void NavAgent::ResetPath() { _walker->Halt(); }

NavPath NavAgent::CalculatePath(Vector3 target) { return Sync() ? _walker->FindPath(target) : NavPath{}; }

void NavAgent::SetStopped(bool stopped) {
    if (!IsActiveAndEnabled()) return;
    _stopped = stopped;
    if (stopped) _walker->velocity = kZero;
}

Vector3 NavAgent::Velocity() const { return _walker->velocity; }

void NavAgent::SetVelocity(Vector3 velocity) {
    if (IsFinite(velocity) && Sync() && !_stopped) _walker->velocity = nav::Flat(velocity);
}

void NavAgent::Move(Vector3 offset) {
    if (!IsFinite(offset) || !Sync()) return;
    _walker->Slide(offset);
    Place();
}

bool NavAgent::Warp(Vector3 position) {
    GetTransform().SetPosition(position);
    if (!IsActiveAndEnabled()) return false;
    // Halts first, or the walker would keep its old goal through Attach and plan a way back to it.
    _walker->Halt();
    Land();
    return _walker->IsAttached();
}

bool NavAgent::IsOnMesh() { return Sync(); }

NavFilter NavAgent::Filter() const { return {Navigation::FindAgentType(agentType), areaMask}; }

void NavAgent::OnEnable() {
    World::Get<nav::Crowd>().Add(*this);
    // Must come before Land, whose search filters by this id.
    _agentType = World::Get<nav::Meshes>().AgentType(agentType);
    _stopped = false;
    Land();
}

void NavAgent::OnDisable() {
    World::Get<nav::Crowd>().Remove(*this);
    _walker->Detach();
}

bool NavAgent::Sync() {
    if (!IsActiveAndEnabled()) return false;
    const Vector3 position = GetTransform().Position();
    const bool moved = position != _seen;
    // Sync may run several times in a frame, so a move is remembered until Present clears it.
    _movedFromOutside |= moved;
    if (World::Get<nav::Meshes>().Update() != _meshesRevision) {
        // Somebody who was put off the mesh on purpose, on a bed say, stays there when a door shuts somewhere.
        const bool isPosed = _walker->IsAttached() && (moved || _slack != kZero);
        isPosed ? Attach() : Land();
    } else if (moved) {
        TakeOutsideMove(position);
    }
    return _walker->IsAttached();
}

void NavAgent::TakeOutsideMove(Vector3 position) {
    if (!_walker->IsAttached()) return Attach();
    // Most outside moves are nudges over open ground, which the route survives.
    const Vector3 feet = position - kUp * _seenOffset;
    // A longer move gets a fresh search, since edges in between could stop a slide.
    if (Distance(feet, _walker->Position()) > nav::kReach / 2) return Attach();
    _walker->Slide(feet - _walker->Position());
    _seen = position;
    _seenOnMesh = _walker->Position();
    _slack = feet - _seenOnMesh;
    // A level gap means that an edge stopped the slide, so the mesh is searched around the object
    // instead.
    if (Length(nav::Flat(_slack)) > kOverMesh) Attach();
}

void NavAgent::Attach() {
    nav::Meshes& meshes = World::Get<nav::Meshes>();
    // Revision and position are noted before the search, so that Sync does not repeat a failed one
    // until either changes.
    _meshesRevision = meshes.Update();
    _seen = GetTransform().Position();
    const Vector3 feet = _seen - kUp * _seenOffset;
    const std::optional<nav::Location> location = meshes.Locate(feet, nav::kReach, {_agentType, areaMask});
    if (!location) return _walker->Detach();
    _walker->Attach(*location);
    _seenOnMesh = _walker->Position();
    _slack = feet - _seenOnMesh;
}

void NavAgent::Land() {
    Attach();
    if (!_walker->IsAttached()) return;
    _slack = kZero;
    Place();
}

void NavAgent::Present(float seconds) {
    const bool isBeingMoved = std::exchange(_movedFromOutside, false);
    if (!_walker->IsAttached()) return;
    // Over the mesh it may be thrown up, by a jump say, but it comes down afterwards and never sinks in.
    const bool settles = _slack != kZero && Length(nav::Flat(_slack)) <= kOverMesh && (_slack.y < 0 || !isBeingMoved);
    if (settles) _slack = kZero;
    if (settles || _walker->Position() != _seenOnMesh || baseOffset != _seenOffset) Place();
    if (updateRotation) Turn(seconds);
}

void NavAgent::Place() {
    // The gap shrinks by as much as the walker has moved: with 0.5 left and a step of 0.1, 0.4
    // remains.
    _slack = MoveTowards(_slack, kZero, Distance(_walker->Position(), _seenOnMesh));
    _seenOnMesh = _walker->Position();
    _seenOffset = baseOffset;
    GetTransform().SetPosition(_seenOnMesh + _slack + kUp * baseOffset);
    // Read back, because Sync compares exactly and any rounding in the transform would pass for an
    // outside move.
    _seen = GetTransform().Position();
}

void NavAgent::Turn(float seconds) {
    if (Length(Velocity()) < kSlowestFacing) return;
    Transform& transform = GetTransform();
    // At 720 degrees a second, a frame of 0.05 seconds turns it by at most 36 degrees.
    transform.SetRotation(RotateTowards(transform.Rotation(), LookRotation(Velocity()), angularSpeed * seconds));
}

}  // namespace engine
