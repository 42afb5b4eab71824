#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/mesh.h"

namespace content {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

/// Makes one vertex-coloured mesh out of simple shapes:
///
///     MeshBuilder stool;
///     stool.Cylinder(0.3f, 0.08f, kWood).At(0, 0.45f, 0);
///     stool.Rod({0.15f, 0.45f, 0}, {0.25f, 0, 0}, 0.03f, kIron).Ring(3);
///     return stool.Build("Stool");
///
/// Shapes start centred on the origin, round ones about the Y axis and flat ones facing +Z.
class MeshBuilder {
public:
    /// The shape just added. Its operations apply in the order written, always about the origin, so
    /// Scale and Turn come before At. It is valid until the next shape is added.
    class Shape {
    public:
        Shape& At(float x, float y, float z) { return At({x, y, z}); }
        Shape& At(Vector3 offset);
        Shape& Turn(float pitch, float yaw = 0, float roll = 0);
        Shape& Scale(float x, float y, float z);
        Shape& Scale(float factor) { return Scale(factor, factor, factor); }
        /// Lifts or lowers it until its lowest point is at height 0.
        Shape& Grounded();
        /// Narrows (or widens) it towards the top, where it has `topScale` times its width.
        Shape& Taper(float topScale);
        /// Pushes its corners about by up to `amount` and shades it in facets: for rocks and soil.
        Shape& Roughen(float amount, int seed = 0);
        /// Shades each triangle flat.
        Shape& Faceted();
        /// Blends its colour towards `bottom` on the way down.
        Shape& Gradient(Color bottom);
        Shape& FollowBone(int bone);

        // These add copies, which become part of the shape.
        Shape& MirrorX();
        Shape& MirrorZ();
        /// `count` in all, each `step` from the last.
        Shape& Repeat(int count, Vector3 step);
        /// `count` in all, spread evenly about the Y axis.
        Shape& Ring(int count);

    private:
        friend class MeshBuilder;
        explicit Shape(engine::Mesh& mesh);

        engine::Mesh Copy() const;
        Shape Append(const engine::Mesh& part);
        /// The lowest and the highest point.
        Vector2 HeightRange() const;

        engine::Mesh* _mesh;
        std::size_t _firstVertex;
        std::size_t _firstIndex;
    };

    /// 12 triangles, or 44 with a bevel.
    Shape Box(Vector3 size, Color color, float bevel = 0);
    /// A box with properly round edges, for big things seen close. 108 triangles.
    Shape RoundBox(Vector3 size, Color color, float radius);
    Shape Cylinder(float radius, float height, Color color, int sides = 10, float bevel = 0);
    Shape Cone(float radius, float height, Color color, int sides = 10, float topRadius = 0);
    Shape Sphere(float radius, Color color, int sides = 8);
    /// The upper half of a sphere, open below.
    Shape Dome(float radius, Color color, int sides = 8);
    Shape Torus(float radius, float thickness, Color color, int sides = 12, int tubeSides = 5);
    /// Spins a profile of (radius, height) points, listed from the bottom up the outside. Sharp corners stay sharp.
    Shape Lathe(const std::vector<Vector2>& profile, Color color, int sides = 10);
    /// A cylinder between two points.
    Shape Rod(Vector3 from, Vector3 to, float radius, Color color, int sides = 6);
    /// An outline in the XY plane, which may be concave, given thickness along Z.
    Shape Extrude(std::vector<Vector2> outline, float depth, Color color);

    // Flat and one-sided: for markings on a surface.
    Shape Plate(std::vector<Vector2> outline, Color color);
    Shape Rectangle(float width, float height, Color color);
    Shape Disc(float radius, Color color, int sides = 10);

    /// Another mesh, or whatever `build` adds, as one shape.
    Shape Add(const engine::Mesh& mesh);
    Shape Group(const std::function<void()>& build);

    engine::MeshPtr Build(std::string name = {}) const;

private:
    std::uint32_t AddVertex(Vector3 position, Vector3 normal, Color color);
    /// Winds the triangle to agree with its normals; one without area is left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    void AddPolygon(const std::vector<Vector2>& outline, float z, float facing, Color color);

    engine::Mesh _mesh;
};

}  // namespace content
