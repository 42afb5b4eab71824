/*
 * Assembles the laundry's meshes from simple coloured shapes: each function fills a MeshBuilder of
 * its own and returns what Build makes of it. Calls chained to a shape act in the order written,
 * so a turn after a move swings the shape round the origin. The washer comes as four meshes that
 * fit together through kWasherPort and kWasherDoorRadius, and LaundryChute takes its hamper from
 * Hamper.
 */
#include "content/art/props/laundry_props.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {

using namespace palette;

engine::MeshPtr WasherBody() {
    const float front = kWasherPort.z;
    MeshBuilder m;
    // The body gives up 0.1 of its height and is raised by as much, so its top stays at
    // kWasherSize.y, where the soap box stands. The feet fill the gap.
    m.RoundBox(kWasherSize - Vector3(0, 0.1f, 0), kPorcelain, 0.12f).Grounded().At(0, 0.1f, 0);
    m.Cylinder(0.09f, 0.12f, kIron, 6).Grounded().At(0.55f, 0, 0.42f).MirrorX().MirrorZ();
    m.Cylinder(0.44f, 0.02f, kNavy, 16).Turn(90).At(kWasherPort);

    m.Box({1.36f, 0.28f, 0.08f}, kBlue, 0.025f).At(0, 1.38f, front);
    m.Cylinder(0.1f, 0.08f, kWhite, 10).Turn(90).At(-0.46f, 1.38f, front + 0.06f);
    m.Box({0.03f, 0.1f, 0.02f}, kRed).At(-0.46f, 1.42f, front + 0.1f);
    m.Box({0.38f, 0.16f, 0.04f}, kLightGrey).At(0.42f, 1.38f, front + 0.04f);
    m.Disc(0.045f, kYellow, 8).At(-0.2f, 1.38f, front + 0.045f);
    m.Disc(0.045f, kGreen, 8).At(-0.06f, 1.38f, front + 0.045f);

    // A box of soap powder on top.
    m.Group([&] {
         m.Box({0.3f, 0.36f, 0.18f}, kPink, 0.02f).Grounded();
         m.Disc(0.1f, kWhite).At(0, 0.19f, 0.095f);
     })
        .Turn(0, -18)
        .At(0.42f, kWasherSize.y, -0.2f);
    return m.Build("WasherBody");
}

engine::MeshPtr WasherDoor() {
    MeshBuilder m;
    // The origin is the hinge, so the ring's middle lies one radius towards -X. To close over the
    // porthole, the door goes at kWasherPort plus kWasherDoorRadius in X; the glass has the same
    // pivot and swings with it.
    m.Torus(kWasherDoorRadius - 0.04f, 0.08f, kSteel, 16, 6).Turn(90).At(-kWasherDoorRadius, 0, 0);
    m.Box({0.1f, 0.26f, 0.12f}, kIron, 0.02f);
    m.Box({0.08f, 0.24f, 0.1f}, kBlue, 0.02f).At(0.04f - 2 * kWasherDoorRadius, 0, 0.07f);
    return m.Build("WasherDoor");
}

engine::MeshPtr WasherGlass() {
    MeshBuilder m;
    m.Dome(kWasherDoorRadius - 0.08f, kGlass, 14).Scale(1, 0.4f, 1).Turn(90).At(-kWasherDoorRadius, 0, 0);
    return m.Build("WasherGlass");
}

engine::MeshPtr WasherLoad() {
    MeshBuilder m;
    float roll = 0;
    for (const Color color : {kInmateOrange, kWhite, kInmateOrange.Shaded(0.85f), kWater}) {
        // Moved off the centre first and turned after, the four bundles spread round the origin at
        // 0, 90, 180 and 270 degrees. They reach 0.18 + 0.17 * 0.9 = 0.333 from it, inside the
        // glass's radius of 0.38.
        m.Sphere(0.17f, color, 6).Scale(1.25f, 0.9f, 0.35f).At(0, -0.18f, 0).Turn(0, 0, roll);
        roll += 90;
    }
    return m.Build("WasherLoad");
}

