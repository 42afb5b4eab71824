/*
 * Builds the machines offered as rewards, and the pad under them, from rounded solids in bright
 * colours. The robot's body and its side brush are separate meshes, because the brush spins by
 * itself. The golden washer takes its size and porthole from the laundry's constants, so that
 * parts made for the ordinary washer fit it too.
 */
#include "content/art/props/reward_machine_props.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/props/laundry_props.h"

namespace content::props {

using namespace palette;

engine::MeshPtr CleaningRobot() {
    MeshBuilder m;
    m.Cylinder(0.5f, 0.16f, kWhite, 20, 0.04f).Grounded().At(0, 0.04f, 0).Gradient(kLightGrey);
    // The bumper round its front half, and the wheels peeping out below.
    m.Torus(0.5f, 0.05f, kTeal, 20, 5).Scale(1, 1.4f, 1).At(0, 0.12f, 0);
    m.Cylinder(0.07f, 0.05f, kInk, 8).Turn(0, 0, 90).At(0.36f, 0.05f, 0).MirrorX();
    // A dome with an eye that looks ahead.
    m.Dome(0.26f, kSteel, 12).Scale(1, 0.55f, 1).At(0, 0.2f, -0.05f);
    m.Sphere(0.075f, kWater, 8).Scale(1, 0.7f, 0.5f).At(0, 0.28f, 0.17f);
    m.Sphere(0.03f, kWhite, 6).At(0.02f, 0.3f, 0.2f);
    // A light on top, and a sparkle of stripes on the shell.
    m.Cylinder(0.05f, 0.04f, kGreen, 8).At(0, 0.34f, -0.08f);
    m.Box({0.5f, 0.012f, 0.06f}, kTeal).At(0, 0.205f, -0.3f);
    return m.Build("CleaningRobot");
}

engine::MeshPtr RobotSideBrush() {
    MeshBuilder m;
    // The hub is on the origin, so spinning the mesh about Y turns the brush in place.
    m.Cylinder(0.05f, 0.04f, kIron, 8);
    for (int i = 0; i < 3; ++i) {
        // Moved out first and turned afterwards, so that the turn carries each bristle round the
        // hub to 0, 120 and 240 degrees.
        m.Box({0.22f, 0.015f, 0.025f}, kYellow).At(0.11f, -0.01f, 0).Turn(0, 120.0f * static_cast<float>(i));
    }
    return m.Build("RobotSideBrush");
}

engine::MeshPtr GoldWasherBody() {
    // The panel and its knobs are placed from the porthole's depth, so they follow if that
    // changes.
    const float front = kWasherPort.z;
    MeshBuilder m;
    // The body loses 0.1 of its height and is raised by the same, which keeps its top at
    // kWasherSize.y and leaves room for the feet. These are 0.12 tall and so run 0.02 into it.
    m.RoundBox(kWasherSize - Vector3(0, 0.1f, 0), kGold, 0.12f).Grounded().At(0, 0.1f, 0).Gradient(kOrange);
    m.Cylinder(0.09f, 0.12f, kWoodDark, 6).Grounded().At(0.55f, 0, 0.42f).MirrorX().MirrorZ();
    m.Cylinder(0.44f, 0.02f, kBrown, 16).Turn(90).At(kWasherPort);
    m.Torus(0.5f, 0.04f, kYellow, 16, 5).Turn(90).At(kWasherPort + Vector3(0, 0, 0.02f));

    m.Box({1.36f, 0.28f, 0.08f}, kYellow, 0.025f).At(0, 1.38f, front);
    m.Cylinder(0.1f, 0.08f, kWhite, 10).Turn(90).At(-0.46f, 1.38f, front + 0.06f);
    m.Disc(0.045f, kRed, 8).At(-0.2f, 1.38f, front + 0.045f);
    m.Disc(0.045f, kGreen, 8).At(-0.06f, 1.38f, front + 0.045f);
    m.Box({0.38f, 0.16f, 0.04f}, kCream).At(0.42f, 1.38f, front + 0.04f);

    // A crown on top, so nobody takes it for an ordinary machine.
    const float top = kWasherSize.y;
    m.Cylinder(0.3f, 0.12f, kGold, 12).Grounded().At(0, top, 0).Gradient(kOrange);
    // Five points, 72 degrees apart, each moved to the rim before it is turned about the crown's
    // axis.
    for (int i = 0; i < 5; ++i) {
        m.Cone(0.07f, 0.2f, kGold, 6).Grounded().At(0.24f, top + 0.12f, 0).Turn(0, 72.0f * static_cast<float>(i));
    }
    m.Sphere(0.06f, kRed, 6).At(0, top + 0.16f, 0.27f);
    m.Sphere(0.05f, kBlue, 6).At(0.26f, top + 0.16f, 0.05f).MirrorX();
    return m.Build("GoldWasherBody");
}

engine::MeshPtr OfferPad(engine::Color color) {
    MeshBuilder m;
    m.Cylinder(1.05f, 0.06f, color.Shaded(0.9f), 24, 0.02f).Grounded();
    // Centred on the pad's upper face, so half of the ring stands above it as a rim.
    m.Torus(1.0f, 0.04f, color.Shaded(1.2f), 24, 4).At(0, 0.06f, 0);
    return m.Build("OfferPad");
}

}  // namespace content::props
