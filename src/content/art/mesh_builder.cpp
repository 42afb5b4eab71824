/*
 * Builds vertex-coloured meshes from simple solids by appending to the arrays of one shared mesh.
 * Round solids come from Lathe, which spins a profile; flat outlines go through AddPolygon; the
 * rest place their own vertices, and AddTriangle settles the winding from the normals. Each
 * builder method returns a Shape, which only remembers where its vertices and indices begin, so
 * its operations rework everything from there to the end of the mesh. That is why a shape must be
 * finished before the next is added. Build copies the result out.
 */
#include "content/art/mesh_builder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace content {
namespace {

/// Neighbouring sides of a profile are shaded as one curve while the cosine between them is above this.
constexpr float kSmoothCosine = 0.28f;

// A whole turn is 1: 0 gives (1, 0) and 0.25 gives (0, 1).
Vector2 OnCircle(float turns) { return {std::cos(2 * engine::kPi * turns), std::sin(2 * engine::kPi * turns)}; }
float Share(int part, int whole) { return static_cast<float>(part) / static_cast<float>(whole); }
// Positive when b lies counter-clockwise from a. Applied to two sides of a triangle it is twice
// the signed area.
float Cross2(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Points out of a counter-clockwise outline.
Vector2 EdgeNormal(Vector2 from, Vector2 to) { return glm::normalize(Vector2(to.y - from.y, from.x - to.x)); }

// The limit is about 74 degrees. A tube of five sides turns by 72 at each corner, cosine 0.31, and
// is shaded round; one of four turns by 90, cosine 0, and keeps its edges.
Vector2 Smoothed(Vector2 normal, Vector2 neighbour) {
    return glm::dot(normal, neighbour) > kSmoothCosine ? glm::normalize(normal + neighbour) : normal;
}

/// Part of a circle of the profile plane, in turns from the +radius direction.
std::vector<Vector2> Arc(Vector2 centre, float radius, float from, float to, int steps) {
    std::vector<Vector2> points;
    // Both ends are included, so `steps` sides give `steps` + 1 points.
    for (int i = 0; i <= steps; ++i) points.push_back(centre + radius * OnCircle(from + (to - from) * Share(i, steps)));
    return points;
}

void MakeCounterClockwise(std::vector<Vector2>& outline) {
    float area = 0;
    // The sum is twice the signed area wherever the outline lies, and comes out negative for a
    // clockwise one.
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
}

/// Whether the corner at `b` can be cut off without crossing the rest of the outline.
bool IsEar(Vector2 a, Vector2 b, Vector2 c, const std::vector<Vector2>& outline) {
    // A negative turn means that the outline bends inwards here. A straight corner may pass, and
    // AddTriangle then drops its empty triangle.
    if (Cross2(b - a, c - b) < 0) return false;
    return std::ranges::none_of(outline, [&](Vector2 p) {
        // Corners are told apart by position, so a repeated point does not block its own ear. A
        // point exactly on a side of the triangle does.
        return p != a && p != b && p != c && Cross2(b - a, p - a) >= 0 && Cross2(c - b, p - b) >= 0 &&
               Cross2(a - c, p - c) >= 0;
    });
}

/// The same for the same place, so that vertices which touch move together.
Vector3 NoiseAt(Vector3 position, int seed) {
    // Snapping to a grid of 1/512 hides the small rounding differences between vertices meant to
    // coincide.
    const glm::ivec3 cell(glm::round(position * 512.0f));
    auto hash = static_cast<std::uint32_t>(seed);
    const auto stir = [&hash](int value) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 0x9E3779B1u;
        hash ^= hash >> 15;
        // The low 16 bits, 0 to 65535, become -1 to 1.
        return static_cast<float>(hash & 0xFFFFu) / 32767.5f - 1.0f;
    };
    // These results are dropped; the calls only mix the position into the hash.
    for (int axis = 0; axis < 3; ++axis) stir(cell[axis]);
    // Braces evaluate from left to right, so each axis gets the same draw every time.
    return {stir(1), stir(2), stir(3)};
}

}  // namespace

