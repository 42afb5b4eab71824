/*
 * Builds the furniture, clutter and signs of a sick ward out of simple shapes. The helpers at the
 * top add a stain, folded cloth, casters, a cross, a bottle or a counter to the caller's
 * MeshBuilder, and the public functions place those pieces and build the mesh. The bed, its dirt
 * and its curtains take their measures from the same constants, so they fit when they are placed
 * at one origin. The three supply stands likewise share kSupplySize and kSupplySpot, which puts
 * their tops and trays in the same place. WaitingSeat gives the chairs their positions and offers
 * callers the same ones.
 */
#include "content/art/props/infirmary_props.h"

#include <cmath>
#include <vector>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

/// The pale mint of the ward's cloth: curtains and screens.
constexpr Color kCurtain = engine::Lerp(kTeal, kWhite, 0.62f);
constexpr Color kStain = engine::Lerp(kGrass, kSand, 0.45f);

/// A blob of about `radius`, for stains and puddles, in the XY plane.
std::vector<Vector2> Blob(float radius, int seed) {
    // Nine points around a circle, with the outline left open because the last point, at 320
    // degrees, isn't the first again.
    constexpr int kPoints = 9;
    std::vector<Vector2> outline;
    for (int i = 0; i < kPoints; ++i) {
        const float angle = 2 * engine::kPi * static_cast<float>(i) / kPoints;
        // Two waves push the edge in and out, one with three bumps and one with five. The seed
        // only shifts them, so the same seed gives the same shape each time. The wobble stays
        // between 0.66 and 1.34, so a blob of radius 0.3 may reach as far as 0.4.
        const float wobble = 1 + 0.22f * std::sin(3 * angle + static_cast<float>(seed)) +
                             0.12f * std::sin(5 * angle + 2.0f * static_cast<float>(seed));
        outline.push_back(radius * wobble * Vector2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

/// A flat mark lying on a surface at height `y`.
void Spill(MeshBuilder& m, float radius, int seed, Color color, Vector3 at) {
    // The blob is drawn upright and tipped onto its back to face up. Marks that may overlap need
    // different heights, or they flicker.
    m.Plate(Blob(radius, seed), color).Turn(-90).At(at);
}

/// Cloth hanging in folds from a rail: `length` along Z from the origin, `height` down from y 0.
void Pleats(MeshBuilder& m, float length, float height, Color color, int folds = 5) {
    // The outline zigzags out along one side of the cloth and comes back along the other, shifted
    // by kThickness, so that it closes into a thin band. Five folds make 6 + 6 = 12 points, with x
    // going from -0.09 to 0.09 and back. At least one fold is needed, as the length is divided by
    // their number.
    constexpr float kDepth = 0.09f, kThickness = 0.03f;
    std::vector<Vector2> outline;
    for (int i = 0; i <= folds; ++i) {
        outline.push_back({i % 2 == 0 ? -kDepth : kDepth, length * static_cast<float>(i) / static_cast<float>(folds)});
    }
    for (int i = folds; i >= 0; --i) {
        outline.push_back(
            {(i % 2 == 0 ? -kDepth : kDepth) + kThickness, length * static_cast<float>(i) / static_cast<float>(folds)});
    }
    // Turned so that the outline lies flat and the cloth hangs down along Y.
    m.Extrude(outline, height, color).Turn(90).At(0, -height / 2, 0).Gradient(color.Shaded(0.88f));
}

/// Four casters under a frame whose corners are at (±x, ±z).
void Casters(MeshBuilder& m, float x, float z) {
    // The wheel's middle is as high as its radius, so it touches the floor. One wheel mirrored
    // twice makes the four.
    m.Cylinder(0.055f, 0.045f, kInk, 5).Turn(0, 0, 90).At(x, 0.055f, z).MirrorX().MirrorZ();
}

/// A red cross on a white field, facing +Z about the origin.
void RedCross(MeshBuilder& m, float size, float depth = 0.02f) {
    // Only the two red bars are made here, and the caller puts something white behind them. The
    // bars are 0.32 of the size: 0.096 wide for a cross of 0.3. They share a depth, which is
    // harmless where they cross, as both are the same red.
    const float bar = size * 0.32f;
    m.Box({size, bar, depth}, kRed);
    m.Box({bar, size, depth}, kRed);
}

/// A bottle standing on its origin.
void Bottle(MeshBuilder& m, float radius, float height, Color body, Color cap, Vector3 at) {
    // The body takes three quarters of the height and the cap the rest: 0.165 and 0.055 for a
    // bottle of 0.22.
    m.Cylinder(radius, height * 0.75f, body, 5).Grounded().At(at);
    m.Cylinder(radius * 0.55f, height * 0.25f, cap, 4).Grounded().At(at + Vector3(0, height * 0.75f, 0));
}

/// The counter that every supply stands on, with its top at kSupplySize.y.
void SupplyCounter(MeshBuilder& m, Color body, Color trim) {
    const Vector3 size = kSupplySize;
    // The parts overlap a little so that no gap shows. The body runs from 0.06 to size.y - 0.06,
    // the dark base reaches up to 0.08, and the top starts at size.y - 0.07 and ends at size.y
    // exactly.
    m.Box({size.x - 0.06f, size.y - 0.12f, size.z - 0.06f}, body, 0.03f).Grounded().At(0, 0.06f, 0);
    m.Box({size.x - 0.12f, 0.08f, size.z - 0.16f}, kIron).Grounded();
    m.Box({size.x, 0.07f, size.z}, trim, 0.025f).At(0, size.y - 0.035f, 0);
    // A tray on the top, which is where the items wait.
    m.Rectangle(0.6f, 0.5f, trim.Shaded(0.82f)).Turn(-90).At(kSupplySpot + Vector3(0, 0.003f, 0));
}

}  // namespace

engine::MeshPtr InfirmaryBed() {
    // The head is at -Z and the foot at +Z. Heights are measured from kBedTop, so the bedding and
    // the boards move with it, while the frame and the casters keep their own heights above the
    // floor.
    const float top = kBedTop, half = kBedSize.z / 2, width = kBedSize.x;
    const float leg = width / 2 - 0.08f, end = half - 0.14f;
    MeshBuilder m;
    Casters(m, leg, end);
    m.Rod({leg, 0.06f, end}, {leg, 0.3f, end}, 0.03f, kSteel, 4).MirrorX().MirrorZ();
    m.Box({width - 0.08f, 0.07f, kBedSize.z - 0.14f}, kSteel).At(0, 0.27f, 0);

    // The mattress in its clean sheet, with the blue of the mattress showing at the bottom edge.
    m.Box({width - 0.1f, 0.06f, kBedSize.z - 0.16f}, kMattress).At(0, top - 0.13f, 0);
    // The sheet's upper side is at kBedTop exactly, which BedDirt relies on. It goes down to top -
    // 0.12 and the mattress to top - 0.16, so a blue edge of 0.04 stays in sight.
    m.Box({width - 0.06f, 0.12f, kBedSize.z - 0.2f}, kWhite, 0.05f).At(0, top - 0.06f, 0.01f);
    m.Box({0.62f, 0.11f, 0.36f}, kPorcelain, 0.05f).Turn(-8).At(0, top + 0.05f, -half + 0.33f);
    // A folded blanket over the foot end. The next box is its edge, hanging down over the end of
    // the sheet.
    m.Box({width - 0.04f, 0.05f, 0.34f}, kTeal).At(0, top + 0.012f, half - 0.28f);
    m.Box({width - 0.02f, 0.16f, 0.04f}, kTeal.Shaded(0.85f)).At(0, top - 0.05f, half - 0.1f);

    // The head and foot boards: panels in steel tubes.
    const float headTop = top + 0.55f, footTop = top + 0.22f;
    // The panel ends 0.05 below the rail at headTop, which leaves a slit between board and tube.
    m.Box({width - 0.1f, 0.5f, 0.04f}, kWallTrim).At(0, headTop - 0.3f, -half + 0.03f);
    m.Rod({width / 2 - 0.03f, 0.28f, -half + 0.03f}, {width / 2 - 0.03f, headTop, -half + 0.03f}, 0.035f, kSteel, 5)
        .MirrorX();
    m.Rod({-width / 2, headTop, -half + 0.03f}, {width / 2, headTop, -half + 0.03f}, 0.035f, kSteel, 5);
    m.Box({width - 0.1f, 0.2f, 0.04f}, kWallTrim).At(0, footTop - 0.13f, half - 0.03f);
    m.Rod({width / 2 - 0.03f, 0.28f, half - 0.03f}, {width / 2 - 0.03f, footTop, half - 0.03f}, 0.035f, kSteel, 5)
        .MirrorX();
    m.Rod({-width / 2, footTop, half - 0.03f}, {width / 2, footTop, half - 0.03f}, 0.035f, kSteel, 5);

    // The patient's chart, clipped to the foot.
    m.Box({0.24f, 0.3f, 0.02f}, kWood).At(0.22f, footTop - 0.12f, half + 0.005f);
    // Board, paper and lines end at half + 0.015, + 0.017 and + 0.019. Keep this order, or the
    // writing sinks into the paper.
    m.Rectangle(0.2f, 0.24f, kWhite).At(0.22f, footTop - 0.14f, half + 0.017f);
    m.Rectangle(0.14f, 0.02f, kGrey).At(0.22f, footTop - 0.1f, half + 0.019f).Repeat(3, {0, -0.05f, 0});
    m.Box({0.1f, 0.04f, 0.03f}, kSteel).At(0.22f, footTop + 0.02f, half + 0.01f);
    return m.Build("InfirmaryBed");
}

engine::MeshPtr BedDirt() {
    // Laid over InfirmaryBed as a mesh of its own, so that the dirt can come and go without
    // rebuilding the bed. The lift of 0.004 keeps it clear of the sheet.
    const float top = kBedTop + 0.004f;
    MeshBuilder m;
    // A rumpled blanket pushed to one side, and what the last patient left on the sheet.
    m.Box({0.72f, 0.1f, 0.52f}, kTeal, 0.04f).Roughen(0.045f, 4).Turn(0, 12).At(-0.1f, top + 0.04f, 0.42f);
    // The marks that follow lie a little higher than this one, so where two meet it is settled
    // which is on top.
    Spill(m, 0.2f, 1, kStain, {0.18f, top + 0.002f, -0.3f});
    Spill(m, 0.12f, 2, kStain.Shaded(0.85f), {-0.22f, top + 0.003f, -0.05f});
    Spill(m, 0.1f, 5, kBrown.Shaded(1.2f), {0.2f, top + 0.003f, 0.1f});
    Spill(m, 0.06f, 3, kBrown, {-0.3f, top + 0.004f, -0.55f});
    // Over the edge and onto the floor.
    Spill(m, 0.3f, 4, kStain, {0.78f, 0.006f, -0.45f});
    // Its middle is about 0.37 from that of the big puddle and their radii add up to 0.42, so the
    // two can overlap. That is why it lies 0.002 higher.
    Spill(m, 0.12f, 6, kStain.Shaded(1.1f), {0.66f, 0.008f, -0.1f});
    // The run down the side of the bed, which links the stain on the sheet at z -0.3 to the puddle
    // on the floor at z -0.45. It stands out 0.015 past the bed's edge to be seen.
    m.Box({0.05f, 0.16f, 0.1f}, kStain).At(kBedSize.x / 2 - 0.01f, kBedTop - 0.06f, -0.35f);
    return m.Build("BedDirt");
}

engine::MeshPtr BedCurtains() {
    constexpr float kRail = 2.1f, kCloth = 1.6f, kReach = 0.35f;
    // The posts stand 0.14 outside the bed at either side and 0.08 behind its head, so the frame
    // doesn't touch the bed. Everything else here is placed from these two values.
    const float x = kBedSize.x / 2 + 0.14f, back = -kBedSize.z / 2 - 0.08f;
    MeshBuilder m;
    // Posts behind the head hold a rail that runs over both sides, clear of the camera's view of the patient.
    m.Rod({x, 0, back}, {x, kRail, back}, 0.03f, kSteel, 6).MirrorX();
    m.Cylinder(0.09f, 0.03f, kIron, 6).Grounded().At(x, 0, back).MirrorX();
    m.Rod({-x, kRail, back}, {x, kRail, back}, 0.03f, kSteel, 6);
    m.Rod({x, kRail, back}, {x, kRail, kReach}, 0.03f, kSteel, 6).MirrorX();
    m.Sphere(0.045f, kSteel, 5).At(x, kRail, kReach).MirrorX();
    // A slanting brace from 0.35 down the post to 0.35 along the rail, which makes the free end of
    // the rail look held.
    m.Rod({x, kRail - 0.35f, back}, {x, kRail, back + 0.35f}, 0.02f, kSteel, 4).MirrorX();
    // Drawn back to the head on both sides, so that the bed is open to the room.
    m.Group([&] { Pleats(m, 0.7f, kCloth, kCurtain); }).At(x, kRail - 0.06f, back + 0.06f).MirrorX();
    // Covers the top of the folds. The cloth runs from back + 0.06 to back + 0.76, and this band
    // from back + 0.04 to back + 0.78, so it passes both ends by 0.02.
    m.Box({0.05f, 0.08f, 0.74f}, kCurtain.Shaded(0.9f)).At(x, kRail - 0.06f, back + 0.41f).MirrorX();
    return m.Build("BedCurtains");
}

engine::MeshPtr DripStand() {
    constexpr float kTop = 1.9f;
    MeshBuilder m;
    // One leg, repeated five times about the upright. The casters on the next line use the same
    // ring, and so land at the ends of the legs.
    m.Rod({0, 0.08f, 0}, {0.26f, 0.05f, 0}, 0.022f, kSteel, 3).Ring(5);
    m.Sphere(0.04f, kInk, 4).At(0.26f, 0.04f, 0).Ring(5);
    m.Rod({0, 0.06f, 0}, {0, kTop, 0}, 0.022f, kSteel, 5);
    m.Rod({-0.2f, kTop - 0.04f, 0}, {0.2f, kTop - 0.04f, 0}, 0.016f, kSteel, 4);

    // A bag of saline, half full, and its tube.
    const Vector3 bag{-0.17f, kTop - 0.3f, 0};
    m.Box({0.2f, 0.32f, 0.06f}, kGlass, 0.03f).At(bag);
    // The fluid is 0.065 deep in a bag of 0.06, so it shows on the outside of the bag instead of
    // being hidden within it. It fills the bag from just above the bottom to a little over half.
    m.Box({0.19f, 0.17f, 0.065f}, kWater).At(bag + Vector3(0, -0.07f, 0));
    m.Rectangle(0.1f, 0.08f, kWhite).At(bag + Vector3(0, 0.06f, 0.034f));
    m.Cylinder(0.025f, 0.1f, kGlass, 5).At(bag + Vector3(0, -0.24f, 0));
    // Starts at the lower end of the drip chamber, 0.24 + 0.05 below the bag's middle. The second
    // piece begins where this one ends, so the bend has no break. Move that point in both lines.
    m.Rod(bag + Vector3(0, -0.29f, 0), {-0.3f, 0.9f, 0.04f}, 0.01f, kGlass, 4);
    m.Rod({-0.3f, 0.9f, 0.04f}, {-0.5f, 0.62f, 0.08f}, 0.01f, kGlass, 4);
    // Bags in spare on the other hook.
    m.Box({0.16f, 0.26f, 0.05f}, kLamp).At(0.17f, kTop - 0.27f, 0);
    return m.Build("DripStand");
}

engine::MeshPtr HeartMonitor() {
    constexpr float kScreen = 1.25f;
    MeshBuilder m;
    Casters(m, 0.2f, 0.18f);
    m.Box({0.48f, 0.05f, 0.44f}, kLightGrey).At(0, 0.16f, 0);
    m.Rod({0, 0.18f, 0}, {0, kScreen - 0.18f, 0}, 0.03f, kSteel, 6);
    m.Box({0.3f, 0.18f, 0.24f}, kLightGrey, 0.02f).At(0, 0.5f, 0);
    m.Box({0.52f, 0.4f, 0.22f}, kLightGrey, 0.04f).Turn(-15).At(0, kScreen, 0);
    // The screen and its drawing are laid out flat about their own middle, then tilted as one by
    // the same angle as the case. The drawing lies 0.003 in front of the black.
    m.Group([&] {
         m.Rectangle(0.44f, 0.3f, kInk);
         // The heartbeat: a flat line with a spike in it.
         const std::vector<Vector2> beat{{-0.2f, 0},     {-0.06f, 0},     {-0.03f, 0.05f}, {0, -0.1f},
                                         {0.03f, 0.11f}, {0.06f, -0.02f}, {0.09f, 0},      {0.2f, 0}};
         // Eight points make seven strokes. A stroke is a thin rectangle at the middle of two
         // points, turned to their slope. From (-0.03, 0.05) to (0, -0.1) the length is about
         // 0.153 and the angle about -79 degrees. The extra 0.014 makes neighbours overlap, which
         // closes the corners of the line.
         for (std::size_t i = 0; i + 1 < beat.size(); ++i) {
             const Vector2 a = beat[i], b = beat[i + 1], along = b - a;
             m.Rectangle(engine::Length(along) + 0.014f, 0.018f, kGreen)
                 .Turn(0, 0, std::atan2(along.y, along.x) * engine::kRadiansToDegrees)
                 .At((a.x + b.x) / 2, (a.y + b.y) / 2 + 0.02f, 0.003f);
         }
         m.Disc(0.025f, kRed, 6).At(0.16f, -0.1f, 0.003f);
         m.Rectangle(0.12f, 0.02f, kGreen.Shaded(0.7f)).At(-0.1f, -0.1f, 0.003f);
     })
        .Turn(-15)
        .At(0, kScreen + 0.01f, 0.115f);
    // A loose cable, from the side of the screen down to the front.
    m.Rod({0.22f, kScreen - 0.1f, 0.05f}, {0.3f, 0.6f, 0.25f}, 0.012f, kInk, 4);
    return m.Build("HeartMonitor");
}

engine::MeshPtr DoctorCallMark() {
    // The mark stands on the tip of its pointer, at the origin, and is 0.6 high. The disc's middle
    // is therefore at 0.6 - 0.25 = 0.35, and its lowest point at 0.1.
    constexpr float kRadius = 0.25f;
    MeshBuilder m;
    m.Cylinder(kRadius, 0.08f, kWhite, 14, 0.03f).Turn(90).At(0, 0.6f - kRadius, 0);
    // The pointer's upper edge is at 0.14, inside the disc, so that the two read as one shape.
    m.Extrude({{-0.08f, 0.14f}, {0.08f, 0.14f}, {0, 0}}, 0.07f, kWhite);
    m.Group([&] { RedCross(m, 0.3f, 0.03f); }).At(0, 0.6f - kRadius, 0.035f);
    m.Torus(kRadius - 0.01f, 0.03f, kRed, 14, 3).Turn(90).At(0, 0.6f - kRadius, 0.02f);
    return m.Build("DoctorCallMark");
}

engine::MeshPtr PillCabinet() {
    const Vector3 size = kSupplySize;
    const float front = size.z / 2;
    MeshBuilder m;
    SupplyCounter(m, kPorcelain, kTeal);
    // Rows of little drawers, each with a knob.
    constexpr int kColumns = 4, kRows = 3;
    // The distance from one drawer to the next: the front, less a margin, shared out evenly. The
    // first middle is half a step in from the margin, so the rows come out centred. Drawers are
    // 0.04 smaller than a step, and that is the gap between them.
    const float pitchX = (size.x - 0.2f) / kColumns, pitchY = (size.y - 0.3f) / kRows;
    m.Box({pitchX - 0.04f, pitchY - 0.04f, 0.03f}, kWhite)
        .At(-size.x / 2 + 0.1f + pitchX / 2, 0.2f + pitchY / 2, front - 0.02f)
        .Repeat(kColumns, {pitchX, 0, 0})
        .Repeat(kRows, {0, pitchY, 0});
    // Placed and repeated just like the drawers, so that each knob falls on the middle of one.
    // Four in a row, then three such rows, make twelve. Change both chains together.
    m.Disc(0.028f, kTeal, 5)
        .At(-size.x / 2 + 0.1f + pitchX / 2, 0.2f + pitchY / 2, front + 0.01f)
        .Repeat(kColumns, {pitchX, 0, 0})
        .Repeat(kRows, {0, pitchY, 0});
    // A big bottle of pills stands on top as its sign.
    const Vector3 sign{0.38f, size.y, -0.18f};
    m.Cylinder(0.2f, 0.42f, kOrange, 10).Grounded().At(sign).Gradient(kOrange.Shaded(0.75f));
    // The label is a slightly wider ring around the bottle, 0.205 against 0.2. The cross sits at
    // that same distance in front, halfway up the label.
    m.Cylinder(0.205f, 0.2f, kWhite, 10).Grounded().At(sign + Vector3(0, 0.1f, 0));
    m.Group([&] { RedCross(m, 0.12f, 0.01f); }).At(sign + Vector3(0, 0.2f, 0.205f));
    m.Cylinder(0.16f, 0.12f, kWhite, 10, 0.03f).Grounded().At(sign + Vector3(0, 0.42f, 0));
    // Loose pills beside it.
    for (const Vector3& pill : {Vector3(0.18f, 0.03f, -0.28f), Vector3(0.06f, 0.03f, -0.34f)}) {
        // The loose pills are laid on their side, and their middle is as high above the counter as
        // their radius of 0.03, so they rest on it.
        m.Cylinder(0.03f, 0.1f, kWhite, 5).Turn(0, 30, 90).At(Vector3(0, kSupplySize.y, 0) + pill);
    }
    return m.Build("PillCabinet");
}

engine::MeshPtr BandageTrolley() {
    const Vector3 size = kSupplySize;
    // The posts are 0.06 in from the edges of the top, and the casters another 0.04.
    const float x = size.x / 2 - 0.06f, z = size.z / 2 - 0.06f;
    MeshBuilder m;
    Casters(m, x - 0.04f, z - 0.04f);
    m.Rod({x, 0.12f, z}, {x, size.y, z}, 0.03f, kSteel, 5).MirrorX().MirrorZ();
    m.Box({size.x, 0.05f, size.z}, kSteel).At(0, 0.3f, 0);
    m.Box({size.x, 0.06f, size.z}, kSteel).At(0, size.y - 0.03f, 0);
    // The tray has the size and place of the one in SupplyCounter, which this open stand can't use
    // because it has no closed body.
    m.Rectangle(0.6f, 0.5f, kSteel.Shaded(0.82f)).Turn(-90).At(kSupplySpot + Vector3(0, 0.003f, 0));
    m.Rod({-x, size.y + 0.12f, -z - 0.04f}, {x, size.y + 0.12f, -z - 0.04f}, 0.025f, kSteel, 5);
    m.Rod({x, size.y, -z - 0.04f}, {x, size.y + 0.12f, -z - 0.04f}, 0.025f, kSteel, 5).MirrorX();

    // Rolls on the lower shelf, and a box of them on top.
    m.Cylinder(0.12f, 0.24f, kCream, 7)
        .Turn(0, 0, 90)
        .At(-x + 0.25f, 0.45f, 0.14f)
        .Repeat(3, {0.4f, 0, 0})
        .Repeat(2, {0, 0, -0.3f});
    // A blue band around the rolls, wider by 0.003 so that it shows. It has no second repeat, so
    // only the front row at z 0.14 gets one.
    m.Cylinder(0.123f, 0.035f, kBlue, 7).Turn(0, 0, 90).At(-x + 0.25f, 0.45f, 0.14f).Repeat(3, {0.4f, 0, 0});
    const Vector3 box{0.38f, size.y, -0.16f};
    m.Box({0.42f, 0.3f, 0.32f}, kCream, 0.02f).Grounded().At(box);
    m.Box({0.44f, 0.04f, 0.34f}, kRed).At(box + Vector3(0, 0.3f, 0));
    m.Group([&] { RedCross(m, 0.14f, 0.01f); }).At(box + Vector3(0, 0.15f, 0.162f));
    // Lies on the lid: the lid ends at 0.3 + 0.02, and the roll's lowest point is 0.42 - 0.1 =
    // 0.32.
    m.Cylinder(0.1f, 0.2f, kCream, 7).Turn(0, 0, 90).At(box + Vector3(0, 0.42f, 0));
    return m.Build("BandageTrolley");
}

engine::MeshPtr WaterCooler() {
    const Vector3 size = kSupplySize;
    const float x = size.x / 2 - 0.08f, z = size.z / 2 - 0.08f;
    MeshBuilder m;
    m.Box({size.x, 0.07f, size.z}, kWood).At(0, size.y - 0.035f, 0);
    // The legs stop where the table top begins, 0.07 below size.y.
    m.Box({0.08f, size.y - 0.07f, 0.08f}, kWoodDark).Grounded().At(x, 0, z).MirrorX().MirrorZ();
    m.Rectangle(0.6f, 0.5f, kWoodDark).Turn(-90).At(kSupplySpot + Vector3(0, 0.003f, 0));

    // A crate of full bottles under the table.
    const Vector3 crate{0, 0, 0.05f};
    // The floor of the crate ends at 0.04, which is where the bottles stand.
    m.Box({0.86f, 0.04f, 0.5f}, kBlue.Shaded(0.7f)).At(crate + Vector3(0, 0.02f, 0));
    m.Box({0.9f, 0.24f, 0.04f}, kBlue).At(crate + Vector3(0, 0.12f, 0.25f)).MirrorZ();
    m.Box({0.04f, 0.24f, 0.5f}, kBlue.Shaded(0.9f)).At(crate + Vector3(0.43f, 0.12f, 0)).MirrorX();
    m.Cylinder(0.09f, 0.3f, kWater, 6)
        .Grounded()
        .At(crate + Vector3(-0.27f, 0.04f, 0.11f))
        .Repeat(3, {0.27f, 0, 0})
        .Repeat(2, {0, 0, -0.22f});
    // The caps sit at 0.04 + 0.3 = 0.34, on top of the bottles, and repeat with the same steps. A
    // change to the spacing of the bottles has to be made here too.
    m.Cylinder(0.045f, 0.05f, kBlue, 4)
        .Grounded()
        .At(crate + Vector3(-0.27f, 0.34f, 0.11f))
        .Repeat(3, {0.27f, 0, 0})
        .Repeat(2, {0, 0, -0.22f});

    // The cooler: a dispenser with two taps under a big bottle, neck down.
    const Vector3 cooler{0.36f, size.y, -0.14f};
    m.Box({0.38f, 0.46f, 0.36f}, kPorcelain, 0.04f).Grounded().At(cooler);
    m.Box({0.06f, 0.06f, 0.08f}, kBlue).At(cooler + Vector3(-0.08f, 0.3f, 0.2f));
    m.Box({0.06f, 0.06f, 0.08f}, kRed).At(cooler + Vector3(0.08f, 0.3f, 0.2f));
    m.Box({0.26f, 0.03f, 0.1f}, kDarkGrey).At(cooler + Vector3(0, 0.12f, 0.17f));
    // The pairs are a radius and a height above the table. The neck starts at 0.46, right on top
    // of the dispenser, widens to the body between 0.6 and 0.96, and closes at radius 0 so that
    // the bottle has no hole in its end.
    m.Lathe({{0.06f, 0.46f}, {0.06f, 0.52f}, {0.17f, 0.6f}, {0.17f, 0.96f}, {0.12f, 1.02f}, {0, 1.03f}}, kWater, 8)
        .At(cooler)
        .Gradient(kBlue);
    // Two ribs at 0.7 and 0.84, both on the straight part of the bottle and just outside its
    // radius of 0.17.
    m.Cylinder(0.178f, 0.03f, kGlass, 8).At(cooler + Vector3(0, 0.7f, 0)).Repeat(2, {0, 0.14f, 0});
    return m.Build("WaterCooler");
}

engine::MeshPtr MedicineShelf() {
    const Vector3 size = kMedicineShelfSize;
    const float inner = size.x - 0.1f, front = size.z / 2;
    MeshBuilder m;
    // The back panel is set against -Z, so the open side with the goods looks to +Z.
    m.Box({size.x, size.y, 0.05f}, kPorcelain.Shaded(0.9f)).Grounded().At(0, 0, -front + 0.025f);
    m.Box({0.05f, size.y, size.z}, kPorcelain).Grounded().At(size.x / 2 - 0.025f, 0, 0).MirrorX();
    m.Box({size.x, 0.06f, size.z}, kTeal).At(0, size.y - 0.03f, 0);
    m.Box({inner, 0.14f, size.z}, kPorcelain).Grounded();
    constexpr int kShelves = 4;
    const float pitch = (size.y - 0.2f) / kShelves;
    // Three boards for four shelves, because the lowest one is the base, 0.14 high.
    m.Box({inner, 0.03f, size.z - 0.04f}, kPorcelain).At(0, 0.14f + pitch, 0).Repeat(kShelves - 1, {0, pitch, 0});

    // What stands on the shelves, a different line on each.
    const Color colors[] = {kRed, kOrange, kWhite, kBlue, kGreen, kPurple, kPink, kYellow};
    for (int shelf = 0; shelf < kShelves; ++shelf) {
        // On the boards this is their upper side: 0.14 for the base, the steps up to the shelf,
        // and half the board's thickness of 0.03.
        const float y = 0.155f + pitch * static_cast<float>(shelf);
        for (int item = 0; item < 5; ++item) {
            const float x = -inner / 2 + 0.16f + 0.29f * static_cast<float>(item);
            // Every shelf starts three colours further on, so that columns don't repeat. Shelf 2,
            // item 3 gives 9 % 8 = 1, which is orange. The remainder keeps the index inside the
            // list.
            const Color color = colors[static_cast<std::size_t>(shelf * 3 + item) % std::size(colors)];
            const Vector3 at{x, y, 0.02f};
            // Boxes stand among the bottles in a slanting pattern: items 0 and 3 on shelf 0, item
            // 2 on shelf 1, items 1 and 4 on shelf 2.
            if ((shelf + item) % 3 == 0) {
                m.Box({0.22f, 0.16f, 0.2f}, color).Grounded().At(at);
                m.Rectangle(0.12f, 0.06f, kWhite).At(at + Vector3(0, 0.09f, 0.101f));
            } else {
                Bottle(m, 0.06f, 0.22f, color, (shelf + item) % 2 == 0 ? kWhite : kInk, at);
            }
        }
    }
    // The sign is 0.34 high and its middle is 0.17 above the shelf, so it stands on the top. The
    // cross is deeper than the board, 0.05 against 0.04, and so comes out in front.
    m.Group([&] {
         m.Box({0.34f, 0.34f, 0.04f}, kWhite, 0.01f);
         RedCross(m, 0.24f, 0.05f);
     }).At(0, size.y + 0.17f, -front + 0.06f);
    return m.Build("MedicineShelf");
}

// Needs a count of at least 1, as the places of the feet are divided by it.
engine::MeshPtr WaitingChairs(int count) {
    const float length = kWaitingChairPitch * static_cast<float>(count);
    const float seat = kWaitingSeatHeight;
    MeshBuilder m;
    m.Box({length - 0.1f, 0.07f, 0.08f}, kIron, 0.02f).At(0, seat - 0.12f, -0.05f);
    // Four chairs give steps of 2 and feet at 0, 2 and 4, which is both ends and the middle. For a
    // single chair count / 2 is 0, and without the minimum of 1 the loop would never end.
    for (int foot = 0; foot <= count; foot += std::max(1, count / 2)) {
        const float x = -length / 2 + 0.12f + (length - 0.24f) * static_cast<float>(foot) / static_cast<float>(count);
        m.Rod({x, 0, 0.12f}, {x, seat - 0.12f, -0.05f}, 0.025f, kSteel, 4);
        m.Rod({x, 0, -0.22f}, {x, seat - 0.12f, -0.05f}, 0.025f, kSteel, 4);
    }
    for (int i = 0; i < count; ++i) {
        // Asks WaitingSeat for the place, so that a patient put there by the same call is on the
        // chair.
        const Vector3 at = WaitingSeat(count, i);
        const Color color = i % 2 == 0 ? kBlue : kTeal;
        // The cushion's upper side comes out at kWaitingSeatHeight exactly.
        m.Box({kWaitingChairPitch - 0.14f, 0.06f, 0.5f}, color, 0.025f).At(at + Vector3(0, seat - 0.03f, 0.02f));
        m.Box({kWaitingChairPitch - 0.14f, 0.46f, 0.05f}, color, 0.025f)
            .Turn(-10)
            .At(at + Vector3(0, seat + 0.26f, -0.26f));
        m.Box({0.04f, 0.12f, 0.04f}, kSteel).At(at + Vector3(0, seat - 0.08f, -0.05f));
    }
    return m.Build("WaitingChairs");
}

engine::Vector3 WaitingSeat(int count, int index) {
    // Centres the row on x 0: three seats are at -1, 0 and 1 times the pitch, four at -1.5, -0.5,
    // 0.5 and 1.5. The y is that of the floor, so the seat's height has to be added. The index
    // isn't checked, and one outside the row gives a place beyond its end.
    return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2) * kWaitingChairPitch, 0, -0.02f};
}

