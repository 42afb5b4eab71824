/*
 * Models the ward's small furniture from boxes, rods, spheres and cones, each function filling a
 * MeshBuilder of its own and returning the built mesh. The pieces stand on y = 0, so a caller
 * places them by a point on the floor. Box takes its middle as its origin unless Grounded sets it
 * on its base, and the heights below depend on which of the two is used.
 */
#include "content/scenes/infirmary/ward_props.h"

#include "content/art/mesh_builder.h"

namespace content::ward {

using namespace palette;

engine::MeshPtr BedsideTrolley() {
    MeshBuilder m;
    // Half the slab's thickness is taken off, so that its upper face lies exactly at kTrolleyTop.
    m.Box({0.8f, 0.05f, 0.5f}, kSteel, 0.015f).At(0, kTrolleyTop - 0.025f, 0);
    m.Box({0.8f, 0.04f, 0.5f}, kSteel.Shaded(0.85f)).At(0, 0.3f, 0);
    m.Rod({0.36f, 0.05f, 0.21f}, {0.36f, kTrolleyTop - 0.05f, 0.21f}, 0.025f, kIron, 4).MirrorX().MirrorZ();
    m.Sphere(0.04f, kInk, 4).At(0.36f, 0.04f, 0.21f).MirrorX().MirrorZ();
    m.Box({0.82f, 0.06f, 0.02f}, kTeal).At(0, kTrolleyTop + 0.02f, 0.25f).MirrorZ();
    return m.Build("BedsideTrolley");
}

engine::MeshPtr DoctorsDesk() {
    MeshBuilder m;
    // The top spans 0.73 to 0.79: the drawers and legs end at 0.73, and what lies on the desk
    // starts from about 0.79.
    m.Box({1.6f, 0.06f, 0.7f}, kWood, 0.02f).At(0, 0.76f, 0);
    m.Box({0.45f, 0.73f, 0.64f}, kWoodDark).Grounded().At(0.55f, 0, 0);
    m.Rod({-0.72f, 0, 0.28f}, {-0.72f, 0.73f, 0.28f}, 0.03f, kIron, 4).MirrorZ();
    // Papers, a lamp and a pot of pens.
    m.Box({0.3f, 0.01f, 0.22f}, kWhite).Turn(0, 12, 0).At(-0.2f, 0.795f, 0.05f);
    m.Box({0.3f, 0.01f, 0.22f}, kCream).Turn(0, -8, 0).At(-0.15f, 0.805f, 0.02f);
    m.Cylinder(0.08f, 0.03f, kTeal, 6).At(0.55f, 0.8f, -0.15f);
    m.Rod({0.55f, 0.8f, -0.15f}, {0.45f, 1.15f, -0.1f}, 0.015f, kTeal, 4);
    m.Cone(0.1f, 0.12f, kTeal, 6).Turn(180).At(0.4f, 1.18f, -0.05f);
    m.Cylinder(0.05f, 0.12f, kRed, 6).Grounded().At(-0.62f, 0.79f, -0.2f);
    return m.Build("DoctorsDesk");
}

engine::MeshPtr Scales() {
    MeshBuilder m;
    m.Box({0.45f, 0.08f, 0.45f}, kLightGrey, 0.02f).Grounded();
    m.Rod({0, 0.08f, -0.18f}, {0, 1.4f, -0.18f}, 0.03f, kSteel, 4);
    m.Box({0.4f, 0.04f, 0.04f}, kSteel).At(0, 1.4f, -0.18f);
    m.Box({0.1f, 0.06f, 0.06f}, kRed).At(0.08f, 1.4f, -0.18f);
    return m.Build("Scales");
}

engine::MeshPtr PottedPlant() {
    MeshBuilder m;
    m.Cone(0.26f, 0.45f, kClay, 8, 0.32f).Grounded();
    // The ball's lowest point is 0.72 - 0.34 = 0.38, below the pot's rim at 0.45, so no gap shows
    // between them.
    m.Sphere(0.34f, kLeaf, 6).At(0, 0.72f, 0);
    m.Sphere(0.24f, kLeaf.Shaded(1.1f), 6).At(0.12f, 0.98f, 0.05f);
    m.Sphere(0.2f, kLeaf.Shaded(0.9f), 6).At(-0.15f, 0.92f, -0.08f);
    return m.Build("PottedPlant");
}

engine::MeshPtr Armchair(Color color) {
    MeshBuilder m;
    m.RoundBox({0.8f, 0.3f, 0.7f}, color, 0.08f).Grounded().At(0, 0.15f, 0);
    // The back is at negative z, so the chair faces positive z. It reaches from 0.2 to 0.9, where
    // the gold strip begins.
    m.RoundBox({0.8f, 0.7f, 0.18f}, color.Shaded(0.9f), 0.08f).Grounded().At(0, 0.2f, -0.3f);
    m.RoundBox({0.14f, 0.3f, 0.66f}, color.Shaded(0.85f), 0.06f).Grounded().At(0.36f, 0.3f, 0).MirrorX();
    m.Box({0.82f, 0.04f, 0.2f}, kGold).At(0, 0.92f, -0.3f);
    m.Box({0.8f, 0.04f, 0.72f}, kGold).At(0, 0.16f, 0);
    return m.Build("Armchair");
}

}  // namespace content::ward