using Shape = MeshBuilder::Shape;

// Must run before any vertex of the shape is added, because the sizes at this moment mark its
// start. No end is stored.
Shape::Shape(engine::Mesh& mesh)
    : _mesh(&mesh), _firstVertex(mesh.positions.size()), _firstIndex(mesh.indices.size()) {}

Shape& Shape::At(Vector3 offset) {
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i) _mesh->positions[i] += offset;
    return *this;
}

// Angles are in degrees. A rotation keeps right angles, so normals can take the same matrix as
// positions.
Shape& Shape::Turn(float pitch, float yaw, float roll) {
    const glm::mat3 rotation = glm::mat3_cast(engine::Euler(pitch, yaw, roll));
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i) {
        _mesh->positions[i] = rotation * _mesh->positions[i];
        _mesh->normals[i] = rotation * _mesh->normals[i];
    }
    return *this;
}

Shape& Shape::Scale(float x, float y, float z) {
    const Vector3 scale(x, y, z);
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i) {
        _mesh->positions[i] *= scale;
        // Dividing keeps normals square to a stretched surface. Scaling x by 2 takes a 45-degree
        // normal (0.71, 0.71, 0) to (0.35, 0.71, 0), which normalizes to (0.45, 0.89, 0). No
        // factor may be zero.
        _mesh->normals[i] = glm::normalize(_mesh->normals[i] / scale);
    }
    if (x * y * z > 0) return *this;
    // An odd number of negative factors mirrors the shape and turns its triangles inside out;
    // swapping two corners turns them back. Two negative factors amount to a half turn and need no
    // swap.
    for (auto i = _firstIndex; i < _mesh->indices.size(); i += 3) std::swap(_mesh->indices[i], _mesh->indices[i + 1]);
    return *this;
}

Shape& Shape::Grounded() { return At(0, -HeightRange().x, 0); }

// The width is unchanged at the bottom and changes linearly with height. From y = -1 to 1 with
// `topScale` 0.5 the slope is -0.25, so the middle gets 0.75. The shape needs some height, as the
// slope divides by it.
Shape& Shape::Taper(float topScale) {
    const Vector2 range = HeightRange();
    const float slope = (topScale - 1) / (range.y - range.x);
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i) {
        Vector3& position = _mesh->positions[i];
        Vector3& normal = _mesh->normals[i];
        const float scale = 1 + slope * (position.y - range.x);
        // Narrowing sides lean back, so their normals tilt up: at x = 1 with slope -0.25, (1, 0,
        // 0) becomes (1, 0.25, 0). This reads the position before it is scaled below.
        normal.y -= slope * (normal.x * position.x + normal.z * position.z);
        normal = glm::normalize(normal);
        position *= Vector3(scale, 1, scale);
    }
    return *this;
}

// Each axis moves by up to `amount`. The old normals no longer fit the moved corners, so the shape
// ends by being faceted.
Shape& Shape::Roughen(float amount, int seed) {
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i)
        _mesh->positions[i] += amount * NoiseAt(_mesh->positions[i], seed);
    return Faceted();
}

// Gives each triangle three vertices of its own, so that no normal is shared across an edge. A
// plain box goes from 24 vertices to 36.
Shape& Shape::Faceted() {
    const engine::Mesh smooth = Copy();
    engine::Mesh flat;
    for (const std::uint32_t index : smooth.indices) {
        flat.indices.push_back(static_cast<std::uint32_t>(flat.positions.size()));
        flat.positions.push_back(smooth.positions[index]);
        flat.colors.push_back(smooth.colors[index]);
        flat.boneIndices.push_back(smooth.boneIndices[index]);
    }
    flat.RecalculateNormals();

    // Only these two arrays need cutting here: Append measures the start from the positions and
    // trims the others to it. The copy above had to be taken first.
    _mesh->positions.resize(_firstVertex);
    _mesh->indices.resize(_firstIndex);
    Append(flat);
    return *this;
}