engine::MeshPtr ClinicalBin() {
    // The height of the opening, and the measure for the rim, the band, the lid and the sign, so
    // that they follow when the bin's height changes.
    const float mouth = kClinicalBinMouth.y;
    MeshBuilder m;
    m.Cylinder(0.3f, mouth, kYellow, 12).Grounded().Taper(1.08f).Gradient(kYellow.Shaded(0.75f));
    m.Torus(0.315f, 0.03f, kInk, 12, 3).At(0, mouth - 0.02f, 0);
    m.Cylinder(0.31f, 0.1f, kInk.Shaded(1.4f), 12).At(0, mouth * 0.42f, 0);
    // The lid stands open on its hinge at the back.
    m.Cylinder(0.32f, 0.05f, kYellow.Shaded(1.05f), 12).Turn(-70).At(0, mouth + 0.28f, -0.4f);
    m.Box({0.16f, 0.05f, 0.1f}, kInk).At(0, 0.05f, 0.32f);
    // A warning sign: three blades about a ring.
    m.Group([&] {
         m.Disc(0.11f, kWhite, 10);
         for (int blade = 0; blade < 3; ++blade) {
             // A quarter turn sets the first blade straight up, and the others follow at 210 and
             // 330 degrees.
             const float angle = engine::kPi / 2 + 2 * engine::kPi * static_cast<float>(blade) / 3;
             m.Disc(0.035f, kInk, 6).At(0.05f * std::cos(angle), 0.05f * std::sin(angle), 0.002f);
         }
         m.Disc(0.018f, kInk, 6).At(0, 0, 0.003f);
     }).At(0, mouth * 0.66f, 0.318f);
    return m.Build("ClinicalBin");
}

