/*
 * Builds the meshes of dressed-up people and of the loose props that go with them. CostumeLook
 * picks the body, face and plain clothes; CostumeMesh gives that Look to CharacterMesh, adds the
 * result to a MeshBuilder, then lets AddExtras lay jackets, capes, hats and emblems over it. The
 * helpers hang shapes on a bone and mostly size them from GirthOf(look.physique), so extras fit
 * only if they get the same Look as the body beneath. Flat pieces on the chest are layered by
 * small steps in z. The prop functions at the end stand alone and share no state with the
 * costumes.
 */
#include "content/art/character/costumes.h"

#include "content/art/character/body_measures.h"
#include "content/art/character/character_mesh.h"
#include "content/art/character/skeleton.h"
#include "content/art/mesh_builder.h"

namespace content {
namespace {

using namespace palette;

// Colours both the miner's trousers in CostumeLook and the bib and straps in Overalls, so the two
// halves stay matched. The cowboy's trousers change with it.
constexpr Color kDenim = Color::Hex(0x3B5F9E);
constexpr Color kChambray = Color::Hex(0x5B8FD0);
constexpr Color kFlannel = Color::Hex(0xC8372D);
constexpr Color kRoyal = Color::Hex(0xC8283E);
constexpr Color kLeather = Color::Hex(0x6E4326);
constexpr Color kErmine = Color::Hex(0xFFF8EC);

/// About the middle of the torso, shaped as the torso is. The edge of no area that runs from the torso's bottom to
/// its top draws nothing, but makes the taper start and end where the torso's does.
void OnTorso(MeshBuilder& m, const Look& look, const std::function<void()>& build) {
    // The group is built about the origin and moved only after the taper, so callers give y from
    // -kTorsoHeight / 2 to kTorsoHeight / 2, with 0 at the middle.
    OnBone(m, Bone::Chest, [&] {
        m.Group([&] {
             // Keep this, though its three points lie on one line: without it a short piece such
             // as a bib would be tapered over its own height and would no longer follow the sides
             // of the torso.
             m.Plate({{0, -kTorsoHeight / 2}, {0, kTorsoHeight / 2}, {0, 0}}, kInk);
             build();
         })
            .Taper(GirthOf(look.physique).Taper())
            .At(0, kTorsoMiddle, 0);
    });
}

/// On the front of the torso, about its middle.
void OnChestFront(MeshBuilder& m, const Look& look, const std::function<void()>& build) {
    const Girth body = GirthOf(look.physique);
    // Callers count z from a plane 0.016 in front of half the body's depth. The plane is inside
    // OnTorso's group, so whatever lies on it is tapered with the torso.
    OnTorso(m, look, [&] { m.Group(build).At(0, 0, body.depth / 2 + 0.016f); });
}

/// A jacket or waistcoat over the shirt, which shows in a V down the front.
void OpenJacket(MeshBuilder& m, const Look& look, Color cloth, Color shirt, float opening) {
    const Girth body = GirthOf(look.physique);
    // The box is 0.025 deeper than the body, so its front stands 0.0125 out. OnChestFront's plane
    // is at 0.016, which leaves the shirt and lapels 0.0035 clear of the cloth. A box 0.032 deeper
    // would reach that plane and fight with them.
    OnTorso(m, look, [&] { m.Box({body.waist + 0.025f, kTorsoHeight - 0.03f, body.depth + 0.025f}, cloth, 0.08f); });
    OnChestFront(m, look, [&] {
        // The V starts at y = 0.21 and its tip is `opening` below that: 0.3 puts the tip at -0.09,
        // 0.36 at -0.15.
        m.Plate({{-0.1f, 0.21f}, {0, 0.21f - opening}, {0.1f, 0.21f}}, shirt);
        // One lapel, drawn at negative x and mirrored for the other side. It follows the edge of
        // the V and lies 0.002 in front of the shirt, so that it covers the shirt's edge.
        m.Plate({{-0.1f, 0.21f}, {-0.02f, 0.21f - opening}, {-0.04f, 0.21f - opening}, {-0.15f, 0.19f}},
                cloth.Shaded(0.8f))
            .At(0, 0, 0.002f)
            .MirrorX();
    });
}

void Belt(MeshBuilder& m, const Look& look, Color strap, Color buckle) {
    const Girth body = GirthOf(look.physique);
    OnBone(m, Bone::Hips, [&] {
        m.Box({body.waist + 0.03f, 0.075f, body.depth + 0.03f}, strap).At(0, 0.1f, 0);
        // The centre is 0.005 beyond the strap's front face and the buckle is 0.02 thick, so it
        // stands 0.015 proud while its back stays sunk in the strap and shows no gap.
        m.Box({0.11f, 0.075f, 0.02f}, buckle).At(0, 0.1f, (body.depth + 0.03f) / 2 + 0.005f);
    });
}

/// Snug gloves over the fists.
void Gloves(MeshBuilder& m, const Look& look, Color color) {
    // The radius follows the thickness of the arm: an arm of 0.1 gives a fist of 0.106, and the
    // glove below adds 0.009 to make 0.115.
    const float fist = GirthOf(look.physique).arm * 0.4f + 0.066f;
    for (const Bone hand : {Bone::LeftHand, Bone::RightHand}) {
        OnBone(m, hand, [&] { m.Sphere(fist + 0.009f, color, 5); });
    }
}

/// Hangs from the shoulders behind the back, down to `length` below them.
void Cape(MeshBuilder& m, const Look& look, Color outside, Color trim, float length) {
    const Girth body = GirthOf(look.physique);
    OnBone(m, Bone::Chest, [&] {
        // Just under the top of the torso. The cape is not built through OnTorso, so it must
        // multiply the depth by body.Taper() itself to find the back at shoulder height.
        const float top = kTorsoMiddle + kTorsoHeight / 2 - 0.02f;
        m.Group([&] {
             // Hung from y = 0 downwards, so that the turn below pivots about the shoulders and
             // not about the middle of the cloth.
             m.Box({body.waist + 0.06f, length, 0.035f}, outside).At(0, -length / 2, 0);
             // Passing the same colour twice means no trim, as the magician does. Otherwise the
             // strip ends level with the hem: for a length of 0.95 it is centred at -0.92 and runs
             // from -0.95 to -0.89. It is thicker than the cloth, so it shows on both faces.
             if (trim != outside) m.Box({body.waist + 0.075f, 0.06f, 0.045f}, trim).At(0, -length + 0.03f, 0);
         })
            .Taper(0.8f)
            .Turn(-7)
            .At(0, top, -body.depth * body.Taper() / 2 - 0.03f);
    });
}

/// A stiff collar that stands up behind the head, showing its lining.
void HighCollar(MeshBuilder& m, const Look& look, Color outside, Color lining) {
    const Girth body = GirthOf(look.physique);
    OnBone(m, Bone::Chest, [&] {
        // The lower edge lies on y = 0, which makes it the hinge when the collar is turned to lean
        // back.
        const std::vector<Vector2> fan{{-0.2f, 0}, {0.2f, 0}, {0.36f, 0.33f}, {0, 0.3f}, {-0.36f, 0.33f}};
        m.Group([&] {
             m.Extrude(fan, 0.03f, outside);
             // Half the collar's thickness is 0.015, so the lining floats 0.002 in front of it. At
             // 0.015 or less it would flicker or vanish into the outer colour.
             m.Plate(fan, lining).At(0, 0, 0.017f);
         })
            .Turn(-28)
            .At(0, kTorsoMiddle + kTorsoHeight / 2 - 0.06f, -body.depth * body.Taper() / 2 - 0.01f);
    });
}

/// Hats are made about the crown of the head, tilted back as the hair is.
void OnCrown(MeshBuilder& m, float tilt, const std::function<void()>& build) {
    // The turn comes before the move, so a hat tilts about the point it rests on. Builders
    // therefore put the hat's base near y = 0.
    OnBone(m, Bone::Head, [&] { m.Group(build).Turn(tilt).At(kHatRest); });
}

void TopHat(MeshBuilder& m) {
    OnCrown(m, kHatTilt, [&] {
        m.Lathe({{0, -0.01f}, {0.4f, -0.01f}, {0.42f, 0.02f}, {0, 0.025f}}, kInk, 10);
        // The cone is centred at 0.235 and 0.44 high, so it starts at 0.015, inside the brim, and
        // leaves no gap.
        m.Cone(0.255f, 0.44f, kInk, 8, 0.285f).At(0, 0.235f, 0);
        // The hat widens upwards and measures about 0.2615 at the band's top edge, y = 0.11. The
        // band's 0.262 only just clears that, so a taller band needs a larger radius.
        m.Cylinder(0.262f, 0.08f, kRed, 8).At(0, 0.07f, 0);
    });
}

void Crown(MeshBuilder& m) {
    OnCrown(m, kHatTilt, [&] {
        m.Cylinder(0.3f, 0.1f, kGold, 8).At(0, 0.05f, 0);
        // Spikes are centred at 0.17 and 0.17 high, so their feet at 0.085 sink into the band,
        // whose top is at 0.1. The move out to z = 0.3 must come before Ring, which copies the
        // spike round the hat's axis.
        m.Cone(0.07f, 0.17f, kGold, 4).At(0, 0.17f, 0.3f).Ring(5);
        m.Disc(0.04f, kRed, 6).At(0, 0.055f, 0.303f);
        // The angle and the place belong together: x = 0.25 and z = 0.175 lie 55 degrees round
        // from the front, at a distance of 0.305, just outside the band's 0.3.
        m.Disc(0.032f, kBlue, 6).Turn(0, 55).At(0.25f, 0.055f, 0.175f).MirrorX();
    });
}

void PirateScarf(MeshBuilder& m, const Look& look) {
    OnBone(m, Bone::Head, [&] {
        // CostumeLook names no hair style for the pirate, so the mass of hair behind the head is
        // drawn here, in the Look's hair colour.
        m.Box({0.61f, 0.52f, 0.27f}, look.hairColor, 0.095f).At(0, 0.2f, -0.145f);
        // Scaled, turned and placed exactly as the mantle in SquidHoodMesh, so both sit on the
        // head in the same way.
        m.Lathe({{0.295f, -0.045f}, {0.37f, 0.005f}, {0.33f, 0.12f}, {0.19f, 0.19f}, {0, 0.21f}}, kRed, 8)
            .Scale(1, 1, 0.96f)
            .Turn(-13)
            .At(0, 0.41f, -0.005f);
        m.Sphere(0.07f, kRed.Shaded(0.85f), 5).At(0.12f, 0.36f, -0.33f);
        m.Cone(0.06f, 0.22f, kRed.Shaded(0.85f), 4).Turn(35, 0, 30).At(0.17f, 0.24f, -0.4f).Repeat(2, {0.06f, 0, 0});
        m.Disc(0.03f, kWhite, 5).Turn(-60).At(0, 0.6f, 0.12f).Repeat(3, {0.13f, 0, 0});
    });
}

void Parrot(MeshBuilder& m, const Look& look) {
    const Girth body = GirthOf(look.physique);
    OnBone(m, Bone::Chest, [&] {
        // The bird is built standing on y = 0: its body reaches down to about -0.008. That lets
        // the group be turned and set on the shoulder as one piece, further out for broader
        // shoulders.
        m.Group([&] {
             m.Sphere(0.085f, kRed, 5).Scale(0.9f, 1.15f, 1).At(0, 0.09f, 0);
             m.Sphere(0.065f, kRed, 5).At(0, 0.22f, 0.02f);
             // A cone points up +Y; 120 degrees about x brings its tip forwards and a little down.
             m.Cone(0.03f, 0.06f, kYellow, 4).Turn(120).At(0, 0.21f, 0.09f);
             m.Disc(0.016f, kInk, 4).Turn(0, 60).At(0.05f, 0.24f, 0.05f).MirrorX();
             m.Box({0.03f, 0.14f, 0.08f}, kBlue).Turn(-15).At(0.08f, 0.08f, -0.02f).MirrorX();
             m.Box({0.05f, 0.12f, 0.02f}, kGreen).Turn(-30).At(0, 0, -0.08f);
         })
            .Turn(0, 30)
            .At(-body.shoulders / 2 - 0.15f, kTorsoMiddle + kTorsoHeight / 2 - 0.03f, 0.04f);
    });
}

void Overalls(MeshBuilder& m, const Look& look) {
    const Girth body = GirthOf(look.physique);
    // OnTorso counts z from the middle of the body, unlike OnChestFront, so the pieces built there
    // need the distance to the front. Its negative places the panel on the back.
    const float strap = body.waist * 0.26f, front = body.depth / 2 + 0.012f;
    OnChestFront(m, look, [&] {
        m.Box({body.waist * 0.64f, 0.22f, 0.02f}, kDenim, 0.01f).At(0, -0.1f, -0.008f);
        m.Box({0.1f, 0.08f, 0.012f}, kDenim.Shaded(0.8f)).At(0, -0.08f, 0.006f);
        m.Disc(0.024f, kGold, 5).At(strap, 0.0f, 0.004f).MirrorX();
    });
    OnTorso(m, look, [&] {
        m.Box({0.07f, 0.03f, body.depth + 0.03f}, kDenim).At(strap, kTorsoHeight / 2, 0).MirrorX();
        // Runs from y = -0.01 to 0.23. The bib ends at 0.01, so the two overlap by 0.02 and stay
        // joined.
        m.Box({0.07f, 0.24f, 0.02f}, kDenim).At(strap, 0.11f, front).MirrorX();
        m.Box({body.waist * 0.5f, 0.2f, 0.02f}, kDenim).At(0, -0.05f, -front);
    });
}

void Bandana(MeshBuilder& m, const Look& look, Color color) {
    OnChestFront(m, look, [&] {
        // The 0.004 puts the cloth in front of OpenJacket's shirt at 0 and lapels at 0.002; the
        // dots follow at 0.006. Keep these steps apart when adding a layer.
        m.Plate({{-0.15f, 0.24f}, {0.15f, 0.24f}, {0.02f, 0.06f}, {-0.02f, 0.06f}}, color).At(0, 0, 0.004f);
        m.Disc(0.012f, kWhite, 4).At(-0.05f, 0.19f, 0.006f).Repeat(3, {0.05f, -0.03f, 0});
    });
}

void GoldChain(MeshBuilder& m, const Look& look, float drop) {
    OnChestFront(m, look, [&] {
        // The ring is stretched along z while it lies flat, and the turn then makes z vertical.
        // Moving the centre down by 0.11 * drop keeps the top at 0.21 for any drop: a drop of 1
        // spans 0.21 to -0.01.
        m.Torus(0.11f, 0.018f, kGold, 8, 3).Scale(1, 1, drop).Turn(90).At(0, 0.21f - 0.11f * drop, 0.006f);
        // Always 0.01 below the lowest point of the ring's centre line, which is at 0.21 - 0.22 *
        // drop.
        m.Disc(0.04f, kGold, 6).At(0, 0.2f - 0.22f * drop, 0.012f);
    });
}

void ErmineTrim(MeshBuilder& m, const Look& look) {
    const Girth body = GirthOf(look.physique);
    OnTorso(m, look, [&] {
        // A body with a waist of 0.38 and a depth of 0.3 gets the ring unscaled; others stretch it
        // in proportion. Height is left alone, so the collar is equally thick on stout and slim
        // people.
        m.Torus(0.2f, 0.11f, kErmine, 8, 3).Scale(body.waist / 0.38f, 1, body.depth / 0.3f).At(0, 0.225f, 0);
    });
    // The cuffs sit on the forearm bones, so they follow the arms when these bend. Their radius is
    // 0.035 more than the arm's.
    for (const Bone forearm : {Bone::LeftForearm, Bone::RightForearm}) {
        OnBone(m, forearm, [&] { m.Cylinder(body.arm + 0.035f, 0.07f, kErmine, 5).At(0, -0.19f, 0); });
    }
}

void SquidEmblem(MeshBuilder& m, const Look& look, Color color) {
    OnChestFront(m, look, [&] {
        m.Disc(0.085f, kWhite, 10).At(-0.1f, 0.06f, 0);
        m.Plate({{0, 0.06f}, {0.04f, 0}, {0.025f, -0.05f}, {-0.025f, -0.05f}, {-0.04f, 0}}, color)
            .At(-0.1f, 0.06f, 0.003f);
    });
}

// Adds what a Look can't express. There is no default case, so a costume without a case of its own
// is left as CharacterMesh drew it. The cowboy's hat and the squid hoods are not added here, as
// they are separate props.
void AddExtras(MeshBuilder& m, Costume costume, const Look& look) {
    switch (costume) {
        case Costume::Magician:
            TopHat(m);
            Gloves(m, look, kWhite);
            Cape(m, look, kInk, kInk, 0.72f);
            HighCollar(m, look, kInk, kRed);
            break;
        case Costume::Cowboy:
            OpenJacket(m, look, kLeather, look.top, 0.3f);
            Bandana(m, look, kRed);
            Belt(m, look, kLeather.Shaded(0.6f), kGold);
            break;
        case Costume::Boss:
            // The boss's top is white like his jacket, so the V gets kInk rather than look.top;
            // otherwise only the lapels would show.
            OpenJacket(m, look, kWhite, kInk, 0.26f);
            GoldChain(m, look, 1);
            OnChestFront(m, look, [&] {
                m.Plate({{0, 0}, {0.07f, 0}, {0.05f, 0.04f}}, kRed).At(-0.17f, 0.09f, 0.003f);
            });
            break;
        case Costume::Pirate:
            PirateScarf(m, look);
            OpenJacket(m, look, kNavy, look.top, 0.36f);
            OnChestFront(m, look, [&] { m.Disc(0.022f, kGold, 5).At(0.12f, 0.0f, 0.004f).Repeat(3, {0, -0.08f, 0}); });
            Belt(m, look, kRed, kGold);
            Parrot(m, look);
            break;
        case Costume::King:
            Crown(m);
            Cape(m, look, kRoyal, kErmine, 0.95f);
            ErmineTrim(m, look);
            break;
        case Costume::Miner: Overalls(m, look); break;
        case Costume::SquidMan: SquidEmblem(m, look, kPurple); break;
        case Costume::SquidWoman: SquidEmblem(m, look, kPink); break;
    }
}

}  // namespace

// Fields that a case leaves out keep the defaults of Look. Designated initialisers must follow the
// order in which Look declares its fields, so put a new one in its place and not at the end.
Look CostumeLook(Costume costume) {
    switch (costume) {
        case Costume::Magician:
            return {.physique = Physique::Slim,
                    .outfit = Outfit::Suit,
                    .top = kInk,
                    .trousers = kInk,
                    .shoes = kInk,
                    .hair = Hair::Crop,
                    .hairColor = kHairColors[0],
                    .whiskers = Whiskers::Moustache,
                    .runs = true};
        case Costume::Cowboy:
            return {.skin = kSkinTones[1],
                    .outfit = Outfit::Shirt,
                    .top = kChambray,
                    .trousers = kDenim,
                    .shoes = kLeather,
                    .hair = Hair::Crop,
                    .hairColor = kHairColors[2],
                    .whiskers = Whiskers::Moustache,
                    .runs = true};
        case Costume::Boss:
            return {.skin = kSkinTones[2],
                    .outfit = Outfit::Shirt,
                    .top = kWhite,
                    .trousers = kWhite,
                    .shoes = kInk,
                    .hair = Hair::Quiff,
                    .hairColor = kHairColors[0],
                    .whiskers = Whiskers::Goatee,
                    .runs = true};
        case Costume::Pirate:
            return {.skin = kSkinTones[1],
                    .outfit = Outfit::Shirt,
                    .top = kCream,
                    .trousers = kInk,
                    .shoes = kInk,
                    .hairColor = kHairColors[0],
                    .whiskers = Whiskers::Beard,
                    .eyewear = Eyewear::Patch,
                    .runs = true};
        case Costume::King:
            return {.physique = Physique::Stout,
                    .outfit = Outfit::Shirt,
                    .top = kRoyal,
                    .trousers = kCream,
                    .shoes = kRoyal.Shaded(0.7f),
                    .hair = Hair::Crop,
                    .hairColor = kHairColors[4],
                    .whiskers = Whiskers::Beard,
                    .runs = true};
        case Costume::Miner:
            return {.physique = Physique::Brawny,
                    .skin = kSkinTones[3],
                    .outfit = Outfit::Shirt,
                    .top = kFlannel,
                    .trousers = kDenim,
                    .shoes = kLeather,
                    .hair = Hair::Crop,
                    .hairColor = kHairColors[0],
                    .hat = Hat::HardHat,
                    .hatColor = kYellow,
                    .whiskers = Whiskers::Beard,
                    .runs = true};
        case Costume::SquidMan:
            return {.outfit = Outfit::Shirt, .top = kTeal, .trousers = kTeal, .shoes = kWhite, .hair = Hair::Crop};
        case Costume::SquidWoman:
            return {.physique = Physique::Slim,
                    .skin = kSkinTones[2],
                    .outfit = Outfit::Shirt,
                    .top = kPink,
                    .trousers = kPink,
                    .shoes = kWhite,
                    .hair = Hair::Long,
                    .hairColor = kHairColors[3]};
    }
    // Reached only for a value that is none of the enumerators; it gives a plain default person.
    return {};
}

engine::MeshPtr CostumeMesh(Costume costume) {
    const Look look = CostumeLook(costume);
    MeshBuilder m;
    // The body goes in first, and AddExtras must get the very same `look`, or the clothes would be
    // cut for another physique. The pointer is used at once, so CharacterMesh has to return a
    // mesh.
    m.Add(*CharacterMesh(look));
    AddExtras(m, costume, look);
    return m.Build("Costume");
}

engine::MeshPtr FlowerMesh() {
    MeshBuilder m;
    m.Rod({0, 0, 0}, {0, -0.2f, 0}, 0.012f, kLeaf, 4);
    m.Box({0.07f, 0.012f, 0.035f}, kGreen).Turn(0, 0, 30).At(0.03f, -0.1f, 0);
    // The blossom starts at -0.19, 0.01 up the stem, so the two overlap. Its last point rises from
    // -0.26 to -0.245, which hollows out the middle.
    m.Lathe({{0, -0.19f}, {0.05f, -0.205f}, {0.075f, -0.25f}, {0.04f, -0.26f}, {0, -0.245f}}, kRed, 6);
    // Turned to face down, away from the holder, and set in the hollow between its bottom at
    // -0.245 and its rim at -0.26.
    m.Disc(0.028f, kYellow, 5).Turn(90).At(0, -0.255f, 0);
    return m.Build("Flower");
}

engine::MeshPtr CowboyHatMesh() {
    MeshBuilder m;
    // Made about its resting point without tilt or offset, so whoever places the hat has to apply
    // kHatRest and kHatTilt.
    m.Lathe({{0, -0.01f}, {0.44f, -0.01f}, {0.47f, 0.05f}, {0.4f, 0.025f}, {0, 0.02f}}, kRed, 12).Scale(1, 1, 0.9f);
    m.Box({0.08f, 0.025f, 0.5f}, kRed).Turn(0, 0, 35).At(0.43f, 0.06f, 0).MirrorX();
    // The profile climbs to 0.29 and falls to 0.26 at the axis, which dents the top; the dark bar
    // below marks the crease.
    m.Lathe({{0.255f, 0}, {0.24f, 0.2f}, {0.17f, 0.29f}, {0, 0.26f}}, kRed, 8).Scale(1, 1, 0.85f);
    // Squashed by the same 0.85 as the crown. With another factor the 0.003 between their radii
    // would be lost on some sides and the band would cut into the felt.
    m.Cylinder(0.258f, 0.06f, kInk, 8).Scale(1, 1, 0.85f).At(0, 0.05f, 0);
    m.Box({0.05f, 0.03f, 0.22f}, kRed.Shaded(0.75f)).At(0, 0.27f, 0);
    return m.Build("CowboyHat");
}

engine::MeshPtr DeadshotGlassesMesh() {
    MeshBuilder m;
    const float z = kFaceZ + 0.02f;
    const std::vector<Vector2> lens{
        {0.02f, 0.055f}, {0.23f, 0.07f}, {0.21f, -0.035f}, {0.15f, -0.07f}, {0.03f, -0.045f}};
    // Only the half at positive x is drawn. It starts at x = 0, so the mirrored half meets it
    // there and forms the bridge.
    m.Extrude({{0, 0.08f}, {0.25f, 0.09f}, {0.23f, -0.05f}, {0.15f, -0.09f}, {0.02f, -0.06f}, {0, 0.04f}}, 0.025f, kInk)
        .At(0, kEyeY, z)
        .MirrorX();
    // The frame's front is at z + 0.0125, so the lens lies 0.001 before it and the yellow glint,
    // at 0.016, before the lens.
    m.Plate(lens, kRed.Shaded(0.85f)).At(0, kEyeY, z + 0.0135f).MirrorX();
    m.Rectangle(0.025f, 0.07f, kYellow).Turn(0, 0, -35).At(0.16f, kEyeY + 0.02f, z + 0.016f).MirrorX();
    // Centred 0.15 behind z and 0.3 long, so the arm runs from the frame straight back along the
    // head.
    m.Box({0.02f, 0.03f, 0.3f}, kInk).At(0.27f, kEyeY + 0.05f, z - 0.15f).MirrorX();
    return m.Build("DeadshotGlasses");
}

engine::MeshPtr SquidHoodMesh(Color color) {
    MeshBuilder m;
    m.Group([&] {
         m.Lathe({{0.35f, -0.07f}, {0.4f, 0.04f}, {0.37f, 0.25f}, {0.24f, 0.48f}, {0.08f, 0.64f}, {0, 0.66f}}, color,
                 10);
         m.Extrude({{0, 0}, {0.26f, 0.1f}, {0, 0.26f}}, 0.04f, color.Shaded(0.85f))
             .Turn(0, 90)
             .At(0.14f, 0.4f, -0.05f)
             .MirrorX();
         m.Sphere(0.075f, kWhite, 6).Scale(1, 1, 0.5f).At(0.13f, 0.26f, 0.32f).MirrorX();
         // Both balls are flattened to half their depth. The white ends at z = 0.3575 and the
         // pupil at 0.375, so the pupil bulges out by 0.0175.
         m.Sphere(0.04f, kInk, 5).Scale(1, 1, 0.5f).At(0.13f, 0.25f, 0.355f).MirrorX();
     })
        .Scale(1, 1, 0.96f)
        .Turn(-13)
        .At(0, 0.41f, -0.005f);
    m.Cone(0.055f, 0.26f, color.Shaded(0.9f), 5).Turn(180).At(0, 0.26f, -0.33f).Ring(1);
    // The fringe is outside the group above, so the mantle's tilt does not move it.
    for (const float x : {-0.3f, -0.15f, 0.15f, 0.3f}) {
        // Tentacles hang nearly upside down and splay with x: 0.3 gives 9 degrees, -0.3 gives -9.
        // The outer ones also come forwards round the head, to z = -0.16 against -0.205 for the
        // inner ones.
        m.Cone(0.05f, 0.24f, color.Shaded(0.9f), 5).Turn(168, 0, x * 30).At(x, 0.28f, -0.25f + std::abs(x) * 0.3f);
    }
    return m.Build("SquidHood");
}

}  // namespace content
