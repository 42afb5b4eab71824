// The slap leagues' opponents. The weaker ones are scrawny and scruffy; the strong ones are broad, and the last one
// wears a crown.

#include "content/scenes/slap/opponents.h"

#include "content/art/character/look.h"
#include "content/characters/appearances.h"

namespace content {
namespace {

using namespace palette;

// The name serves twice: as the key of the finished table and as part of the id of the fixed look.
struct Opponent {
    const char* name;
    Look look;
};

// The skin and hair colour are indexes that must lie within their palettes; the table below uses 0
// to 3 for both. Hat, whiskers and eyewear keep the defaults of Look until With changes them.
Look Fighter(Physique physique, int skin, Outfit outfit, Color top, Color trousers, Hair hair, int hairColor) {
    return {.physique = physique,
            .skin = kSkinTones[skin],
            .outfit = outfit,
            .top = top,
            .trousers = trousers,
            .hair = hair,
            .hairColor = kHairColors[hairColor]};
}

// Takes the look by value and returns the changed copy, so calls can be nested: the last opponent
// gets his crown from the inner call and his shades from the outer one. The type of the second
// argument picks the overload.
Look With(Look look, Hat hat, Color hatColor = kRed) {
    look.hat = hat;
    look.hatColor = hatColor;
    return look;
}

Look With(Look look, Whiskers whiskers) {
    look.whiskers = whiskers;
    return look;
}

Look With(Look look, Eyewear eyewear) {
    look.eyewear = eyewear;
    return look;
}

// Names must be unique, as a repeated one would overwrite the earlier look when the table is
// filled.
std::vector<Opponent> Build() {
    return {
        // The yard league.
        {"Soft Sammy", Fighter(Physique::Slim, 0, Outfit::Jumpsuit, kInmateOrange, kInmateOrange, Hair::Curls, 2)},
        {"Mumbles",
         With(Fighter(Physique::Regular, 2, Outfit::Vest, kWhite, kInmateOrange, Hair::Crop, 0), Hat::Beanie, kTeal)},
        {"Knuckles Ned", With(Fighter(Physique::Stout, 1, Outfit::Stripes, kCream, kInmateOrange, Hair::Fringe, 1),
                              Whiskers::Moustache)},
        {"Big Lou", With(Fighter(Physique::Brawny, 3, Outfit::Vest, kInmateOrange, kInmateOrange, Hair::Bald, 0),
                         Whiskers::Beard)},
        // The cell block league.
        {"Twitchy Tom",
         With(Fighter(Physique::Slim, 1, Outfit::Vest, kYellow, kDarkGrey, Hair::Quiff, 3), Eyewear::Shades)},
        {"Red Ricky", Fighter(Physique::Regular, 0, Outfit::Vest, kRed, kDarkGrey, Hair::Mohawk, 2)},
        {"The Mangler",
         With(Fighter(Physique::Brawny, 2, Outfit::Vest, kPurple, kDarkGrey, Hair::Crop, 0), Hat::Headband, kYellow)},
        {"Iron Ivan",
         With(Fighter(Physique::Stout, 0, Outfit::Stripes, kSteel, kIron, Hair::Crop, 3), Whiskers::Goatee)},
        // The iron league.
        {"Slab Stevens", With(Fighter(Physique::Brawny, 3, Outfit::Vest, kIron, kInk, Hair::Bald, 0), Eyewear::Patch)},
        {"Granite Greg", With(Fighter(Physique::Stout, 1, Outfit::Vest, kStone, kInk, Hair::Crop, 3), Whiskers::Beard)},
        {"Hammerhand Hugo",
         With(Fighter(Physique::Brawny, 2, Outfit::Vest, kNavy, kInk, Hair::Quiff, 1), Hat::Headband, kGold)},
        {"King Knuckle",
         With(With(Fighter(Physique::Brawny, 1, Outfit::Vest, kGold, kInk, Hair::Long, 0), Hat::Crown, kGold),
              Eyewear::Shades)},
    };
}

}  // namespace

// Filled on the first call and kept for the whole run, so each new arena finds the same looks.
const engine::OrderedMap<std::string, engine::Ref<game::AppearanceAttributeGroup>>& OpponentLooks() {
    static const auto looks = [] {
        engine::OrderedMap<std::string, engine::Ref<game::AppearanceAttributeGroup>> byName;
        for (const Opponent& opponent : Build())
            byName[opponent.name] = appearances::Fixed(std::string("slap_") + opponent.name, opponent.look);
        return byName;
    }();
    return looks;
}

}  // namespace content
