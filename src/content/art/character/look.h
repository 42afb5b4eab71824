#pragma once

#include "content/art/palette.h"

namespace content {

enum class Physique { Regular, Slim, Stout, Brawny };
/// A lab coat and a robe hang to the knees. A Shirt has long sleeves and nothing on it, for costumes that add their
/// own.
enum class Outfit { Jumpsuit, Vest, Stripes, Uniform, Coat, Apron, Suit, LabCoat, Robe, Shirt };
enum class Hair { Bald, Crop, Quiff, Mohawk, Curls, Fringe, Bun, Long };
enum class Hat { None, GuardCap, Beanie, Headband, HardHat, ChefHat, Cap, HeadMirror, Crown, Bandage };
enum class Whiskers { None, Moustache, Goatee, Beard };
enum class Eyewear { None, Glasses, Shades, Patch };

/// Everything that tells one person from another.
struct Look {
    Physique physique = Physique::Regular;
    engine::Color skin = palette::kSkinTones[1];
    Outfit outfit = Outfit::Jumpsuit;
    engine::Color top = palette::kInmateOrange;
    engine::Color trousers = palette::kInmateOrange;
    engine::Color shoes = palette::kPorcelain;
    Hair hair = Hair::Bald;
    engine::Color hairColor = palette::kHairColors[1];
    Hat hat = Hat::None;
    engine::Color hatColor = palette::kGuardNavy;
    Whiskers whiskers = Whiskers::None;
    Eyewear eyewear = Eyewear::None;
    /// Runs at full speed; everybody else walks.
    bool runs = false;

    bool operator==(const Look&) const = default;
};

Look PlayerLook();
/// The same variant always gives the same person.
Look InmateLook(int variant);
Look GuardLook(int variant);
Look VisitorLook(int variant);
Look CookLook();
/// The infirmary's staff, in white coats.
Look DoctorLook(int variant);
/// Inmates who are ill: pale, and some with a bandaged head.
Look PatientLook(int variant);
/// Patients who are treated first: in a robe with gold trim, and crowned.
Look VipPatientLook(int variant);

}  // namespace content
