/*
 * Builds each tool from coloured primitives: every function fills its own MeshBuilder, shifts
 * parts with the chained calls and returns what Build makes. The holding hand is at the origin, so
 * each handle passes through zero and the working end lies away from it.
 */
#include "content/art/character/held_items.h"

#include "content/art/mesh_builder.h"

namespace content {

using namespace palette;

engine::MeshPtr PickaxeMesh(Color metal, Color handle) {
    MeshBuilder m;
    m.Rod({0, -0.14f, 0}, {0, 0.6f, 0}, 0.034f, handle);
    m.Extrude({{-0.36f, -0.14f},
               {-0.18f, 0.03f},
               {0, 0.07f},
               {0.18f, 0.03f},
               {0.36f, -0.14f},
               {0.16f, -0.06f},
               {-0.16f, -0.06f}},
              0.06f, metal)
        .Turn(0, 90)
        .At(0, 0.52f, 0);
    // Thicker than the head's 0.06 and taller than the 0.13 of its middle, so the collar stands
    // out instead of vanishing inside.
    m.Box({0.1f, 0.15f, 0.11f}, metal.Shaded(0.7f)).At(0, 0.52f, 0);
    return m.Build("Pickaxe");
}

engine::MeshPtr DrillMesh(Color housing) {
    MeshBuilder m;
    m.Box({0.07f, 0.2f, 0.08f}, kInk);
    m.Box({0.22f, 0.22f, 0.34f}, housing, 0.05f).At(0, 0.12f, 0.14f);
    // Points are radius and height. Two radii at one height, such as 0.09 and 0.11 at 0.13, make a
    // ridge.
    m.Lathe({{0, 0}, {0.14f, 0}, {0.09f, 0.13f}, {0.11f, 0.13f}, {0.05f, 0.26f}, {0.07f, 0.26f}, {0, 0.44f}}, kSteel, 6)
        .Turn(90)
        .At(0, 0.12f, 0.31f);
    return m.Build("Drill");
}

engine::MeshPtr TorchMesh() {
    MeshBuilder m;
    m.Lathe({{0, -0.13f}, {0.04f, -0.13f}, {0.04f, 0.13f}, {0.08f, 0.22f}}, kIron, 6).Turn(90);
    // Closes the lathe's open end, with the same 0.08 radius, six sides and 0.22 distance.
    m.Disc(0.08f, kLamp, 6).Turn(0, 0, 30).At(0, 0, 0.22f);
    return m.Build("Torch");
}

engine::MeshPtr BatonMesh() {
    MeshBuilder m;
    m.Lathe({{0, -0.12f}, {0.03f, -0.12f}, {0.045f, 0.42f}, {0, 0.46f}}, kInk, 6);
    return m.Build("Baton");
}

engine::MeshPtr MopMesh() {
    MeshBuilder m;
    m.Rod({0, -0.55f, 0}, {0, 0.4f, 0}, 0.025f, kWood);
    m.Cone(0.19f, 0.17f, kCream, 7, 0.05f).Roughen(0.015f).At(0, -0.6f, 0);
    return m.Build("Mop");
}

}  // namespace content