engine::MeshPtr RedCrossSign() {
    constexpr float kSide = 0.9f;
    MeshBuilder m;
    m.Box({kSide, kSide, 0.1f}, kWhite, 0.04f).At(0, kSide / 2, 0.05f);
    m.Group([&] { RedCross(m, kSide * 0.72f, 0.04f); }).At(0, kSide / 2, 0.11f);
    // The upper edge is at 0.9 - 0.02 = 0.88. The step of 0.04 - 0.9 takes the second one down to
    // 0.02, as far from the bottom as the first is from the top.
    m.Box({kSide + 0.06f, 0.06f, 0.12f}, kRed, 0.02f).At(0, kSide - 0.02f, 0.05f).Repeat(2, {0, 0.04f - kSide, 0});
    return m.Build("RedCrossSign");
}

engine::MeshPtr WallCabinet() {
    constexpr Vector3 kSize{1.1f, 0.75f, 0.3f};
    MeshBuilder m;
    // Moved forward by half its depth, which puts its back on the wall at z 0. The door gap,
    // handles and crosses are then placed from kSize.z, the front.
    m.Box(kSize, kPorcelain, 0.03f).Grounded().At(0, 0, kSize.z / 2);
    m.Box({0.02f, kSize.y - 0.1f, 0.02f}, kLightGrey).At(0, kSize.y / 2, kSize.z + 0.005f);
    m.Box({0.03f, 0.12f, 0.04f}, kSteel).At(0.06f, kSize.y / 2, kSize.z + 0.01f).MirrorX();
    // At 0.27, close to the middle of a door, as half the cabinet is 0.55 wide.
    m.Group([&] { RedCross(m, 0.2f, 0.02f); }).At(0.27f, kSize.y / 2, kSize.z + 0.01f).MirrorX();
    m.Box({kSize.x + 0.04f, 0.04f, kSize.z + 0.04f}, kTeal).At(0, kSize.y, kSize.z / 2);
    return m.Build("WallCabinet");
}

