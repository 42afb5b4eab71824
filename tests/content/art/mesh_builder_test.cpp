/*
 * Tests MeshBuilder by measuring what it builds. Each solid is compared with a volume known from
 * geometry, which exposes holes, flipped faces and wrong sizes alike, and the last test reads the
 * bounds to see that a transform stays within its shape or group.
 */
#include "content/art/mesh_builder.h"

#include "support/world_test.h"

namespace content {
namespace {

using engine::kPi;
using support::IsAt;

constexpr Color kAny{};

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const engine::Mesh& mesh) {
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift cancels out for a closed surface. With a face missing it does not, so a hole
        // changes the sum even in a shape centred on the origin.
        const auto corner = [&](std::size_t n) { return mesh.positions[mesh.indices[i + n]] + Vector3(3, 5, 7); };
        // Signed volume of the tetrahedron from the origin to the triangle. Faces turned inwards
        // count as negative, so an inverted box of 6 would give -6.
        volume += engine::Dot(corner(0), engine::Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutwards) {
    struct Case {
        const char* name;
        void (*build)(MeshBuilder&);
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](MeshBuilder& m) {
             m.Box({1, 2, 3}, kAny);
         },
         6},
        {"bevelled",
         [](MeshBuilder& m) {
             m.Box({1, 2, 3}, kAny, 0.1f);
         },
         5.885f},
        {"round",
         [](MeshBuilder& m) {
             m.RoundBox({2, 2, 2}, kAny, 0.2f);
         },
         7.74f},
        {"cylinder", [](MeshBuilder& m) { m.Cylinder(1, 2, kAny, 40, 0.05f); }, 2 * kPi},
        {"cone", [](MeshBuilder& m) { m.Cone(1, 3, kAny, 40); }, kPi},
        {"sphere", [](MeshBuilder& m) { m.Sphere(1, kAny, 48); }, 4 * kPi / 3},
        {"torus", [](MeshBuilder& m) { m.Torus(2, 1, kAny, 48, 40); }, kPi * kPi},
        {"concave, clockwise",
         [](MeshBuilder& m) {
             // A U shape: 3 by 2 less a notch of 1 by 1 leaves an area of 5, and a depth of 2
             // makes 10.
             m.Extrude({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 0}}, 2, kAny);
         },
         10},
        {"mirrored",
         [](MeshBuilder& m) {
             // Each mirror keeps the original and adds a copy: 1, then 2, then 4.
             m.Box({1, 1, 1}, kAny).Turn(10, 20, 30).At(2, 0, 2).MirrorX().MirrorZ();
         },
         4},
        {"copied",
         [](MeshBuilder& m) {
             // Three boxes in the ring, repeated in two layers, make 6.
             m.Box({1, 1, 1}, kAny).At(3, 0, 0).Ring(3).Repeat(2, {0, 2, 0}).Faceted();
         },
         6},
        {"tapered",
         [](MeshBuilder& m) {
             // One end shrinks from 2 by 2 to 1 by 1, so the volume is 3 / 3 * (4 + 1 + 2) = 7.
             m.Box({2, 3, 2}, kAny).Taper(0.5f);
         },
         7},
        {"rough", [](MeshBuilder& m) { m.Sphere(1, kAny, 48).Roughen(0.005f); }, 4 * kPi / 3},
    };
    for (const Case& c : cases) {
        MeshBuilder builder;
        c.build(builder);
        const engine::MeshPtr mesh = builder.Build();
        // Flat facets fall short of true curves: a prism of 40 sides holds about 0.4 percent less
        // than its cylinder, within the 1.2 percent allowed.
        EXPECT_NEAR(Volume(*mesh), c.volume, c.volume * 0.012f) << c.name;
        ASSERT_EQ(mesh->normals.size(), mesh->positions.size()) << c.name;
        ASSERT_EQ(mesh->colors.size(), mesh->positions.size()) << c.name;
        for (const Vector3& normal : mesh->normals) ASSERT_NEAR(engine::Length(normal), 1, 1e-3f) << c.name;
    }
}

TEST(MeshBuilderTest, OperationsReachOnlyTheirOwnShapeOrGroup) {
    MeshBuilder m;
    m.Box({2, 2, 2}, kAny);
    m.Group([&] {
         // The turn carries the rod's far end from z = 4 to x = 4. The small box, grounded to span
         // 0 to 1 and raised by 5, gives the top of 6, while the first box keeps its corner at -1.
         m.Rod({0, 0, 0}, {0, 0, 4}, 0.001f, kAny);
         m.Box({1, 1, 1}, kAny).Grounded();
     })
        .Turn(0, 90)
        .At(0, 5, 0);
    const engine::MeshPtr mesh = m.Build();
    EXPECT_THAT(mesh->bounds.min, IsAt(-1, -1, -1));
    EXPECT_THAT(mesh->bounds.max, IsAt(4, 6, 1));
}

}  // namespace
}  // namespace content