// The lowest point takes `bottom` and the highest keeps its own colour. It works on the present
// heights and divides by their difference, so a shape that is flat in Y cannot use it.
Shape& Shape::Gradient(Color bottom) {
    const Vector2 range = HeightRange();
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i) {
        _mesh->colors[i] =
            engine::Lerp(bottom, _mesh->colors[i], (_mesh->positions[i].y - range.x) / (range.y - range.x));
    }
    return *this;
}

// The number is kept in one byte, so it must be from 0 to 255. Vertices start on bone 0, and
// copies made later keep the bone set here.
Shape& Shape::FollowBone(int bone) {
    for (auto i = _firstVertex; i < _mesh->positions.size(); ++i)
        _mesh->boneIndices[i] = static_cast<std::uint8_t>(bone);
    return *this;
}

Shape& Shape::MirrorX() {
    // Append returns a Shape covering just the copy, so the original stays put while Scale flips
    // the copy and its winding. The copy lands at the end of the mesh and so belongs to this shape
    // too.
    Append(Copy()).Scale(-1, 1, 1);
    return *this;
}

Shape& Shape::MirrorZ() {
    // After MirrorX this copies both halves, which makes four parts.
    Append(Copy()).Scale(1, 1, -1);
    return *this;
}

Shape& Shape::Repeat(int count, Vector3 step) {
    // Taken once before the loop, so each round adds the first part and not the grown shape. With
    // `count` 3 the copies lie one and two steps away; with 1 nothing is added.
    const engine::Mesh part = Copy();
    for (int i = 1; i < count; ++i) Append(part).At(step * static_cast<float>(i));
    return *this;
}

Shape& Shape::Ring(int count) {
    const engine::Mesh part = Copy();
    // Turns about the origin, so the part has to be moved off the axis first. A `count` of 3 gives
    // copies at 120 and 240 degrees.
    for (int i = 1; i < count; ++i) Append(part).Turn(0, 360 * Share(i, count));
    return *this;
}

engine::Mesh Shape::Copy() const {
    const auto tail = [](const auto& all, std::size_t first) {
        return std::vector(all.begin() + static_cast<std::ptrdiff_t>(first), all.end());
    };
    engine::Mesh part;
    part.positions = tail(_mesh->positions, _firstVertex);
    part.normals = tail(_mesh->normals, _firstVertex);
    part.colors = tail(_mesh->colors, _firstVertex);
    part.boneIndices = tail(_mesh->boneIndices, _firstVertex);
    part.indices = tail(_mesh->indices, _firstIndex);
    // Indices in the copy count from its own first vertex; Append adds the new start back.
    for (std::uint32_t& index : part.indices) index -= static_cast<std::uint32_t>(_firstVertex);
    return part;
}

Shape Shape::Append(const engine::Mesh& part) {
    // Marks the start while the mesh still has its old size; the index shift below depends on it.
    const Shape added(*_mesh);
    const auto append = [&](auto& all, const auto& more, auto missing) {
        all.resize(added._firstVertex);
        all.insert(all.end(), more.begin(), more.end());
        // Fills in what the part lacks, so that all four vertex arrays keep one length: normals
        // point up, colours are white, the bone is 0.
        all.resize(added._firstVertex + part.positions.size(), missing);
    };
    append(_mesh->positions, part.positions, Vector3(0));
    append(_mesh->normals, part.normals, Vector3(0, 1, 0));
    append(_mesh->colors, part.colors, Color{1, 1, 1, 1});
    append(_mesh->boneIndices, part.boneIndices, std::uint8_t{0});
    for (const std::uint32_t index : part.indices)
        _mesh->indices.push_back(index + static_cast<std::uint32_t>(added._firstVertex));
    return added;
}

// The shape must have at least one vertex, since there is no minimum of an empty range.
Vector2 Shape::HeightRange() const {
    const auto [lowest, highest] =
        std::ranges::minmax(std::span(_mesh->positions).subspan(_firstVertex), {}, [](Vector3 p) { return p.y; });
    return {lowest.y, highest.y};
}

