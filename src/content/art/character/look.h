#pragma once

#include "content/art/palette.h"

namespace content {

enum class Physique { Regular, Slim, Stout, Brawny };
/// A Shirt has long sleeves and nothing on it, for costumes that add their own.
enum class Outfit { Jumpsuit, Vest, Stripes, Uniform, Coat, Apron, Suit, Shirt };
enum class Hair { Bald, Crop, Quiff, Mohawk, Curls, Fringe, Bun, Long };
enum class Hat { None, GuardCap, Beanie, Headband, HardHat, ChefHat, Cap };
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

}  // namespace content
