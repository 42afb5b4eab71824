/*
 * Builds the mop machine and its brush, and paints the grime for the floor. FloorGrime asks
 * GrimeAt for the colour of each pixel, on a square from 0 to 1; GrimeAt lays patches of noise
 * over one another, then two trails from BootPrint.
 */
#include "content/art/props/mop_props.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

using namespace palette;

/// How much of a boot print lies at a point of the floor, on a trail that runs along `direction` from `start`.
float BootPrint(Vector2 point, Vector2 start, Vector2 direction) {
    constexpr float kStride = 0.085f, kStance = 0.022f;
    const Vector2 offset = point - start;
    const float along = engine::Dot(offset, direction) / kStride;
    // Odd and even strides fall on opposite sides of the trail. `direction` must have length 1, or
    // stride and stance are scaled; `start` only shifts the pattern, which runs on both ways.
    const float side = engine::FloorToInt(along) % 2 == 0 ? kStance : -kStance;
    const float across = engine::Dot(offset, Vector2(direction.y, -direction.x)) - side;
    const float step = (engine::Repeat(along, 1) - 0.5f) * kStride;

    const float sole = engine::Length(Vector2(across / 0.014f, (step - 0.009f) / 0.02f));
    const float heel = engine::Length(Vector2(across / 0.011f, (step + 0.025f) / 0.011f));
    // The distances are 1 on the outline of sole or heel, so the print is full up to 0.9 and fades
    // out by 1.1.
    return engine::Clamp01((1.1f - std::min(sole, heel)) * 5);
}

Color GrimeAt(Vector2 point) {
    const auto noise = [&](float scale, float seed) {
        return engine::PerlinNoise(point.x * scale + seed, point.y * scale + seed);
    };
    // A patch has a narrow soft edge: it goes from nothing to full within 1/30 above `from`.
    const auto patch = [](float value, float from) { return engine::Clamp01((value - from) * 30); };

    Color color = engine::Lerp(kClay.Shaded(0.85f), kSoil.Shaded(0.9f), noise(7, 0));
    color = engine::Lerp(color, kBrown.Shaded(0.85f), patch(noise(5, 11) + noise(19, 3) * 0.15f, 0.66f));
    color = engine::Lerp(color, engine::Lerp(kLeaf, kSoil, 0.5f), patch(noise(8, 37), 0.72f));
    color = engine::Lerp(color, kSoilDark, patch(noise(38, 5), 0.84f));
    const float prints =
        std::max(BootPrint(point, {0, 0.15f}, {0.8f, 0.6f}), BootPrint(point, {0.1f, 0.95f}, {0.6f, -0.8f}));
    return engine::Lerp(color, kSoilDark, prints).WithAlpha(0.9f);
}

}  // namespace

engine::MeshPtr MopMachine() {
    // The body follows the brush, but the handle's grip stays at z 0.4, so moving the brush
    // stretches the handle.
    const float z = kMopBrush.z;
    MeshBuilder m;
    m.Cylinder(0.46f, 0.14f, kIron, 14, 0.04f).At(0, 0.2f, z);
    m.RoundBox({0.66f, 0.46f, 0.8f}, kYellow, 0.16f).At(0, 0.46f, z - 0.05f);
    m.Cylinder(0.2f, 0.2f, kWater, 10, 0.04f).At(0, 0.76f, z + 0.02f);
    m.Dome(0.09f, kRed).At(0, 0.86f, z + 0.02f);
    m.Sphere(0.07f, kLamp).At(0.17f, 0.5f, z + 0.34f).MirrorX();
    m.Cylinder(0.17f, 0.1f, kInk, 10, 0.02f).Turn(0, 0, 90).At(0.38f, 0.17f, z - 0.36f).MirrorX();
    m.Rod({0.2f, 0.55f, z - 0.38f}, {0.2f, 0.88f, 0.4f}, 0.035f, kSteel).MirrorX();
    m.Rod({-0.3f, 0.88f, 0.4f}, {0.3f, 0.88f, 0.4f}, 0.05f, kRed);
    return m.Build("MopMachine");
}

engine::MeshPtr MopBrush() {
    MeshBuilder m;
    m.Cylinder(0.85f, 0.08f, kTeal, 12).At(0, 0.1f, 0);
    // Set at the rim first, then copied round the Y axis.
    m.Box({0.3f, 0.1f, 0.24f}, kPorcelain, 0.03f).At(0, 0.09f, 0.86f).Ring(10);
    return m.Build("MopBrush");
}

engine::TexturePtr FloorGrime() {
    static constexpr int kSide = 192;
    // Painted on the first call only; later calls share the same texture, so a change to it shows
    // everywhere.
    static const engine::TexturePtr grime = [] {
        const auto texture = std::make_shared<engine::Texture>(kSide, kSide);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                texture->SetPixel(x, y, engine::ToColor32(GrimeAt(Vector2(x, y) / float{kSide})));
            }
        }
        return texture;
    }();
    return grime;
}

}  // namespace content::props