Shape MeshBuilder::Box(Vector3 size, Color color, float bevel) {
    const Shape shape(_mesh);
    // A bevel over half the shortest side would turn the inner box inside out.
    bevel = std::min({bevel, size.x / 2, size.y / 2, size.z / 2});

    // Each corner has a vertex on each of its three faces. A bevel joins them, and is shaded as a curve.
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the sides of x, y and z: corner 5 is (1, -1, 1).
        const Vector3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            Vector3 normal(0);
            normal[axis] = side[axis];
            // The corner of the inner box, pushed out to one face. For size 2 and bevel 0.2,
            // corner 7 on the x axis lies at (1, 0.8, 0.8). Without a bevel its three vertices
            // coincide and differ only in normal.
            AddVertex(side * (size / 2.0f - bevel) + normal * bevel, normal, color);
        }
    }
    const auto at = [&](int corner, int axis) {
        return static_cast<std::uint32_t>(shape._firstVertex) + static_cast<std::uint32_t>(corner * 3 + axis);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int uAxis = (axis + 1) % 3, vAxis = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << uAxis, v = 1 << vAxis;
        // The faces on the negative and positive side. Both can list corners in the same order
        // because AddTriangle corrects the winding.
        for (const int c : {0, along}) AddQuad(at(c, axis), at(c + u, axis), at(c + u + v, axis), at(c + v, axis));
        if (bevel <= 0) continue;
        // The four edges parallel to this axis, each a strip between the two faces that meet
        // there.
        for (const int c : {0, u, v, u + v})
            AddQuad(at(c, uAxis), at(c + along, uAxis), at(c + along, vAxis), at(c, vAxis));
    }
    for (int corner = 0; corner < 8 && bevel > 0; ++corner) AddTriangle(at(corner, 0), at(corner, 1), at(corner, 2));
    return shape;
}

Shape MeshBuilder::RoundBox(Vector3 size, Color color, float radius) {
    const Shape shape(_mesh);
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vector3 inner = size / 2.0f - radius;

    // Each face is a grid of 4 x 4 points whose rim is wrapped half way round the edge.
    constexpr std::array<float, 4> kSide{-1, -1, 1, 1};
    // The outer points share a corner of the inner box with their neighbours but lean towards the
    // next face. There its points have the same position and normal, so no seam shows.
    constexpr std::array<float, 4> kWrap{-1, 0, 0, 1};
    for (int face = 0; face < 6; ++face) {
        const int axis = face % 3, u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (std::size_t point = 0; point < 16; ++point) {
            const std::size_t column = point % 4, row = point / 4;
            Vector3 side, normal;
            side[axis] = normal[axis] = face < 3 ? 1 : -1;
            side[u] = kSide[column];
            side[v] = kSide[row];
            normal[u] = kWrap[column];
            normal[v] = kWrap[row];
            normal = glm::normalize(normal);
            const std::uint32_t last = AddVertex(side * inner + normal * radius, normal, color);
            if (column == 0 || row == 0) continue;
            // Picks the diagonal so that the four corner patches are all split from the outer
            // corner to the inner one, which keeps the rounding symmetrical.
            if (column == row) {
                AddQuad(last, last - 1, last - 5, last - 4);
            } else {
                AddQuad(last - 1, last - 5, last - 4, last);
            }
        }
    }
    return shape;
}

Shape MeshBuilder::Cylinder(float radius, float height, Color color, int sides, float bevel) {
    const float top = height / 2;
    if (bevel <= 0) return Cone(radius, height, color, sides, radius);
    // Stopping at 95% leaves every side of the profile some length; a side without length has no
    // normal.
    bevel = std::min(bevel, 0.95f * std::min(radius, top));
    return Lathe({{0, -top},
                  {radius - bevel, -top},
                  {radius, bevel - top},
                  {radius, top - bevel},
                  {radius - bevel, top},
                  {0, top}},
                 color, sides);
}