engine::MeshPtr IroningTable() {
    const float top = kIroningTableSize.y;
    const std::vector<Vector2> outline{{0.95f, -0.36f}, {0.95f, 0.36f},   {-0.45f, 0.36f}, {-0.8f, 0.24f},
                                       {-0.98f, 0.08f}, {-0.98f, -0.08f}, {-0.8f, -0.24f}, {-0.45f, -0.36f}};
    MeshBuilder m;
    m.Extrude(outline, 0.09f, kTeal).Turn(90).At(0, top - 0.045f, 0);
    // A stripe is as wide as the board at its widest, so none may lie beyond x -0.45, where the
    // outline starts to narrow.
    m.Rectangle(0.07f, 0.72f, kWhite).Turn(-90).At(-0.35f, top + 0.005f, 0).Repeat(5, {0.28f, 0, 0});
    m.Rod({0.6f, 0.04f, 0.22f}, {-0.45f, top - 0.08f, 0.22f}, 0.035f, kSteel).MirrorX().MirrorZ();
    m.Rod({0.6f, 0.04f, -0.36f}, {0.6f, 0.04f, 0.36f}, 0.045f, kIron).MirrorX();
    return m.Build("IroningTable");
}

engine::MeshPtr Iron() {
    const std::vector<Vector2> sole{{0.22f, -0.14f}, {0.22f, 0.14f}, {-0.08f, 0.13f}, {-0.3f, 0}, {-0.08f, -0.13f}};
    MeshBuilder m;
    m.Extrude(sole, 0.04f, kSteel).Turn(90).Grounded();
    m.Extrude(sole, 0.13f, kRed).Turn(90).Grounded().Taper(0.75f).At(0, 0.04f, 0);
    m.Rod({0.15f, 0.15f, 0}, {0.15f, 0.28f, 0}, 0.035f, kWhite);
    m.Rod({0.17f, 0.28f, 0}, {-0.07f, 0.28f, 0}, 0.04f, kWhite);
    m.Rod({-0.05f, 0.29f, 0}, {-0.13f, 0.15f, 0}, 0.035f, kWhite);
    return m.Build("Iron");
}

engine::MeshPtr LaundryChute() {
    MeshBuilder m;
    // The duct rises behind the hamper and leans over it.
    m.Box({0.9f, 3, 0.4f}, kSteel, 0.04f).Grounded().At(0, 0, -0.85f);
    m.Box({0.98f, 0.08f, 0.48f}, kIron).At(0, 0.6f, -0.85f).Repeat(3, {0, 1.15f, 0});
    // The hood is made facing +Z, then tipped 25 degrees downwards as one piece. That takes the
    // middle of its opening about 0.21 down and 0.45 forward, which the offset from kChuteMouth
    // makes up for to within 0.04.
    m.Group([&] {
         m.Box({0.9f, 0.7f, 0.9f}, kSteel.Shaded(1.08f), 0.04f);
         m.Box({1.02f, 0.82f, 0.1f}, kYellow, 0.025f).At(0, 0, 0.45f);
         m.Rectangle(0.8f, 0.6f, kInk).At(0, 0, 0.505f);
     })
        .Turn(25)
        .At(kChuteMouth + Vector3(0, 0.25f, -0.45f));
    m.Add(*Hamper());
    return m.Build("LaundryChute");
}

