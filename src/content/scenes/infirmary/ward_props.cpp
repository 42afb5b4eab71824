#include "content/scenes/infirmary/ward_props.h"

#include "content/art/mesh_builder.h"
#include "content/scenes/infirmary/infirmary_plan.h"

namespace content::ward {
namespace {

using namespace palette;
using infirmary_plan::kBedSize;

constexpr Color kSheet = Color::Hex(0xF4F7F6);
constexpr Color kBlanket = Color::Hex(0x8FB8D6);
constexpr Color kCurtain = Color::Hex(0xA9D3C4);
constexpr Color kSaline = Color::Hex(0xCFEAF2);

}  // namespace

engine::MeshPtr HospitalBed() {
    MeshBuilder m;
    const float top = kBedSize.z, half = kBedSize.y / 2;
    // The frame on four legs with castors.
    m.Box({kBedSize.x, 0.08f, kBedSize.y}, kSteel, 0.02f).At(0, top - 0.22f, 0);
    m.Rod({kBedSize.x / 2 - 0.06f, 0.08f, half - 0.08f}, {kBedSize.x / 2 - 0.06f, top - 0.2f, half - 0.08f}, 0.035f,
          kIron, 4)
        .MirrorX()
        .MirrorZ();
    m.Sphere(0.06f, kInk, 5).At(kBedSize.x / 2 - 0.06f, 0.06f, half - 0.08f).MirrorX().MirrorZ();
    // The mattress, the pillow and a folded sheet.
    m.RoundBox({kBedSize.x - 0.08f, 0.16f, kBedSize.y - 0.1f}, kMattress, 0.05f).At(0, top - 0.1f, 0);
    m.Box({kBedSize.x - 0.06f, 0.02f, kBedSize.y - 0.4f}, kSheet).At(0, top + 0.005f, 0.15f);
    m.RoundBox({kBedSize.x - 0.3f, 0.12f, 0.38f}, kPorcelain, 0.05f).At(0, top + 0.04f, -half + 0.32f);
    // The head and foot boards, the head one taller.
    m.Box({kBedSize.x, 0.7f, 0.06f}, kTeal, 0.02f).At(0, top + 0.05f, -half + 0.02f);
    m.Rod({-kBedSize.x / 2, top + 0.4f, -half + 0.02f}, {kBedSize.x / 2, top + 0.4f, -half + 0.02f}, 0.03f, kSteel, 5);
    m.Box({kBedSize.x, 0.34f, 0.05f}, kTeal, 0.02f).At(0, top - 0.06f, half - 0.02f);
    m.Rod({-kBedSize.x / 2, top + 0.12f, half - 0.02f}, {kBedSize.x / 2, top + 0.12f, half - 0.02f}, 0.03f, kSteel, 5);
    // A chart clipped to the foot.
    m.Box({0.26f, 0.34f, 0.02f}, kCream).At(0, top - 0.02f, half + 0.02f);
    m.Box({0.18f, 0.03f, 0.01f}, kInk).At(0, top + 0.06f, half + 0.035f).Repeat(3, {0, -0.07f, 0});
    return m.Build("HospitalBed");
}

engine::MeshPtr MadeBlanket() {
    MeshBuilder m;
    const float top = kBedSize.z;
    m.RoundBox({kBedSize.x - 0.02f, 0.06f, kBedSize.y * 0.55f}, kBlanket, 0.03f).At(0, top + 0.03f, kBedSize.y * 0.2f);
    m.Box({kBedSize.x, 0.03f, 0.12f}, kSheet).At(0, top + 0.06f, kBedSize.y * 0.2f - kBedSize.y * 0.27f);
    return m.Build("MadeBlanket");
}

engine::MeshPtr BedDirt() {
    MeshBuilder m;
    const float top = kBedSize.z + 0.07f;
    m.Disc(0.24f, Color::Hex(0xA7B44A), 9).Scale(1.3f, 1, 1).Turn(-90).At(0.1f, top, 0.1f);
    m.Disc(0.13f, Color::Hex(0x8A9A3A), 8).Turn(-90).At(-0.25f, top + 0.002f, 0.5f);
    m.Disc(0.16f, kBrown.Shaded(1.2f), 8).Scale(1, 1, 1.4f).Turn(-90).At(-0.15f, top + 0.002f, -0.35f);
    m.Disc(0.08f, Color::Hex(0xA7B44A), 6).Turn(-90).At(0.3f, top + 0.003f, 0.65f);
    // A crumpled sheet pulled half off.
    m.RoundBox({0.5f, 0.08f, 0.4f}, kSheet.Shaded(0.92f), 0.04f).Turn(0, 25, 0).At(0.32f, top, 0.75f);
    return m.Build("BedDirt");
}

engine::MeshPtr BedsideTrolley() {
    MeshBuilder m;
    m.Box({0.8f, 0.05f, 0.5f}, kSteel, 0.015f).At(0, kTrolleyTop - 0.025f, 0);
    m.Box({0.8f, 0.04f, 0.5f}, kSteel.Shaded(0.85f)).At(0, 0.3f, 0);
    m.Rod({0.36f, 0.05f, 0.21f}, {0.36f, kTrolleyTop - 0.05f, 0.21f}, 0.025f, kIron, 4).MirrorX().MirrorZ();
    m.Sphere(0.04f, kInk, 4).At(0.36f, 0.04f, 0.21f).MirrorX().MirrorZ();
    m.Box({0.82f, 0.06f, 0.02f}, kTeal).At(0, kTrolleyTop + 0.02f, 0.25f).MirrorZ();
    return m.Build("BedsideTrolley");
}

engine::MeshPtr Drip() {
    MeshBuilder m;
    m.Cylinder(0.2f, 0.04f, kIron, 6).At(0, 0.05f, 0);
    m.Rod({0, 0.05f, 0}, {0, 1.9f, 0}, 0.02f, kSteel, 4);
    m.Rod({-0.16f, 1.88f, 0}, {0.16f, 1.88f, 0}, 0.015f, kSteel, 4);
    m.RoundBox({0.18f, 0.26f, 0.07f}, kSaline, 0.04f).At(0.14f, 1.7f, 0);
    m.Rod({0.14f, 1.56f, 0}, {0.3f, 0.95f, 0.35f}, 0.008f, kSaline.Shaded(0.9f), 3);
    return m.Build("Drip");
}

engine::MeshPtr CurtainScreen(float length) {
    MeshBuilder m;
    const float height = 2.05f, half = length / 2;
    m.Rod({0, 0, -half}, {0, height, -half}, 0.03f, kSteel, 4);
    m.Rod({0, 0, half}, {0, height, half}, 0.03f, kSteel, 4);
    m.Rod({0, height, -half}, {0, height, half}, 0.025f, kSteel, 4);
    m.Cylinder(0.12f, 0.03f, kIron, 6).At(0, 0.015f, -half).Repeat(2, {0, 0, length});
    // Folds of a curtain drawn back towards the head, and a narrower one at the foot.
    const float drawn = length * 0.45f;
    for (int i = 0; i < 6; ++i) {
        const float z = -half + 0.08f + drawn * (i + 0.5f) / 6;
        m.Box({0.05f + 0.03f * (i % 2), height - 0.35f, drawn / 6 + 0.02f}, i % 2 ? kCurtain : kCurtain.Shaded(0.88f))
            .At(0.015f * (i % 2), 0.3f + (height - 0.35f) / 2, z);
    }
    for (int i = 0; i < 2; ++i) {
        m.Box({0.06f, height - 0.35f, 0.14f}, i % 2 ? kCurtain : kCurtain.Shaded(0.88f))
            .At(0, 0.3f + (height - 0.35f) / 2, half - 0.1f - 0.13f * i);
    }
    return m.Build("CurtainScreen");
}

engine::MeshPtr MedicineCabinet() {
    MeshBuilder m;
    m.Box({1.5f, 2.0f, 0.5f}, kPorcelain, 0.03f).Grounded();
    m.Box({1.36f, 1.0f, 0.02f}, kGlass).At(0, 1.38f, 0.255f);
    m.Box({0.02f, 1.0f, 0.03f}, kSteel).At(0, 1.38f, 0.26f);
    for (int shelf = 0; shelf < 2; ++shelf) {
        const float y = 1.02f + 0.45f * shelf;
        m.Box({1.3f, 0.03f, 0.4f}, kLightGrey).At(0, y, 0);
        for (int i = 0; i < 5; ++i) {
            const Color colors[] = {kRed, kBlue, kYellow, kGreen, kPurple};
            m.Cylinder(0.06f, 0.18f + 0.04f * ((i + shelf) % 2), colors[(i + shelf * 2) % 5], 6)
                .Grounded()
                .At(-0.5f + 0.25f * i, y + 0.015f, 0);
        }
    }
    m.Box({1.36f, 0.7f, 0.02f}, kPorcelain.Shaded(0.93f)).At(0, 0.42f, 0.255f);
    m.Box({0.2f, 0.04f, 0.04f}, kSteel).At(0, 0.72f, 0.28f);
    // A red cross on the top.
    m.Box({0.34f, 0.1f, 0.02f}, kRed).At(0, 1.97f, 0.26f);
    m.Box({0.1f, 0.34f, 0.02f}, kRed).At(0, 1.97f, 0.26f);
    return m.Build("MedicineCabinet");
}

engine::MeshPtr SupplyShelf(Color label) {
    MeshBuilder m;
    m.Box({1.3f, 0.05f, 0.55f}, kSteel).At(0, 0.95f, 0);
    m.Box({1.3f, 0.05f, 0.55f}, kSteel).At(0, 0.45f, 0);
    m.Box({1.3f, 1.4f, 0.04f}, kPorcelain).Grounded().At(0, 0, -0.27f);
    m.Rod({0.62f, 0, 0.24f}, {0.62f, 1.4f, 0.24f}, 0.025f, kIron, 4).MirrorX();
    m.Box({1.34f, 0.2f, 0.03f}, label).At(0, 1.3f, -0.24f);
    m.Box({0.2f, 0.08f, 0.02f}, kWhite).At(0, 1.3f, -0.22f);
    m.Box({0.08f, 0.2f, 0.02f}, kWhite).At(0, 1.3f, -0.22f);
    return m.Build("SupplyShelf");
}

engine::MeshPtr DoctorsDesk() {
    MeshBuilder m;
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
    m.Sphere(0.34f, kLeaf, 6).At(0, 0.72f, 0);
    m.Sphere(0.24f, kLeaf.Shaded(1.1f), 6).At(0.12f, 0.98f, 0.05f);
    m.Sphere(0.2f, kLeaf.Shaded(0.9f), 6).At(-0.15f, 0.92f, -0.08f);
    return m.Build("PottedPlant");
}

engine::MeshPtr WaitingChair(Color color) {
    MeshBuilder m;
    m.RoundBox({0.5f, 0.06f, 0.46f}, color, 0.03f).At(0, 0.35f, 0);
    m.RoundBox({0.5f, 0.5f, 0.06f}, color, 0.03f).At(0, 0.66f, -0.24f);
    m.Rod({0.22f, 0, 0.2f}, {0.22f, 0.33f, 0.2f}, 0.02f, kIron, 4).MirrorX().MirrorZ();
    return m.Build("WaitingChair");
}

engine::MeshPtr Armchair(Color color) {
    MeshBuilder m;
    m.RoundBox({0.8f, 0.3f, 0.7f}, color, 0.08f).Grounded().At(0, 0.15f, 0);
    m.RoundBox({0.8f, 0.7f, 0.18f}, color.Shaded(0.9f), 0.08f).Grounded().At(0, 0.2f, -0.3f);
    m.RoundBox({0.14f, 0.3f, 0.66f}, color.Shaded(0.85f), 0.06f).Grounded().At(0.36f, 0.3f, 0).MirrorX();
    m.Box({0.82f, 0.04f, 0.2f}, kGold).At(0, 0.92f, -0.3f);
    m.Box({0.8f, 0.04f, 0.72f}, kGold).At(0, 0.16f, 0);
    return m.Build("Armchair");
}

engine::MeshPtr WardCross() {
    MeshBuilder m;
    m.Disc(0.55f, kWhite, 14).At(0, 0, 0.01f);
    m.Box({0.7f, 0.22f, 0.04f}, kRed).At(0, 0, 0.03f);
    m.Box({0.22f, 0.7f, 0.04f}, kRed).At(0, 0, 0.03f);
    return m.Build("WardCross");
}

engine::MeshPtr EyeChart() {
    MeshBuilder m;
    m.Box({0.6f, 0.9f, 0.02f}, kWhite);
    for (int row = 0; row < 5; ++row) {
        const float size = 0.12f - 0.02f * row;
        const int count = row + 1;
        for (int i = 0; i < count; ++i) {
            m.Box({size * 0.7f, size, 0.01f}, kInk)
                .At((i - (count - 1) / 2.0f) * size * 1.1f, 0.3f - 0.16f * row, 0.015f);
        }
    }
    return m.Build("EyeChart");
}

engine::MeshPtr NoticeBoard() {
    MeshBuilder m;
    m.Box({1.2f, 0.8f, 0.04f}, kWood);
    m.Box({1.1f, 0.7f, 0.02f}, kClay.Shaded(1.2f)).At(0, 0, 0.02f);
    const Color papers[] = {kWhite, kYellow, kCream, kPink};
    for (int i = 0; i < 4; ++i) {
        m.Box({0.3f, 0.22f, 0.01f}, papers[i])
            .Turn(0, 0, -6 + 5 * i)
            .At(-0.35f + 0.24f * i, 0.12f - 0.2f * (i % 2), 0.035f);
    }
    return m.Build("NoticeBoard");
}

engine::MeshPtr PotionBottle() {
    MeshBuilder m;
    m.Sphere(0.07f, kPurple.Shaded(1.1f), 6).At(0, -0.08f, 0);
    m.Cylinder(0.025f, 0.08f, kGlass, 5).At(0, 0, 0);
    m.Cylinder(0.03f, 0.03f, kWood, 5).At(0, 0.05f, 0);
    return m.Build("PotionBottle");
}

}  // namespace content::ward
