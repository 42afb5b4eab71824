/*
 * Breaks a mesh into pieces by cutting it with random planes. SliceMesh() reads the mesh into a
 * Solid of convex faces, then repeatedly takes the solid of largest volume, lets ChooseCut() pick
 * a plane and calls Clip() once for each side. Clip() gathers the points where faces meet the
 * plane and closes the hole with a cap made from their convex outline, so the method is meant for
 * convex input. WriteMesh() finally turns each solid into a mesh centred on its own pivot. One
 * generator feeds all cuts, so the order of its draws decides the result.
 */
#include "engine/physics/mesh_slicer.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace engine {
namespace {

constexpr float kInnerShade = 0.85f;
// Heights this close to zero count as lying on the plane, which avoids splitting off slivers
// beside an existing corner.
constexpr float kOnPlane = 1e-6f;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector4 color;
    Vector2 uv;
};

/// A convex polygon, wound as a mesh's triangles are.
struct Face {
    std::vector<Vertex> corners;
    bool isInner = false;
};

struct Plane {
    Vector3 point;
    Vector3 normal;
};

struct Solid {
    std::vector<Face> faces;
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3 centroid{0.0f};
    float volume = 0.0f;
};

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::mix(a.normal, b.normal, t), glm::mix(a.color, b.color, t),
            glm::mix(a.uv, b.uv, t)};
}

Solid MakeSolid(std::vector<Face> faces) {
    Solid solid{std::move(faces)};
    if (solid.faces.empty()) return solid;

    const Vector3 apex = solid.faces[0].corners[0].position;
    solid.min = solid.max = apex;
    Vector3 moment{0.0f};
    for (const Face& face : solid.faces) {
        const auto& corners = face.corners;
        for (const Vertex& corner : corners) {
            solid.min = glm::min(solid.min, corner.position);
            solid.max = glm::max(solid.max, corner.position);
        }
        for (size_t i = 2; i < corners.size(); ++i) {
            const Vector3 a = corners[0].position - apex;
            const Vector3 b = corners[i - 1].position - apex;
            const Vector3 c = corners[i].position - apex;
            // Each triangle of a face's fan forms a tetrahedron with the apex, and their signed
            // volumes add up to that of a closed solid. Corners at (1, 0, 0), (0, 1, 0) and (0, 0,
            // 1) from the apex give 1/6.
            const float volume = glm::dot(a, glm::cross(b, c)) / 6.0f;
            solid.volume += volume;
            // Relative to the apex, a tetrahedron's centroid is (a + b + c) / 4, as the apex
            // itself counts as zero.
            moment += volume * (a + b + c) / 4.0f;
        }
    }
    // With no positive volume to divide by, as for a flat mesh, the middle of the bounds stands
    // in.
    solid.centroid = solid.volume > 0.0f ? apex + moment / solid.volume : (solid.min + solid.max) / 2.0f;
    return solid;
}

Solid ReadMesh(const Mesh& mesh) {
    std::vector<Face> faces(mesh.TriangleCount());
    for (size_t i = 0; i < faces.size(); ++i) {
        const std::uint32_t* triangle = &mesh.indices[i * 3];
        const Vector3 origin = mesh.positions[triangle[0]];
        // Left at its raw length, because WriteMesh() normalizes all normals.
        const Vector3 facing = glm::cross(mesh.positions[triangle[1]] - origin, mesh.positions[triangle[2]] - origin);
        for (const std::uint32_t index : std::span(triangle, 3)) {
            const Color color = mesh.colors.empty() ? Color{1.0f, 1.0f, 1.0f, 1.0f} : mesh.colors[index];
            faces[i].corners.push_back({mesh.positions[index], mesh.normals.empty() ? facing : mesh.normals[index],
                                        Vector4(color.r, color.g, color.b, color.a),
                                        mesh.uvs.empty() ? Vector2(0.0f) : mesh.uvs[index]});
        }
    }
    return MakeSolid(std::move(faces));
}