engine::MeshPtr Hamper() {
    MeshBuilder m;
    m.Box({1.3f, 0.08f, 1.1f}, kCream.Shaded(0.7f)).At(0, 0.22f, 0);
    m.Box({1.36f, 0.4f, 0.06f}, kCream).At(0, 0.4f, 0.55f).MirrorZ();
    m.Box({0.06f, 0.4f, 1.1f}, kCream).At(0.65f, 0.4f, 0).MirrorX();
    m.Rod({-0.7f, 0.62f, 0.55f}, {0.7f, 0.62f, 0.55f}, 0.05f, kBlue).MirrorZ();
    m.Rod({0.65f, 0.62f, -0.6f}, {0.65f, 0.62f, 0.6f}, 0.05f, kBlue).MirrorX();
    m.Cylinder(0.1f, 0.07f, kInk, 8).Turn(90).At(0.52f, 0.1f, 0.48f).MirrorX().MirrorZ();
    return m.Build("Hamper");
}

engine::MeshPtr ServiceDesk(Vector3 size, Color color) {
    constexpr float kTop = 0.1f;
    constexpr int kPanels = 4;
    const float pitch = size.x / kPanels;
    MeshBuilder m;
    m.Box(size - Vector3(0.1f, kTop, 0.12f), color).Grounded().Gradient(color.Shaded(0.75f));
    m.Box({size.x, kTop, size.z}, kWood, 0.03f).At(0, size.y - kTop / 2, 0);
    // The first panel is centred half a pitch in from the -X end: a desk 4 long has a pitch of 1
    // and panels 0.75 wide at -1.5, -0.5, 0.5 and 1.5. The desk must be longer than 1, or the
    // panels have no width.
    m.Box({pitch - 0.25f, size.y / 2, 0.04f}, color.Shaded(1.15f))
        .At((pitch - size.x) / 2, size.y * 0.45f, size.z / 2 - 0.05f)
        .Repeat(kPanels, {pitch, 0, 0});
    return m.Build("ServiceDesk");
}

engine::MeshPtr ClothesLine(float length) {
    constexpr float kPitch = 1.05f;
    constexpr Color kColors[] = {kInmateOrange, kWhite, kInmateOrange, kGuardNavy, kPink};
    const std::vector<Vector2> shirt{{0.24f, 0},       {-0.24f, 0},      {-0.46f, -0.2f}, {-0.34f, -0.34f},
                                     {-0.24f, -0.25f}, {-0.24f, -0.72f}, {0.24f, -0.72f}, {0.24f, -0.25f},
                                     {0.34f, -0.34f},  {0.46f, -0.2f}};
    MeshBuilder m;
    m.Rod({-length / 2, 0, 0}, {length / 2, 0, 0}, 0.02f, kIron);
    // A shirt hangs only where its whole pitch fits: a line of 4 takes three, at -1.475, -0.425
    // and 0.625, and leaves the rest bare at the +X end. A line shorter than 1.05 stays empty.
    for (int i = 0; (i + 1) * kPitch <= length; ++i) {
        m.Group([&] {
             m.Extrude(shirt, 0.05f, kColors[i % std::size(kColors)]);
             m.Box({0.05f, 0.14f, 0.09f}, kYellow).At(0.17f, 0, 0).MirrorX();
         })
            .Turn(-14)
            .At((i + 0.5f) * kPitch - length / 2, 0, 0);
    }
    return m.Build("ClothesLine");
}

engine::MeshPtr CoveredMachine(engine::Vector3 size) {
    constexpr float kPallet = 0.12f;
    const Vector3 load = size - Vector3(0.1f, kPallet, 0.1f);
    MeshBuilder m;
    m.Box({size.x, kPallet, size.z}, kWood).Grounded();
    // The ropes are grouped with the cloth so that one taper leans both inwards alike and they
    // stay just proud of it.
    m.Group([&] {
         m.Box(load, kTeal.Shaded(0.7f), 0.08f).Grounded();
         m.Box({0.06f, load.y + 0.02f, load.z + 0.04f}, kSand, 0.02f).Grounded().At(load.x / 4, 0, 0).MirrorX();
     })
        .Taper(0.88f)
        .At(0, kPallet, 0);
    return m.Build("CoveredMachine");
}

}  // namespace content::props