Shape MeshBuilder::Cone(float radius, float height, Color color, int sides, float topRadius) {
    const float top = height / 2;
    // Caps and side are separate lathes, so the rim stays sharp even where a shallow slope would
    // pass for a curve. The group lets later operations move them together.
    return Group([&] {
        Lathe({{0, -top}, {radius, -top}}, color, sides);
        Lathe({{radius, -top}, {topRadius, top}}, color, sides);
        if (topRadius > 0) Lathe({{topRadius, top}, {0, top}}, color, sides);
    });
}

Shape MeshBuilder::Sphere(float radius, Color color, int sides) {
    // At least three steps, because two would turn by 90 degrees and leave a crease at the
    // equator. Eight sides give five steps of 36 degrees.
    return Lathe(Arc({0, 0}, radius, -0.25f, 0.25f, std::max(3, (sides + 2) / 2)), color, sides);
}

Shape MeshBuilder::Dome(float radius, Color color, int sides) {
    return Lathe(Arc({0, 0}, radius, 0, 0.25f, std::max(2, (sides + 2) / 4)), color, sides);
}

Shape MeshBuilder::Torus(float radius, float thickness, Color color, int sides, int tubeSides) {
    // The arc starts and ends on the inner side, passing below and then outside, which keeps
    // normals outward. `thickness` is the full width of the tube.
    return Lathe(Arc({radius, 0}, thickness / 2, -0.5f, 0.5f, tubeSides), color, sides);
}

// Neighbouring points must differ, and their order matters: going up the outside makes EdgeNormal
// point outwards.
Shape MeshBuilder::Lathe(const std::vector<Vector2>& profile, Color color, int sides) {
    const Shape shape(_mesh);
    const auto count = static_cast<std::uint32_t>(sides);
    const auto addRing = [&](Vector2 point, Vector2 normal) {
        const auto first = static_cast<std::uint32_t>(_mesh.positions.size());
        for (int side = 0; side < sides; ++side) {
            // The half step and quarter turn put the middle of a flat side towards +Z for any
            // number of sides. With four, the sides face along X and Z.
            const Vector2 out = OnCircle((static_cast<float>(side) + 0.5f) / static_cast<float>(sides) + 0.25f);
            AddVertex({out.x * point.x, point.y, out.y * point.x}, {out.x * normal.x, normal.y, out.y * normal.x},
                      color);
        }
        return first;
    };

    std::uint32_t upper = 0;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vector2 normal = EdgeNormal(profile[i], profile[i + 1]);
        const bool continuesCurve = i > 0 && glm::dot(EdgeNormal(profile[i - 1], profile[i]), normal) > kSmoothCosine;
        // On a curve the last ring already has the blended normal and is reused. At a sharp corner
        // a second ring in the same place carries the new normal.
        const std::uint32_t lower = continuesCurve ? upper : addRing(profile[i], normal);
        const Vector2 upperNormal =
            i + 2 < profile.size() ? Smoothed(normal, EdgeNormal(profile[i + 1], profile[i + 2])) : normal;
        upper = addRing(profile[i + 1], upperNormal);
        for (std::uint32_t side = 0; side < count; ++side) {
            const std::uint32_t next = (side + 1) % count;
            AddQuad(lower + side, lower + next, upper + next, upper + side);
        }
    }
    return shape;
}

Shape MeshBuilder::Rod(Vector3 from, Vector3 to, float radius, Color color, int sides) {
    const Vector3 span = to - from;
    const float pitch = glm::degrees(std::atan2(std::hypot(span.x, span.z), span.y));
    const float yaw = glm::degrees(std::atan2(span.x, span.z));
    // The cylinder stands along Y, so pitch tips it towards Z and yaw swings it round. A span
    // along +X gives 90 and 90. Moving comes last, as Turn is about the origin.
    return Cylinder(radius, glm::length(span), color, sides).Turn(pitch, yaw).At((from + to) / 2.0f);
}

