/*
 * Turns a variant number into a person's appearance by arithmetic alone, with no random state, so
 * equal numbers give equal looks. Most roles start from Anybody, which mixes body, skin, hair and
 * whiskers, and then overwrite the fields that mark the role. The player and the cook are fixed
 * looks. Since later assignments win, a role's own choices must come after the call that supplies
 * its base.
 */
#include "content/art/character/look.h"

#include <array>

namespace content {
namespace {

using namespace palette;

/// The lists differ in length, so neighbouring variants share little and the mix takes long to repeat.
template <class T, std::size_t N>
T Pick(const std::array<T, N>& choices, int variant) {
    // A negative variant becomes a huge unsigned number, so the index still stays within the list.
    return choices[static_cast<std::size_t>(variant) % N];
}

Look Anybody(int variant) {
    using enum Hair;
    // Physique, hair and whiskers have 4, 9 and 7 choices, so the three together repeat only after
    // 252 variants. Variant 10 takes entries 2, 1 and 3: slim, bald, with a moustache. The hair
    // colour skips one entry at every sixth variant, which shifts it against the other lists.
    return {
        .physique = Pick(std::array{Physique::Regular, Physique::Brawny, Physique::Slim, Physique::Stout}, variant),
        .skin = Pick(kSkinTones, variant * 2 + 1),
        .hair = Pick(std::array{Crop, Bald, Mohawk, Fringe, Curls, Bun, Quiff, Crop, Long}, variant),
        .hairColor = Pick(kHairColors, variant + variant / 6),
        .whiskers = Pick(std::array{Whiskers::None, Whiskers::Beard, Whiskers::None, Whiskers::Moustache,
                                    Whiskers::None, Whiskers::Goatee, Whiskers::None},
                         variant),
    };
}

/// Pale and a little green.
Color Sickly(Color skin) { return engine::Lerp(skin, kSickly, 0.55f); }

}  // namespace

Look PlayerLook() {
    // Designated initialisers must keep the order in which Look declares its fields. Fields left
    // out keep their defaults, here the regular physique and orange trousers.
    return {.skin = kSkinTones[0],
            .outfit = Outfit::Stripes,
            .top = kWhite,
            .shoes = kRed,
            .hair = Hair::Quiff,
            .hairColor = kHairColors[1],
            .hat = Hat::Headband,
            .hatColor = kRed,
            .runs = true};
}

Look InmateLook(int variant) {
    Look look = Anybody(variant);
    // These tests are independent and may coincide: variant 7 gets both the vest and the beanie.
    // The two eyewear tests share one modulus, so they exclude each other.
    if (variant % 3 == 1) look.outfit = Outfit::Vest;
    if (variant % 11 == 7) look.hat = Hat::Beanie;
    if (variant % 13 == 3) look.eyewear = Eyewear::Glasses;
    if (variant % 13 == 9) look.eyewear = Eyewear::Patch;
    look.hatColor = Pick(std::array{kTeal, kDarkGrey, kPurple}, variant);
    return look;
}

Look GuardLook(int variant) {
    // The offset keeps guard 0 from sharing a body with inmate 0; he has the build and skin of
    // inmate 3.
    Look look = Anybody(variant + 3);
    look.outfit = Outfit::Uniform;
    look.top = kGuardNavy;
    look.trousers = kGuardNavy.Shaded(0.7f);
    look.shoes = kInk;
    look.hair = Hair::Crop;
    look.hat = Hat::GuardCap;
    if (variant % 3 == 1) look.eyewear = Eyewear::Shades;
    return look;
}

Look VisitorLook(int variant) {
    Look look = Anybody(variant + 5);
    look.outfit = Pick(std::array{Outfit::Coat, Outfit::Suit, Outfit::Stripes}, variant);
    look.top = Pick(std::array{kTeal, kPurple, kYellow, kPink, kGreen, kRed, kBlue}, variant);
    look.trousers = Pick(std::array{kNavy, kDarkGrey, kBrown, kSand}, variant);
    look.shoes = kWoodDark;
    if (variant % 5 == 2) look.hat = Hat::Cap;
    look.hatColor = kBlue;
    return look;
}

Look CookLook() {
    return {.physique = Physique::Stout,
            .outfit = Outfit::Apron,
            .hair = Hair::Crop,
            .hairColor = kHairColors[0],
            .hat = Hat::ChefHat,
            .hatColor = kWhite,
            .whiskers = Whiskers::Moustache};
}

Look DoctorLook(int variant) {
    Look look = Anybody(variant + 7);
    // Replaces the physique from the mix with a list that has no brawny entry.
    look.physique = Pick(std::array{Physique::Regular, Physique::Slim, Physique::Stout}, variant);
    look.outfit = Outfit::LabCoat;
    look.top = kWhite;
    look.trousers = Pick(std::array{kTeal, kBlue, kTeal.Shaded(0.8f)}, variant);
    look.shoes = kWhite;
    look.hat = variant % 2 == 0 ? Hat::HeadMirror : Hat::None;
    look.hatColor = kLightGrey;
    look.whiskers = variant % 3 == 2 ? Whiskers::Moustache : Whiskers::None;
    if (variant % 4 == 1) look.eyewear = Eyewear::Glasses;
    return look;
}

Look PatientLook(int variant) {
    // Starting from the inmate of the same variant keeps a person recognisable when he falls ill.
    Look look = InmateLook(variant);
    look.skin = Sickly(look.skin);
    // Replaces any hat the inmate had: variant 29 would wear a beanie, but gets the bandage and
    // keeps his glasses.
    if (variant % 3 == 2) {
        look.hat = Hat::Bandage;
        look.hatColor = kWhite;
    }
    return look;
}

Look VipPatientLook(int variant) {
    Look look = Anybody(variant + 2);
    look.skin = Sickly(look.skin);
    look.outfit = Outfit::Robe;
    look.top = Pick(std::array{kPurple, kRed.Shaded(0.8f), kNavy}, variant);
    look.trousers = kInmateOrange;
    look.shoes = kGold;
    look.hat = Hat::Crown;
    look.hatColor = kGold;
    if (variant % 2 == 1) look.eyewear = Eyewear::Shades;
    return look;
}

}  // namespace content
