#include "engine/spline/spline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/world/scene_object.h"

namespace engine {
namespace {

/// The centripetal Catmull-Rom curve from b to c, which makes no loops however unevenly the points are spaced.
Vector3 Curve(Vector3 a, Vector3 b, Vector3 c, Vector3 d, float t) {
    const auto spacing = [](Vector3 from, Vector3 to) { return std::max(std::sqrt(Distance(from, to)), 1e-4f); };
    const float before = spacing(a, b), span = spacing(b, c), after = spacing(c, d);
    const Vector3 leaving = c - b + span * ((b - a) / before - (c - a) / (before + span));
    const Vector3 arriving = c - b + span * ((d - c) / after - (d - b) / (span + after));
    const float rest = 1 - t;
    return b + t * t * (3 - 2 * t) * (c - b) + t * rest * (rest * leaving - t * arriving);
}

}  // namespace

SplinePoint& Spline::AddPoint(Vector3 localPosition, std::string name) {
    SplinePoint& point = GetObject().AddChild(std::move(name), localPosition).AddComponent<SplinePoint>();
    points.emplace_back(point);
    return point;
}

float Spline::Length() const { return points.empty() ? 0 : Samples().back().distance; }

Vector3 Spline::PositionAt(float distance) const {
    if (points.empty()) return GetTransform().Position();
    const std::vector<Sample>& samples = Samples();
    const auto after = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (after == samples.begin()) return samples.front().position;
    if (after == samples.end()) return samples.back().position;
    const Sample& before = after[-1];
    return Lerp(before.position, after->position, InverseLerp(before.distance, after->distance, distance));
}

Vector3 Spline::TangentAt(float distance) const {
    // Looking both ways rounds off the corners between samples, so that followers turn smoothly.
    const float length = Length();
    const float reach = std::min(length * 0.02f, 0.25f);
    distance = Clamp(distance, 0.0f, length);
    return Normalized(PositionAt(distance + reach) - PositionAt(distance - reach));
}

float Spline::NearestDistance(Vector3 position) const {
    const std::vector<Sample>& samples = Samples();
    float nearest = 0;
    float least = std::numeric_limits<float>::max();
    for (size_t i = 1; i < samples.size(); ++i) {
        const Sample& from = samples[i - 1];
        const Vector3 piece = samples[i].position - from.position;
        const float t = Clamp01(Dot(position - from.position, piece) / std::max(SqrLength(piece), 1e-12f));
        const float gap = SqrDistance(position, from.position + piece * t);
        if (gap >= least) continue;
        least = gap;
        nearest = Lerp(from.distance, samples[i].distance, t);
    }
    return nearest;
}

int Spline::KnotCount() const { return static_cast<int>(points.size()) + (closed && !points.empty() ? 1 : 0); }

float Spline::KnotDistance(int index) const { return Samples().at(index * SamplesPerSpan()).distance; }

const std::vector<Spline::Sample>& Spline::Samples() const {
    if (!TakeChanges()) return _samples;
    _samples.clear();
    if (points.empty()) return _samples;

    const auto add = [this](Vector3 position) {
        _samples.push_back({position, _samples.back().distance + Distance(_samples.back().position, position)});
    };
    _samples.push_back({Control(0), 0});
    for (int span = 0; span + 1 < KnotCount(); ++span) {
        for (int step = 1; step < SamplesPerSpan(); ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(SamplesPerSpan());
            add(Curve(Control(span - 1), Control(span), Control(span + 1), Control(span + 2), t));
        }
        add(Control(span + 1));
    }
    return _samples;
}

bool Spline::TakeChanges() const {
    const int wantedSamples = points.empty() ? 0 : (KnotCount() - 1) * SamplesPerSpan() + 1;
    bool changed = _controls.size() != points.size() || std::ssize(_samples) != wantedSamples;
    _controls.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector3 position = points[i]->GetTransform().Position();
        changed |= std::exchange(_controls[i], position) != position;
    }
    return changed;
}

Vector3 Spline::Control(int index) const {
    const int count = static_cast<int>(_controls.size());
    if (closed) return _controls[(index + count) % count];
    // An open path is continued straight on past its ends.
    if (index < 0) return 2.0f * _controls[0] - _controls[1];
    return index < count ? _controls[index] : 2.0f * _controls[count - 1] - _controls[count - 2];
}

}  // namespace engine