MeshPiece WriteMesh(const Solid& solid) {
    const Vector3 pivot = (solid.min + solid.max) / 2.0f;
    auto mesh = std::make_shared<Mesh>();
    for (const Face& face : solid.faces) {
        // Faces do not share vertices, so each keeps its own normals and the edges of a cut stay
        // sharp.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        for (const Vertex& corner : face.corners) {
            mesh->positions.push_back(corner.position - pivot);
            // The lower limit turns a zero normal into zero instead of a division by zero.
            mesh->normals.push_back(corner.normal / std::max(glm::length(corner.normal), 1e-12f));
            mesh->colors.push_back({corner.color.x, corner.color.y, corner.color.z, corner.color.w});
            mesh->uvs.push_back(corner.uv);
        }
        // A fan from the first corner is enough because faces are convex: four corners give (0, 1,
        // 2) and (0, 2, 3).
        for (std::uint32_t i = 2; i < face.corners.size(); ++i) {
            mesh->indices.insert(mesh->indices.end(), {first, first + i - 1, first + i});
        }
    }
    mesh->RecalculateBounds();
    return {std::move(mesh), pivot};
}

/// The convex outline of the points by their uvs, anticlockwise.
std::vector<Vertex> Outline(std::vector<Vertex> points) {
    // Points sorted from left to right give the lower half of the outline in one pass, and the
    // upper half in a second pass over the reversed order.
    std::ranges::stable_sort(points, {}, [](const Vertex& point) { return std::pair(point.uv.x, point.uv.y); });
    const auto turnsLeft = [](Vector2 a, Vector2 b, Vector2 c) {
        return static_cast<double>(b.x - a.x) * (c.y - a.y) > static_cast<double>(b.y - a.y) * (c.x - a.x);
    };

    std::vector<Vertex> outline;
    for (int half = 0; half < 2 && !points.empty(); ++half) {
        const size_t start = outline.size();
        for (const Vertex& point : points) {
            // Anything but a strict left turn removes the middle point, so repeated points and
            // those on a straight line vanish. The start index keeps the second half from eating
            // into the first.
            while (outline.size() >= start + 2 && !turnsLeft(outline.end()[-2].uv, outline.back().uv, point.uv)) {
                outline.pop_back();
            }
            outline.push_back(point);
        }
        // The last point of each half is the first of the other. A single point is thereby removed
        // altogether, leaving an empty outline.
        outline.pop_back();
        std::ranges::reverse(points);
    }
    return outline;
}

/// Every face that a cut crosses adds points along its straight edges; dropping them keeps the pieces lean.
void DropFlatCorners(std::vector<Vertex>& corners) {
    constexpr float kTolerance = 1e-5f;
    for (size_t i = 0; i < corners.size() && corners.size() > 3;) {
        const Vector3 before = corners[(i + corners.size() - 1) % corners.size()].position;
        const Vector3 chord = corners[(i + 1) % corners.size()].position - before;
        // The cross product divided by the chord's length is the corner's distance from the line
        // between its neighbours.
        if (glm::length(glm::cross(chord, corners[i].position - before)) <= kTolerance * glm::length(chord)) {
            // The index stays, as the next corner has moved into this place.
            corners.erase(corners.begin() + i);
        } else {
            ++i;
        }
    }
}

Face MakeCap(std::vector<Vertex> rim, Vector3 normal, float mappingScale) {
    // Any direction within the plane will do. The reference axis changes for steep normals,
    // because the cross product with a nearly parallel one would vanish.
    const Vector3 u =
        glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0)));
    // With this order u, v and the normal are right-handed, so an outline that is anticlockwise in
    // uv faces along the normal.
    const Vector3 v = glm::cross(normal, u);
    for (Vertex& point : rim) {
        point.normal = normal;
        point.uv = Vector2(glm::dot(point.position, u), glm::dot(point.position, v)) / std::max(mappingScale, 1e-3f);
    }
    Face cap{Outline(std::move(rim)), true};
    DropFlatCorners(cap.corners);
    return cap;
}