Shape MeshBuilder::Extrude(std::vector<Vector2> outline, float depth, Color color) {
    const Shape shape(_mesh);
    // The side normals below point outwards only for this direction.
    MakeCounterClockwise(outline);
    const float front = depth / 2;
    AddPolygon(outline, front, 1, color);
    AddPolygon(outline, -front, -1, color);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vector3 normal(EdgeNormal(from, to), 0);
        // Each side has four vertices of its own, which keeps the edges sharp. A square uses 8 for
        // its two faces and 16 for its sides.
        const auto first = static_cast<std::uint32_t>(_mesh.positions.size());
        for (const Vector3& corner :
             {Vector3(from, front), Vector3(to, front), Vector3(to, -front), Vector3(from, -front)}) {
            AddVertex(corner, normal, color);
        }
        AddQuad(first, first + 1, first + 2, first + 3);
    }
    return shape;
}

Shape MeshBuilder::Plate(std::vector<Vector2> outline, Color color) {
    const Shape shape(_mesh);
    MakeCounterClockwise(outline);
    AddPolygon(outline, 0, 1, color);
    return shape;
}

Shape MeshBuilder::Rectangle(float width, float height, Color color) {
    const float x = width / 2, y = height / 2;
    return Plate({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, color);
}

Shape MeshBuilder::Disc(float radius, Color color, int sides) {
    // Stops one side short of a full turn, since the outline closes itself and would otherwise
    // repeat its first point.
    return Plate(Arc({0, 0}, radius, 0.25f, 0.25f + Share(sides - 1, sides), sides - 1), color);
}

Shape MeshBuilder::Add(const engine::Mesh& mesh) { return Shape(_mesh).Append(mesh); }

Shape MeshBuilder::Group(const std::function<void()>& build) {
    // Taken before `build` runs, so whatever that adds to this builder falls inside the shape.
    const Shape shape(_mesh);
    build();
    return shape;
}

engine::MeshPtr MeshBuilder::Build(std::string name) const {
    auto mesh = std::make_shared<engine::Mesh>(_mesh);
    mesh->name = std::move(name);
    // Bone 0 is the default, so a mesh that uses no other carries no bone data.
    if (std::ranges::all_of(mesh->boneIndices, [](std::uint8_t bone) { return bone == 0; })) mesh->boneIndices = {};
    mesh->GroupByFacing();
    return mesh;
}

std::uint32_t MeshBuilder::AddVertex(Vector3 position, Vector3 normal, Color color) {
    _mesh.positions.push_back(position);
    _mesh.normals.push_back(normal);
    _mesh.colors.push_back(color);
    _mesh.boneIndices.push_back(0);
    return static_cast<std::uint32_t>(_mesh.positions.size() - 1);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 ab = _mesh.positions[b] - _mesh.positions[a], ac = _mesh.positions[c] - _mesh.positions[a];
    const Vector3 front = glm::cross(ab, ac);
    // The length is twice the area, compared with the squared sides so that size does not matter.
    // This also removes slivers at the poles of a sphere, where the rounded radius is not quite
    // zero.
    if (glm::length(front) <= 1e-5f * (glm::dot(ab, ab) + glm::dot(ac, ac))) return;
    // Needs the normals in place and pointing outwards; callers may then give corners in either
    // direction.
    if (glm::dot(front, _mesh.normals[a] + _mesh.normals[b] + _mesh.normals[c]) < 0) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

// Corners go round the quad, which is split from a to c. If two neighbours coincide, as at the tip
// of a cone, just one triangle remains.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::AddPolygon(const std::vector<Vector2>& outline, float z, float facing, Color color) {
    const auto first = static_cast<std::uint32_t>(_mesh.positions.size());
    for (const Vector2& point : outline) AddVertex({point, z}, {0, 0, facing}, color);

    // Cut off one corner at a time. An outline that crosses itself runs out of corners to cut.
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0u);
    for (std::size_t i = 0; left.size() >= 3 && i < left.size();) {
        const std::uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        if (!IsEar(outline[a], outline[b], outline[c], outline)) {
            ++i;
            continue;
        }
        AddTriangle(first + a, first + b, first + c);
        std::erase(left, b);
        // A cut can turn a corner that failed before into an ear, so the search starts again. It
        // ends when a whole pass finds none or two corners are left; an L of six points gives four
        // triangles.
        i = 0;
    }
}

}  // namespace content
