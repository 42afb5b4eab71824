#include "engine/navigation/internal/walker.h"

#include <DetourPathCorridor.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/navigation/internal/avoidance.h"
#include "engine/navigation/nav_agent.h"

namespace engine::nav {
namespace {

constexpr float kArrived = 0.011f;
/// Within this distance of the route's end a walker makes straight for it, whoever is there.
constexpr float kHomeStretch = 1;
/// A goal that creeps along by less than this at a time is searched for only every so many seconds.
constexpr float kCreep = 1;
constexpr float kSearchInterval = 0.2f;
constexpr float kShortcutInterval = 0.2f;
/// A walker that makes less than this share of its pace over the watch presses on.
constexpr float kLeastProgress = 0.3f;
constexpr float kWatchSeconds = 0.6f;
constexpr float kPressOnSeconds = 1;
/// The mesh is searched only a few polygons deep for one move.
constexpr float kLongestSlide = 1;

}  // namespace

Walker::Walker(const NavAgent& agent) : _agent(agent), _corridor(std::make_unique<dtPathCorridor>()) {
    _corridor->init(kLongestRoute + 1);
}

Walker::~Walker() = default;

void Walker::Attach(const Location& location) {
    _mesh = location.mesh;
    _corridor->reset(location.spot.polygon, &location.spot.position.x);
    _position = _mesh->Settle(location.spot.position);
    _needsPlan = true;
    _untilPlan = 0;
}

void Walker::Detach() {
    _mesh = nullptr;
    Halt();
}

void Walker::SetGoal(Vector3 goal) {
    if (_goal == goal) return;
    if (!_goal || Distance(*_goal, goal) > kCreep) _untilPlan = 0;
    _goal = goal;
    _needsPlan = true;
}

void Walker::Halt() {
    _goal.reset();
    velocity = kZero;
    _watched = _progress = _pressingOn = 0;
}

NavPath Walker::FindPath(Vector3 goal) const { return _mesh->FindPath(CurrentSpot(), goal, _agent.areaMask); }

void Walker::Slide(Vector3 offset) {
    const dtQueryFilter filter = MakeFilter(_agent.areaMask);
    // Without a route, the polygons that it has left behind would pile up in the corridor.
    if (!_goal) _corridor->reset(_corridor->getFirstPoly(), _corridor->getPos());
    const int pieces = Clamp(CeilToInt(Length(Flat(offset)) / kLongestSlide), 1, 100);
    for (int i = 0; i < pieces; ++i) {
        const Vector3 target = CurrentSpot().position + Flat(offset) / static_cast<float>(pieces);
        _corridor->movePosition(&target.x, &_mesh->Query(), &filter);
    }
    _position = _mesh->Settle(CurrentSpot().position);
}

void Walker::Walk(float seconds, Avoidance& avoidance) {
    if (!_goal) return Coast(seconds);
    _untilPlan -= seconds;
    if (_needsPlan && _untilPlan <= 0) Plan();

    const Leg leg = LookAhead(seconds);
    const float left = leg.remaining - _agent.stoppingDistance;
    if (left <= kArrived) {
        velocity = kZero;
        // At the end of a partial route it waits, in case the way opens.
        if (_reachesGoal && !_needsPlan) Halt();
        return;
    }

    const float pace =
        std::min({std::max(_agent.speed, 0.0f), std::sqrt(2 * _agent.acceleration * left), left / seconds});
    _pressingOn -= seconds;
    if (left < kHomeStretch || _pressingOn > 0) return PressOn(leg, pace, seconds);
    Weave(leg, pace, seconds, avoidance);
}

Spot Walker::CurrentSpot() const { return {_corridor->getFirstPoly(), glm::make_vec3(_corridor->getPos())}; }

void Walker::Plan() {
    const Route route = _mesh->FindRoute(CurrentSpot(), *_goal, _agent.areaMask);
    _corridor->setCorridor(&route.end.x, route.polygons.data(), static_cast<int>(route.polygons.size()));
    _reachesGoal = route.isComplete;
    _needsPlan = false;
    _untilPlan = route.isDirect ? 0 : kSearchInterval;
    _untilShortcut = 0;
}

Walker::Leg Walker::LookAhead(float seconds) {
    constexpr int kCorners = 4;
    const dtQueryFilter filter = MakeFilter(_agent.areaMask);
    std::array<Vector3, kCorners> corners;
    std::array<uint8_t, kCorners> flags;
    std::array<PolygonRef, kCorners> polygons;
    const int count =
        _corridor->findCorners(&corners[0].x, flags.data(), polygons.data(), kCorners, &_mesh->Query(), &filter);

    _untilShortcut -= seconds;
    if (count > 1 && _untilShortcut <= 0) {
        // A route over tiles has kinks in open ground, and more appear as the walker is jostled off it.
        _untilShortcut = kShortcutInterval;
        _corridor->optimizePathVisibility(&corners[1].x, Length(Flat(corners[1] - _position)), &_mesh->Query(),
                                          &filter);
    }

    const Vector3 toEnd = Flat(glm::make_vec3(_corridor->getTarget()) - _position);
    if (count == 0) return {toEnd, Length(toEnd)};
    float length = 0;
    for (int i = 0; i < count; ++i) length += Length(Flat(corners[i] - (i == 0 ? _position : corners[i - 1])));
    return {Flat(corners[0] - _position), std::max(length, Length(toEnd))};
}

void Walker::Coast(float seconds) {
    if (velocity == kZero) return;
    velocity = MoveTowards(velocity, kZero, _agent.acceleration * seconds);
    Slide(velocity * seconds);
}

// Goes from corner to corner without inertia or regard for others, so it cannot fail to make progress.
void Walker::PressOn(const Leg& leg, float pace, float seconds) {
    pace = std::min(pace, Length(velocity) + _agent.acceleration * seconds);
    velocity = Normalized(leg.toCorner) * pace;
    const Vector3 step = ClampLength(leg.toCorner, pace * seconds);
    const Vector3 target = _position + step;
    Slide(step);
    if (Length(Flat(target - _position)) <= Length(step) / 2) return;
    // Sliding can snag on a corner when the step runs exactly along the line between two polygons.
    if (const std::optional<Spot> spot = _mesh->Nearest(target, kReach, _agent.areaMask)) Attach({_mesh, *spot});
}

void Walker::Weave(const Leg& leg, float pace, float seconds, Avoidance& avoidance) {
    const Vector3 from = _position;
    const Vector3 heading = Normalized(leg.toCorner);
    const Vector3 wanted = avoidance.Steer({from, velocity, _agent.radius}, heading * pace, *_goal);
    Slide(MoveTowards(velocity, wanted, _agent.acceleration * seconds) * seconds);
    velocity = Flat(_position - from) / seconds;

    _progress += Dot(_position - from, heading) - kLeastProgress * pace * seconds;
    _watched += seconds;
    if (_watched < kWatchSeconds) return;
    if (_progress < 0) _pressingOn = kPressOnSeconds;
    _watched = _progress = 0;
}

}  // namespace engine::nav
