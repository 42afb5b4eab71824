/*
 * Holds plain boxes, rectangles and rays as corner or origin values that callers may change
 * directly. Nothing here orders the corners, so whoever fills them must keep min at or below max
 * on each axis for the tests to work.
 */
#pragma once

#include "engine/math/math.h"

namespace engine {

/// An axis-aligned box.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(Vector3 center, Vector3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vector3 Center() const { return (min + max) * 0.5f; }
    Vector3 Size() const { return max - min; }
    Vector3 Extents() const { return Size() * 0.5f; }
    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    void Enclose(Vector3 point);
    void Enclose(const Bounds& other);
    /// The smallest box around this one after a transform.
    Bounds Transformed(const Matrix4& matrix) const;
};

/// An axis-aligned rectangle.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Center() const { return (min + max) * 0.5f; }
    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vector2 point) const {
        // The upper edges are excluded, unlike those of Bounds, so a point on the border between
        // two adjoining rectangles belongs to just one.
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = kForward;

    // The direction is not normalized, so distance counts in multiples of its length.
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
