/*
 * Builds a die and its round table out of simple shapes. Die goes through the faces 1 to 6, takes
 * the direction of a face from DieFaceNormals and the places of its pips from PipsOf. The order of
 * that one array therefore decides which number looks which way, both in the mesh and for callers
 * that read a throw from it.
 */
#include "content/art/props/dice_props.h"

#include <cmath>
#include <vector>

#include "content/art/mesh_builder.h"
#include "content/art/palette.h"

namespace content::props {
namespace {

/// Where the pips sit on a face of side 1, in its own two directions.
std::vector<engine::Vector2> PipsOf(int face) {
    // In units of the die's side: a pip of radius 0.1 reaches 0.36 from the middle, short of the
    // edge at 0.5.
    constexpr float d = 0.26f;
    switch (face) {
        case 1: return {{0, 0}};
        case 2: return {{-d, -d}, {d, d}};
        case 3: return {{-d, -d}, {0, 0}, {d, d}};
        case 4: return {{-d, -d}, {-d, d}, {d, -d}, {d, d}};
        case 5: return {{-d, -d}, {-d, d}, {0, 0}, {d, -d}, {d, d}};
        // Takes 6, and also any number outside 1 to 5.
        default: return {{-d, -d}, {-d, 0}, {-d, d}, {d, -d}, {d, 0}, {d, d}};
    }
}

}  // namespace

const std::array<engine::Vector3, 6>& DieFaceNormals() {
    // Opposite faces add up to seven, so index i and index 5 - i must stay negatives of each
    // other.
    static const std::array<engine::Vector3, 6> normals{engine::Vector3(0, 1, 0),  engine::Vector3(0, 0, 1),
                                                        engine::Vector3(1, 0, 0),  engine::Vector3(-1, 0, 0),
                                                        engine::Vector3(0, 0, -1), engine::Vector3(0, -1, 0)};
    return normals;
}

engine::MeshPtr Die() {
    constexpr float s = kDieSize;
    MeshBuilder die;
    die.RoundBox(engine::kOne * s, palette::kPorcelain, 0.16f * s);
    for (int face = 1; face <= 6; ++face) {
        const engine::Vector3 normal = DieFaceNormals()[face - 1];
        // Two directions across the face.
        const engine::Vector3 u = std::abs(normal.x) > 0.5f ? engine::Vector3(0, 0, 1) : engine::Vector3(1, 0, 0);
        const engine::Vector3 v = engine::Cross(normal, u);
        // The pip is squashed to 0.3 along the normal only. Centred at 0.49 with a half thickness
        // of 0.03, it ends at 0.52 and stands 0.02 of a side proud of the face.
        const engine::Vector3 flat(std::abs(normal.x) > 0.5f ? 0.3f : 1, std::abs(normal.y) > 0.5f ? 0.3f : 1,
                                   std::abs(normal.z) > 0.5f ? 0.3f : 1);
        const engine::Color color = face == 1 ? palette::kRed : palette::kInk;
        for (const engine::Vector2& pip : PipsOf(face)) {
            die.Sphere(0.1f * s, color, 6)
                .Scale(flat.x, flat.y, flat.z)
                .At((normal * 0.49f + u * pip.x + v * pip.y) * s);
        }
    }
    return die.Build("Die");
}

engine::MeshPtr DiceTable() {
    MeshBuilder table;
    table.Cylinder(0.46f, 0.07f, palette::kWoodDark, 16, 0.02f).At(0, kDiceTableHeight - 0.035f, 0);
    // The felt ends 0.015 above kDiceTableHeight, which is the top of the wood.
    table.Cylinder(0.4f, 0.02f, palette::kLeaf, 16).At(0, kDiceTableHeight + 0.005f, 0);
    table.Cylinder(0.06f, kDiceTableHeight - 0.07f, palette::kWood, 8).Grounded();
    table.Cylinder(0.26f, 0.04f, palette::kWoodDark, 12, 0.01f).Grounded();
    return table.Build("DiceTable");
}

}  // namespace content::props
