/*
 * Turns a Look, a shape with its colours, into a mesh to hold and a picture for a card. Mesh and
 * Picture each choose a helper by the shape, so a new shape needs a place in both, and in IsDrill
 * if it is a drill. The meshes have the grip about the origin, pickaxes standing up along Y and
 * drills pointing along +Z. The pictures are painted from back to front, so the order of the calls
 * decides what covers what.
 */
#include "content/art/props/tool_props.h"

#include "content/art/character/held_items.h"
#include "content/art/mesh_builder.h"
#include "content/art/palette.h"
#include "content/art/sketch.h"

namespace content::tool_props {
namespace {

using namespace palette;
using S = Sketch;

// The head sits where the swing clips expect the plain pickaxe's.
constexpr float kHeadHeight = 0.52f;

// The handle starts below the origin, so the hand holds it a little above its lower end.
void Handle(MeshBuilder& m, const Look& look, float top, float radius) {
    m.Rod({0, -0.14f, 0}, {0, top, 0}, radius, look.handle);
}

void Mattock(MeshBuilder& m, const Look& look) {
    Handle(m, look, 0.6f, 0.038f);
    // Tape where the hands go.
    for (const float y : {-0.1f, -0.04f, 0.02f}) m.Cylinder(0.045f, 0.03f, kInk, 8).At(0, y, 0);
    // The outline is drawn in X and Y, and the turn about Y lays it along Z. The point at x =
    // -0.42 comes to the front and the broad blade at 0.3 goes to the back.
    m.Extrude({{-0.42f, -0.12f},
               {-0.22f, 0.03f},
               {0, 0.08f},
               {0.2f, 0.06f},
               {0.3f, 0.06f},
               {0.31f, -0.13f},
               {0.2f, -0.09f},
               {0.14f, -0.06f},
               {-0.16f, -0.06f}},
              0.075f, look.metal)
        .Turn(0, 90)
        .At(0, kHeadHeight, 0);
    // Thicker than the extruded head, so it covers the place where the handle passes through.
    m.Box({0.12f, 0.18f, 0.13f}, kIron, 0.02f).At(0, kHeadHeight, 0);
    m.Sphere(0.025f, kSteel, 6).At(0.065f, kHeadHeight, 0).MirrorX();
}

void TwinPickaxe(MeshBuilder& m, const Look& look) {
    // Lower than kHeadHeight, to go with a handle that ends at 0.54 instead of 0.6.
    constexpr float kHead = 0.46f;
    Handle(m, look, 0.54f, 0.03f);
    m.Extrude({{-0.32f, -0.17f},
               {-0.16f, 0.02f},
               {0, 0.06f},
               {0.16f, 0.02f},
               {0.32f, -0.17f},
               {0.14f, -0.06f},
               {-0.14f, -0.06f}},
              0.05f, look.metal)
        .Turn(0, 90)
        .At(0, kHead, 0);
    m.Box({0.08f, 0.13f, 0.09f}, look.handle.Shaded(0.7f), 0.015f).At(0, kHead, 0);
}

void CrystalPickaxe(MeshBuilder& m, const Look& look) {
    Handle(m, look, 0.6f, 0.036f);
    for (const float y : {-0.08f, 0.3f}) m.Cylinder(0.045f, 0.04f, kGold, 8).At(0, y, 0);
    // Two crystal points, one to each side of a gold collar.
    for (const float side : {1.0f, -1.0f}) {
        // Cones are centred on their middle.
        m.Cone(0.075f, 0.34f, look.metal, 5).Faceted().Turn(side * 90).At(0, kHeadHeight - 0.03f, side * 0.23f);
    }
    // The cones are 0.34 long and centred 0.23 out, so their bases are 0.06 from the middle. The
    // collar reaches 0.075 and hides them.
    m.Box({0.13f, 0.17f, 0.15f}, kGold, 0.025f).At(0, kHeadHeight, 0);
    m.Sphere(0.05f, kPurple, 4).Faceted().At(0.06f, kHeadHeight, 0);
}

void PowerDrill(MeshBuilder& m, const Look& look) {
    // Left centred on the origin, so the grip reaches from -0.11 to 0.11 and the other parts are
    // placed round it.
    m.Box({0.08f, 0.22f, 0.09f}, kInk);
    m.Box({0.17f, 0.08f, 0.2f}, kDarkGrey, 0.02f).At(0, -0.13f, 0.03f);
    m.Box({0.26f, 0.26f, 0.42f}, look.metal, 0.05f).At(0, 0.13f, 0.15f);
    for (const float z : {0.02f, 0.08f}) m.Box({0.27f, 0.1f, 0.025f}, kInk).At(0, 0.17f, z);
    m.Rod({0.13f, 0.12f, 0.27f}, {0.32f, 0.04f, 0.27f}, 0.028f, kInk);
    // The radius narrows and widens again on the way up, which gives the bit its ridges. Turned by
    // 90 it points to +Z, from just inside the housing at 0.35 to its tip at 0.85.
    m.Lathe({{0, 0},
             {0.14f, 0},
             {0.09f, 0.1f},
             {0.1f, 0.12f},
             {0.07f, 0.2f},
             {0.08f, 0.22f},
             {0.05f, 0.31f},
             {0.06f, 0.33f},
             {0, 0.5f}},
            kSteel, 6)
        .Turn(90)
        .At(0, 0.12f, 0.35f);
}

void CrystalDrill(MeshBuilder& m, const Look& look) {
    m.Box({0.08f, 0.22f, 0.09f}, kInk);
    m.Box({0.24f, 0.24f, 0.36f}, look.handle, 0.05f).At(0, 0.12f, 0.14f);
    // Wider than the housing by 0.01, so the gold bands stand out on its sides.
    for (const float z : {0.02f, 0.26f}) m.Box({0.25f, 0.25f, 0.03f}, kGold, 0.01f).At(0, 0.12f, z);
    // Centred on its middle, the cone runs from 0.31 to 0.75. The housing ends at 0.32, so the
    // base is hidden inside it.
    m.Cone(0.12f, 0.44f, look.metal, 6).Faceted().Turn(90).At(0, 0.12f, 0.53f);
}

// The card pictures, within 52 units of the middle.

/// A handle, turned from upright, with a head across its top end.
void PickPicture(Sketch& sketch, const Look& look, float scale, engine::Vector2 at, float degrees = -45) {
    // Every part is drawn as if the tool stood upright about the origin, then turned and moved in
    // the same way, so the parts stay together. The turn must come first, or it would swing the
    // tool away from its place.
    const auto placed = [&](S::Shape shape) { return S::Moved(S::Turned(std::move(shape), degrees), at); };
    // Half of the handle's length: at scale 1 it runs from -46 to 46, and the head is centred at
    // 40.
    const float length = 46 * scale;
    sketch.Shade(placed(S::Stroke({{0, -length}, {0, length}}, 5.5f * scale)), look.handle.Shaded(1.2f),
                 look.handle.Shaded(0.85f));

    const float top = length - 6 * scale;
    const engine::Color light = look.metal.Shaded(1.25f), dark = look.metal.Shaded(0.8f);
    switch (look.shape) {
        case Shape::Mattock:
            // The outline is uneven on purpose of the shape: it reaches 40 to the pointed side and
            // 30 to the blunt one.
            sketch.Shade(placed(S::Polygon({{-40 * scale, top - 14 * scale},
                                            {-16 * scale, top + 6 * scale},
                                            {18 * scale, top + 8 * scale},
                                            {30 * scale, top + 9 * scale},
                                            {30 * scale, top - 14 * scale},
                                            {14 * scale, top - 5 * scale},
                                            {-14 * scale, top - 5 * scale}},
                                           2)),
                         light, dark);
            for (const float y : {-30.0f, -22.0f, -14.0f}) {
                sketch.Fill(placed(S::Box({0, y * scale}, {15 * scale, 4 * scale}, 1)), kInk);
            }
            break;
        case Shape::CrystalPickaxe:
            // Multiplying x by the side mirrors the crystal and its highlight, so both halves come
            // from one set of points.
            for (const float side : {1.0f, -1.0f}) {
                sketch.Shade(placed(S::Polygon({{side * 8 * scale, top + 8 * scale},
                                                {side * 44 * scale, top - 6 * scale},
                                                {side * 8 * scale, top - 8 * scale}},
                                               1.5f)),
                             light, dark);
                sketch.Fill(
                    placed(S::Stroke({{side * 12 * scale, top + 2 * scale}, {side * 34 * scale, top - 3 * scale}},
                                     1.3f * scale)),
                    kWhite.WithAlpha(0.7f));
            }
            sketch.Fill(placed(S::Box({0, -30 * scale}, {14 * scale, 5 * scale}, 1.5f)), kGold);
            break;
        // The plain and the twin pickaxe share this head. Drills do not come here, since Picture
        // sends them to DrillPicture.
        default:
            sketch.Shade(placed(S::Polygon({{-40 * scale, top - 14 * scale},
                                            {-18 * scale, top + 5 * scale},
                                            {0, top + 9 * scale},
                                            {18 * scale, top + 5 * scale},
                                            {40 * scale, top - 14 * scale},
                                            {16 * scale, top - 4 * scale},
                                            {-16 * scale, top - 4 * scale}},
                                           2)),
                         light, dark);
            break;
    }
    const engine::Color collar = look.shape == Shape::CrystalPickaxe ? kGold : look.metal.Shaded(0.62f);
    // Drawn after the handle and the head, so that it covers the joint between them.
    sketch.Fill(placed(S::Box({0, top}, {15 * scale, 20 * scale}, 3 * scale)), collar);
    if (look.shape == Shape::CrystalPickaxe) sketch.Fill(placed(S::Disc({0, top}, 5 * scale)), kPurple);
}

/// Pointing to the upper right, with the grip below.
void DrillPicture(Sketch& sketch, const Look& look) {
    // The tool is drawn pointing right, then tilted up by 25 degrees and moved. The power drill's
    // tip at (50, 2) ends near (40, 27), about 49 from the middle and so within the limit of 52.
    const auto placed = [](S::Shape shape) { return S::Moved(S::Turned(std::move(shape), 25), {-4, 4}); };
    const bool isPower = look.shape == Shape::PowerDrill;
    const bool isCrystal = look.shape == Shape::CrystalDrill;
    const engine::Color body = isCrystal ? look.handle : look.metal;

    sketch.Fill(placed(S::Box({-14, -22}, {15, 34}, 4)), kInk);
    if (isPower) sketch.Shade(placed(S::Box({-12, -40}, {32, 12}, 3)), kDarkGrey.Shaded(1.2f), kDarkGrey);

    const engine::Color bitLight = isCrystal ? look.metal.Shaded(1.2f) : kSteel.Shaded(1.15f);
    const engine::Color bitDark = isCrystal ? look.metal.Shaded(0.8f) : kSteel.Shaded(0.75f);
    const float tip = isPower ? 50 : 44;
    sketch.Shade(placed(S::Polygon({{14, 9}, {tip, 2}, {14, -5}}, 1.5f)), bitLight, bitDark);
    if (!isCrystal) {
        for (const float x : {22.0f, 31.0f, 40.0f}) {
            // Leaves out grooves too near the tip. The power drill ends at 50 and gets all three,
            // while the plain drill ends at 44, so its limit is 40 and the third is dropped.
            if (x < tip - 4) sketch.Fill(placed(S::Stroke({{x, 6}, {x - 3, -3}}, 1.3f)), bitDark.Shaded(0.8f));
        }
    }

    const float length = isPower ? 44 : 38;
    // Painted over the grip: the grip goes up to -5 and the housing comes down to -11, so no gap
    // shows between them.
    sketch.Shade(placed(S::Box({-6, 2}, {length, 26}, 6)), body.Shaded(1.2f), body.Shaded(0.85f));
    if (isCrystal) {
        for (const float x : {-20.0f, 9.0f}) sketch.Fill(placed(S::Box({x, 2}, {4, 27}, 1)), kGold);
    } else {
        sketch.Fill(placed(S::Box({-14, 8}, {14, 4}, 1.5f)), kInk.WithAlpha(0.6f));
    }
    if (isPower) sketch.Fill(placed(S::Stroke({{6, -10}, {12, -30}}, 4)), kInk);
}

}  // namespace

// Picture relies on this to choose the helper. A drill left out here would be drawn with a
// pickaxe's head.
bool IsDrill(Shape shape) {
    return shape == Shape::Drill || shape == Shape::PowerDrill || shape == Shape::CrystalDrill;
}

engine::MeshPtr Mesh(const std::string& name, const Look& look) {
    MeshBuilder m;
    switch (look.shape) {
        // The two basic tools come ready made, so they return at once, and neither the name nor
        // the builder above is used for them.
        case Shape::Pickaxe: return PickaxeMesh(look.metal, look.handle);
        case Shape::Drill: return DrillMesh(look.metal);
        case Shape::Mattock: Mattock(m, look); break;
        case Shape::TwinPickaxe: TwinPickaxe(m, look); break;
        case Shape::CrystalPickaxe: CrystalPickaxe(m, look); break;
        case Shape::PowerDrill: PowerDrill(m, look); break;
        case Shape::CrystalDrill: CrystalDrill(m, look); break;
    }
    return m.Build(name);
}

engine::SpritePtr Picture(const std::string& name, const Look& look) {
    // The look is captured by value, so the drawing does not depend on the caller's object still
    // being there when it runs.
    return Sketch::MakeSprite(name, {120, 120}, [look](Sketch& sketch) {
        if (IsDrill(look.shape)) {
            DrillPicture(sketch, look);
        } else if (look.shape == Shape::TwinPickaxe) {
            // Crossed, one for each hand.
            PickPicture(sketch, look, 0.74f, {0, -4}, -42);
            // Painted second, so this one lies on top where the handles cross. The scale of 0.74
            // makes room for both.
            PickPicture(sketch, look, 0.74f, {0, -4}, 42);
        } else {
            PickPicture(sketch, look, 1, {0, 0});
        }
        // Comes last, so that the line goes round the finished figure. Parts within 52 of the
        // middle leave 8 units to the edge of the 120-unit picture for it.
        sketch.Outline(kInk, 3, 2);
    });
}

}  // namespace content::tool_props