/// What is left of the solid behind the plane, closed with a new face.
Solid Clip(const Solid& solid, const Plane& plane, float mappingScale) {
    std::vector<Face> faces;
    std::vector<Vertex> rim;
    for (const Face& face : solid.faces) {
        Face kept{{}, face.isInner};
        // Points from inner faces were darkened by the cut that made them; a shade of 0.85 must
        // not become 0.7225 at the next one.
        const float shade = face.isInner ? 1.0f : kInnerShade;
        const auto addToRim = [&](const Vertex& point) {
            rim.emplace_back(point).color *= Vector4(Vector3(shade), 1.0f);
        };
        for (size_t i = 0; i < face.corners.size(); ++i) {
            const Vertex& a = face.corners[i];
            const Vertex& b = face.corners[(i + 1) % face.corners.size()];
            const float heightA = glm::dot(a.position - plane.point, plane.normal);
            const float heightB = glm::dot(b.position - plane.point, plane.normal);
            if (heightA <= kOnPlane) kept.corners.push_back(a);
            // Each corner is handled only as the start of its edge, so one on the plane joins the
            // rim once per face. The edge that ends there is not split.
            if (std::abs(heightA) <= kOnPlane) {
                addToRim(a);
            } else if (std::abs(heightB) > kOnPlane && (heightA < 0.0f) != (heightB < 0.0f)) {
                // Heights of -1 and 3 give t = 0.25. The same vertex goes to the face and the rim,
                // so the cap meets the face without a gap.
                addToRim(kept.corners.emplace_back(Mix(a, b, heightA / (heightA - heightB))));
            }
        }
        // A face that only touches the plane at a corner or an edge keeps fewer than three corners
        // and is dropped.
        if (kept.corners.size() >= 3) faces.push_back(std::move(kept));
    }
    Face cap = MakeCap(std::move(rim), plane.normal, mappingScale);
    if (cap.corners.size() >= 3) faces.push_back(std::move(cap));
    return MakeSolid(std::move(faces));
}

/// A tilted plane across the solid's longest side, where length along the splinter axis counts for less.
Plane ChooseCut(const Solid& solid, const SliceSettings& settings, std::mt19937& generator) {
    const auto spread = [&] {
        // The raw output of std::mt19937 is fixed by the standard, unlike that of the library's
        // distributions, so a seed does not depend on the library. The result lies from -1 to 1.
        return static_cast<float>(generator()) / static_cast<float>(generator.max()) * 2.0f - 1.0f;
    };
    Vector3 weights{1.0f};
    // At full strength the axis counts for a tenth: a solid 4 long and 1 wide then measures 0.4 by
    // 1 and is cut across its width.
    weights[static_cast<int>(settings.axis)] = 1.0f - 0.9f * std::clamp(settings.strength, 0.0f, 1.0f);

    const Vector3 size = (solid.max - solid.min) * weights;
    const int longest = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    Vector3 normal{spread(), spread(), spread()};
    // Larger than the other two components can be, so before weighting the plane faces mostly
    // along the longest side, and the normal cannot be zero.
    normal[longest] = 1.6f;
    normal = glm::normalize(normal * weights);

    // A point between the centroid and a corner is inside, so the cut leaves something on both sides.
    const Vector3 corner = solid.faces[generator() % solid.faces.size()].corners[0].position;
    // Between 0.5 without bias and 0.15 with full bias, so the point stays within the half of the
    // way nearest the centroid.
    const float reach = glm::mix(0.5f, 0.15f, std::clamp(settings.centerBias, 0.0f, 1.0f));
    return {glm::mix(solid.centroid, corner, reach * std::abs(spread())), normal};
}

}  // namespace

std::vector<MeshPiece> SliceMesh(const Mesh& mesh, const SliceSettings& settings, std::uint32_t seed) {
    if (mesh.TriangleCount() == 0) return {};

    std::mt19937 generator(seed);
    std::vector<Solid> solids;
    solids.push_back(ReadMesh(mesh));
    // An amount of 5 makes four cuts, and 1 or less returns the mesh as a single piece.
    for (int cut = 1; cut < settings.amount; ++cut) {
        Solid& biggest = *std::ranges::max_element(solids, {}, &Solid::volume);
        const Plane plane = ChooseCut(biggest, settings, generator);
        Solid behind = Clip(biggest, plane, settings.innerMappingScale);
        Solid ahead = Clip(biggest, {plane.point, -plane.normal}, settings.innerMappingScale);
        // A cut that leaves one side empty is skipped but still counted, so there may be fewer
        // pieces than asked for.
        if (behind.faces.empty() || ahead.faces.empty()) continue;

        // Both halves have been clipped by now, so the original may go. This must come before
        // push_back(), which can move the vector's contents and leave the reference dangling.
        biggest = std::move(behind);
        solids.push_back(std::move(ahead));
    }

    std::vector<MeshPiece> pieces;
    for (const Solid& solid : solids) pieces.push_back(WriteMesh(solid));
    return pieces;
}

}  // namespace engine
