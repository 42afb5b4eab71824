/*
 * Models plants and rocks from a few low-sided solids, with a fresh MeshBuilder in each call and
 * no state kept between calls. The plants grow up from height 0, while a rock is centred on the
 * origin. Where a seed is taken it goes to Roughen and nowhere else, so it changes the lumps but
 * not the layout.
 */
#include "content/art/props/nature_props.h"

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {

using namespace palette;

engine::MeshPtr LeafyTree(Color leaves, int seed) {
    MeshBuilder m;
    m.Lathe({{0.24f, 0}, {0.14f, 1.6f}}, kWoodDark, 5);
    m.Sphere(1.1f, leaves.Shaded(1.25f), 6).Gradient(leaves.Shaded(0.8f)).Roughen(0.13f, seed).At(0, 2.2f, 0);
    m.Sphere(0.65f, leaves.Shaded(1.15f), 5).Roughen(0.08f, seed).At(0.75f, 1.65f, 0.3f);
    return m.Build("LeafyTree");
}

engine::MeshPtr Pine(Color needles) {
    MeshBuilder m;
    m.Lathe({{0.2f, 0}, {0.16f, 0.8f}}, kWoodDark, 5);
    // The tiers span heights 0.6 to 2.0, 1.35 to 2.75 and 2.1 to 3.5, so they overlap, and the
    // trunk ends at 0.8, inside the lowest.
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        // No floor under a tier: it faces the ground, and neither the camera nor the sun ever sees it.
        m.Lathe({{1.15f - 0.27f * tier, -0.7f}, {0, 0.7f}}, needles.Shaded(0.8f + 0.13f * tier), 7)
            .Faceted()
            .At(0, 1.3f + 0.75f * tier, 0);
    }
    return m.Build("Pine");
}

engine::MeshPtr Cactus(Color color) {
    MeshBuilder m;
    const auto limb = [&](float radius, float height) {
        // The height must be greater than the radius, or the profile runs below the ground. The
        // trunk is straight up to 2.1, then rounds off to 2.4.
        return m.Lathe({{radius, 0}, {radius, height - radius}, {radius * 0.6f, height - radius * 0.2f}, {0, height}},
                       color, 6);
    };
    limb(0.3f, 2.4f).Gradient(color.Shaded(0.75f));
    m.Rod({0, 0.95f, 0}, {0.8f, 0.95f, 0}, 0.17f, color, 5);
    limb(0.19f, 0.95f).At(0.66f, 0.85f, 0);
    m.Rod({0, 1.35f, 0}, {-0.75f, 1.35f, 0}, 0.16f, color, 5);
    limb(0.18f, 0.8f).At(-0.62f, 1.25f, 0);
    m.Dome(0.13f, kPink, 5).At(0, 2.37f, 0);
    return m.Build("Cactus");
}

engine::MeshPtr Bush(Color leaves, int seed) {
    MeshBuilder m;
    m.Dome(0.6f, leaves.Shaded(1.2f), 6).Roughen(0.07f, seed);
    m.Dome(0.4f, leaves, 5).Roughen(0.05f, seed).At(0.6f, 0, 0.15f);
    return m.Build("Bush");
}

engine::MeshPtr GrassTuft(Color color) {
    MeshBuilder m;
    // The blade leans before it is moved out and copied, so the three lean away from each other.
    m.Lathe({{0.06f, 0}, {0, 0.32f}}, color, 3).Turn(22).At(0, 0, 0.05f).Ring(3);
    return m.Build("GrassTuft");
}

engine::MeshPtr Flower(Color petals) {
    MeshBuilder m;
    m.Disc(0.13f, petals, 5).Turn(-55).At(0, 0.14f, 0);
    m.Disc(0.05f, kGold, 4).Turn(-55).At(0, 0.15f, 0.01f);
    return m.Build("Flower");
}

engine::MeshPtr Rock(float radius, Color color, int seed) {
    MeshBuilder m;
    // Roughness follows the radius, so small and large rocks look equally rugged.
    m.Sphere(radius, color, 5).Roughen(radius * 0.2f, seed).Scale(1.2f, 0.85f, 1);
    return m.Build("Rock");
}

}  // namespace content::props