engine::MeshPtr EyeChart() {
    MeshBuilder m;
    m.Box({0.56f, 0.86f, 0.03f}, kWhite, 0.01f).Grounded().At(0, 0, 0.015f);
    // A big E, then rows of smaller letters.
    m.Group([&] {
         // Written towards -X, which is to the right as the camera looks at the wall.
         m.Rectangle(0.04f, 0.16f, kInk).At(0.05f, 0, 0);
         // The three strokes run from the upright at +X towards -X, at heights 0.06, 0 and -0.06.
         m.Rectangle(0.12f, 0.04f, kInk).At(0, 0.06f, 0).Repeat(3, {0, -0.06f, 0});
     }).At(0, 0.7f, 0.032f);
    float size = 0.07f, y = 0.54f;
    for (int row = 0; row < 4; ++row) {
        // Rows of 2, 3, 4 and 5 letters, the last of them red, in sizes from 0.07 down to about
        // 0.03.
        const int letters = 2 + row;
        const float gap = size * 1.5f;
        for (int i = 0; i < letters; ++i) {
            const float x = (static_cast<float>(i) - static_cast<float>(letters - 1) / 2) * gap;
            // Letters are plain blocks, and the two widths take turns so that a row looks like
            // writing.
            m.Rectangle(size * ((i + row) % 2 == 0 ? 0.9f : 0.6f), size, row == 3 ? kRed : kInk).At(x, y, 0.032f);
        }
        // Steps down by the size of the row just written, so this has to come before the size
        // shrinks. The rows are at 0.54, 0.398, 0.284 and about 0.19.
        y -= size * 1.6f + 0.03f;
        size *= 0.75f;
    }
    return m.Build("EyeChart");
}

