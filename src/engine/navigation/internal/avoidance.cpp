/*
 * Steers one agent at a time past the bodies recorded for the current step. Steer narrows the
 * bodies down to those on a collision course, gives them to Detour as moving circles and lets it
 * sample for a better velocity. The query object is reused, so it is reset on each call.
 */
#include "engine/navigation/internal/avoidance.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>
#include <cmath>

#include "engine/navigation/internal/geometry.h"

namespace engine::nav {
namespace {

// Detour ignores circles beyond this number, so in a denser crowd the earliest entries in bodies
// count.
constexpr int kMostNeighbours = 6;
constexpr float kSightRange = 3;
constexpr float kStoreyHeight = 1.5f;
constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.4f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 1,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 2};

bool WillMeet(Vector3 offset, Vector3 closing, float room) {
    const float approach = glm::dot(offset, closing);
    if (approach <= 0) return false;
    // The moment of closest approach, at most horizTime ahead. With an offset of 2, closing at 2
    // leaves a gap of 0, but closing at 1 still leaves 1. A positive approach implies that closing
    // is not zero, so the division is sound.
    const Vector3 gap = offset - closing * std::min(approach / glm::dot(closing, closing), kSampling.horizTime);
    return glm::dot(gap, gap) < room * room;
}

}  // namespace

Avoidance::Avoidance() : _query(std::make_unique<dtObstacleAvoidanceQuery>()) { _query->init(kMostNeighbours, 1); }

Avoidance::~Avoidance() = default;

Vector3 Avoidance::Steer(const Body& self, Vector3 wanted, Vector3 goal) {
    _query->reset();
    for (const Body& other : bodies) {
        const Vector3 offset = other.position - self.position;
        if (glm::dot(offset, offset) > kSightRange * kSightRange || std::abs(offset.y) > kStoreyHeight) continue;
        const float room = self.radius + other.radius;
        // The agent's own entry has a zero offset, hence no approach, and drops out here.
        if (!WillMeet(Flat(offset), wanted - other.velocity, room) || Length(Flat(other.position - goal)) < room)
            continue;
        _query->addCircle(&other.position.x, other.radius, &other.velocity.x, &other.velocity.x);
    }
    if (_query->getObstacleCircleCount() == 0) return wanted;

    Vector3 chosen;
    // The length of the wanted velocity is the top speed for the samples.
    _query->sampleVelocityAdaptive(&self.position.x, self.radius, Length(wanted), &self.velocity.x, &wanted.x,
                                   &chosen.x, &kSampling);
    return chosen;
}

}  // namespace engine::nav