engine::MeshPtr XRayBox() {
    constexpr Vector2 kSize{0.8f, 0.62f};
    const Color bone = engine::Lerp(kGlass, kWhite, 0.6f);
    MeshBuilder m;
    m.Box({kSize.x, kSize.y, 0.06f}, kLightGrey, 0.02f).Grounded().At(0, 0, 0.03f);
    m.Rectangle(kSize.x - 0.08f, kSize.y - 0.08f, kNavy).At(0, kSize.y / 2, 0.061f);
    m.Group([&] {
         m.Rectangle(0.04f, 0.42f, bone);
         for (int rib = 0; rib < 4; ++rib) {
             const float y = 0.13f - 0.075f * static_cast<float>(rib);
             // Ribs at 0.13, 0.055, -0.02 and -0.095, a little shorter each time. Mirroring also
             // turns the slope around, so the ribs slant evenly on both sides of the spine.
             m.Rectangle(0.2f - 0.01f * rib, 0.026f, bone).Turn(0, 0, -18).At(0.12f, y, 0.001f).MirrorX();
         }
         // The collarbones, which slope the other way from the ribs.
         m.Rectangle(0.16f, 0.025f, bone).Turn(0, 0, 10).At(0.1f, 0.19f, 0.001f).MirrorX();
     }).At(0, kSize.y / 2, 0.063f);
    m.Box({0.12f, 0.03f, 0.03f}, kSteel).At(0, kSize.y - 0.02f, 0.07f);
    return m.Build("XRayBox");
}

engine::MeshPtr FoldingScreen() {
    constexpr float kPanel = 0.62f, kHeight = 1.6f;
    MeshBuilder m;
    // A panel reaches from its hinge at x 0 to kPanel, not about its middle, so that a turn swings
    // it on that edge like a real hinge.
    const auto panel = [&] {
        m.Rod({0, 0.06f, 0}, {0, kHeight, 0}, 0.025f, kSteel, 5).Repeat(2, {kPanel, 0, 0});
        m.Rod({0, kHeight, 0}, {kPanel, kHeight, 0}, 0.02f, kSteel, 4);
        m.Box({kPanel - 0.06f, kHeight - 0.3f, 0.02f}, kCurtain)
            .Gradient(kCurtain.Shaded(0.82f))
            .At(kPanel / 2, kHeight / 2 + 0.12f, 0);
        m.Sphere(0.04f, kIron, 5).At(0, 0.04f, 0).Repeat(2, {kPanel, 0, 0});
    };
    // The middle panel spans -0.31 to 0.31, and the two side panels are hinged at those ends.
    m.Group(panel).At(-kPanel / 2, 0, 0);
    m.Group(panel).Turn(0, -30).At(kPanel / 2, 0, 0);
    m.Group(panel).Turn(0, 30).Scale(-1, 1, 1).At(-kPanel / 2, 0, 0);
    return m.Build("FoldingScreen");
}

}  // namespace content::props
