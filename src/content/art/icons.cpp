/*
 * Turns icon names into sprites, each drawn in code on a square sketch with the origin in the
 * middle and y pointing up. A name is looked up in a table of drawing functions, and failing that
 * is read as a single emoji. Find makes the sprite on first request, adds the dark outline around
 * whatever was drawn and keeps the result, while Get turns a miss into an exception. Within a
 * drawing the order of calls matters, because later shapes cover earlier ones.
 */
#include "content/art/icons.h"

#include <map>
#include <stdexcept>
#include <string>

#include "content/art/palette.h"
#include "content/art/sketch.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace content::icons {
namespace {

using namespace palette;
using engine::Vector2;
using S = Sketch;
using Drawing = std::function<void(Sketch&)>;

// Drawings keep within 28 units of the middle, which leaves room for the rim.
constexpr float kSide = 64;
// Gives emoji the same free border as the drawings: half of the side is 32, and 32 - 28 = 4.
constexpr float kEmojiMargin = 4;

// A stack of three notes, painted from the back one to the front one. Each part is turned first
// and lifted afterwards, so the lift runs straight up and not along the tilted note. Details of
// the front note must use its lift of 4 to stay on it.
void DrawMoney(Sketch& sketch) {
    const auto tilted = [](S::Shape shape, float lift) { return S::Moved(S::Turned(std::move(shape), 14), {0, lift}); };
    const S::Shape note = S::Box({0, 0}, {51, 29}, 4);
    sketch.Fill(tilted(note, -5), kMoney.Shaded(0.55f));
    sketch.Fill(tilted(note, -1), kMoney.Shaded(0.75f));
    sketch.Shade(tilted(note, 4), kMoney.Shaded(1.25f), kMoney);
    sketch.Fill(tilted(S::Without(S::Grown(note, -3), S::Grown(note, -4.8f)), 4), kWhite.WithAlpha(0.6f));
    sketch.Fill(tilted(S::Disc({0, 0}, 7.5f), 4), kMoney.Shaded(0.68f));
    for (const float x : {-14.0f, 14.0f}) sketch.Fill(tilted(S::Disc({x, 0}, 2.4f), 4), kMoney.Shaded(0.68f));
}

// Three faces of a bar: the end, the long side and the top. The end and the side share the edge
// from (-7, -5) to (-6, -20), so moving one of those corners means changing both polygons.
void DrawGold(Sketch& sketch) {
    sketch.Shade(S::Polygon({{-22, 1}, {-7, -5}, {-6, -20}, {-26, -11}}, 2), kGold, kOrange.Shaded(0.85f));
    sketch.Shade(S::Polygon({{-7, -5}, {22, 12}, {26, 0}, {-6, -20}}, 2), kYellow, kOrange);
    sketch.Shade(S::Polygon({{-21, 2}, {8, 18}, {21, 12.5f}, {-7, -3.5f}}, 2), Color::Hex(0xFFF6B0), kYellow);
    sketch.Fill(S::Stroke({{-13, 2.5f}, {3, 11.5f}}, 1.6f), kWhite.WithAlpha(0.85f));
}

void DrawCoin(Sketch& sketch) {
    sketch.Shade(S::Disc({0, 0}, 26), kYellow, kOrange);
    sketch.Shade(S::Disc({0, 0}, 19), kOrange, kGold);
    // Sits 1 lower than the disc of radius 19 beneath it, so the ring left visible is 3 wide at
    // the top and 1 at the bottom, which makes the face look sunken.
    sketch.Shade(S::Disc({0, -1}, 17), kYellow, kGold);
    sketch.Fill(S::Stroke({{0, -9}, {0, 7}}, 3.5f), kOrange.Shaded(0.95f));
}

// The body is 62 long, more than the 56 units allowed, and fits only because it is tilted. The
// centres of its round ends lie 17 from the middle, which at 45 degrees is 12 along each axis;
// with the radius of 14 that reaches 26.
void DrawCapsule(Sketch& sketch) {
    const auto tilted = [](S::Shape shape) { return S::Turned(std::move(shape), 45); };
    const S::Shape body = S::Box({0, 0}, {62, 28}, 14);
    sketch.Shade(tilted(body), kWhite, kLightGrey);
    // The box spans x from 0 to 40, so the overlap is exactly the right half of the body. It is
    // cut before turning, while the halves still meet at x = 0.
    sketch.Shade(tilted(S::Overlap(body, S::Box({20, 0}, {40, 40}, 0))), kPink, kPurple);
    sketch.Fill(tilted(S::Stroke({{6, 7}, {18, 7}}, 2.2f)), kWhite.WithAlpha(0.7f));
    // Painted last to cover the line where the two colours meet.
    sketch.Fill(tilted(S::Box({0, 0}, {2.5f, 28}, 0)), kInk.WithAlpha(0.7f));
}

void DrawAd(Sketch& sketch) {
    const S::Shape board = S::Box({0, 0}, {54, 46}, 8);
    sketch.Shade(board, kWhite, kLightGrey);
    // The box reaches y = 24 and is wider than the board, whose top is at 23. The overlap trims
    // it, so the strip takes on the board's rounded upper corners.
    const S::Shape strip = S::Overlap(board, S::Box({0, 18}, {60, 12}, 0));
    sketch.Fill(strip, kNavy);
    // The slanted lines run from y = 10 to 26, past the strip on both sides, so that clipping cuts
    // their ends flush with it.
    for (const float x : {-16.0f, 0.0f, 16.0f})
        sketch.Fill(S::Overlap(strip, S::Stroke({{x - 4, 10}, {x + 4, 26}}, 3.5f)), kWhite);
    sketch.Fill(S::Polygon({{-5, 3}, {9, -5.5f}, {-5, -14}}, 3), kBlue);
}

void DrawNoAds(Sketch& sketch) {
    sketch.Fill(S::Disc({0, 0}, 25), kWhite);
    sketch.Fill(S::Polygon({{-6, 10}, {11, 0}, {-6, -10}}, 3), kBlue);
    // This ring covers radii 21 to 27 and so hides the edge of the white disc at 25. The slash
    // ends 22.6 from the middle, inside the ring, and joins it without a gap.
    sketch.Fill(S::Without(S::Disc({0, 0}, 27), S::Disc({0, 0}, 21)), kRed);
    sketch.Fill(S::Stroke({{-16, 16}, {16, -16}}, 3), kRed);
}

void DrawGear(Sketch& sketch) {
    const S::Shape hole = S::Disc({0, 0}, 9);
    sketch.Shade(S::Without(S::Disc({0, 0}, 20), hole), kWhite, kLightGrey);
    // Three bars through the middle make six teeth, as each bar shows at both ends. They reach 27
    // against the disc's 20, so the teeth stand out by 7.
    for (const float degrees : {0.0f, 60.0f, 120.0f}) {
        // Each bar crosses the middle and is painted over the disc, so the hole has to be cut from
        // it again or it would be filled in.
        sketch.Shade(S::Without(S::Turned(S::Box({0, 0}, {15, 54}, 4), degrees), hole), kWhite, kLightGrey);
    }
}

void DrawShop(Sketch& sketch) {
    sketch.Shade(S::Box({0, -8}, {44, 34}, 3), kSand, kCream);
    sketch.Fill(S::Box({-10, -15}, {12, 20}, 2), kBrown);
    sketch.Fill(S::Box({9, -11}, {15, 12}, 2), kWater);
    const S::Shape awning = S::Polygon({{-19, 22}, {19, 22}, {26, 6}, {26, -6}, {-26, -6}, {-26, 6}}, 2);
    // Stripes are 11 apart but 11.4 wide, and the small overlap keeps the wall from showing
    // between them. Their tops, at y = 29, are cut off by the awning, while their rounded bottoms
    // at -1 stay visible as scallops. The remainder of -1 is -1, which still counts as true, so
    // odd stripes are white on both sides of the middle.
    for (int stripe = -2; stripe <= 2; ++stripe) {
        sketch.Fill(S::Overlap(awning, S::Box({stripe * 11, 14}, {11.4f, 30}, 5.5f)), stripe % 2 ? kWhite : kRed);
    }
}

void DrawDirtyPlate(Sketch& sketch) {
    sketch.Shade(S::Disc({0, 0}, 26), kWhite, kLightGrey);
    sketch.Fill(S::Without(S::Disc({0, 0}, 19), S::Disc({0, 0}, 17.5f)), kLightGrey.Shaded(0.9f));
    sketch.Fill(S::Polygon({{-12, 2}, {-2, 12}, {13, 6}, {9, -8}, {-6, -10}}, 4), kOrange.Shaded(0.75f));
    sketch.Fill(S::Disc({-10, -8}, 4), kBrown);
    // The crumbs lie 18 to 19 units from the middle, on top of the ring, while the leftovers stay
    // inside it.
    for (const Vector2& crumb : {Vector2{12, 14}, Vector2{15, -12}, Vector2{-15, 10}}) {
        sketch.Fill(S::Box(crumb, {4.5f, 4}, 1), kSand.Shaded(0.75f));
    }
}

void DrawExclamation(Sketch& sketch) {
    sketch.Shade(S::Stroke({{0, 20}, {0, -3}}, 7.5f), kYellow, kOrange);
    sketch.Shade(S::Disc({0, -18}, 7), kYellow, kOrange);
}

// The infirmary's supplies and the quest mine's ore, drawn as their pieces look.

void DrawRedCross(Sketch& sketch) {
    sketch.Shade(S::Box({0, 0}, {50, 50}, 10), kWhite, kLightGrey);
    sketch.Shade(S::Box({0, 0}, {36, 12}, 2.5f), kRed.Shaded(1.1f), kRed.Shaded(0.85f));
    sketch.Shade(S::Box({0, 0}, {12, 36}, 2.5f), kRed.Shaded(1.1f), kRed.Shaded(0.85f));
}

void DrawPills(Sketch& sketch) {
    const auto tilted = [](S::Shape shape) { return S::Turned(std::move(shape), -18); };
    sketch.Shade(tilted(S::Box({-2, -5}, {26, 34}, 5)), kOrange.Shaded(1.15f), kOrange.Shaded(0.8f));
    sketch.Shade(tilted(S::Box({-2, 15}, {30, 10}, 3)), kWhite, kLightGrey);
    // As wide as the bottle and square-cornered, so the label seems to wrap around it.
    sketch.Fill(tilted(S::Box({-2, -6}, {26, 15}, 0)), kWhite);
    sketch.Fill(tilted(S::Box({-2, -6}, {11, 4}, 0.5f)), kRed);
    sketch.Fill(tilted(S::Box({-2, -6}, {4, 11}, 0.5f)), kRed);
    // Turning goes around the middle of the sketch, so it moves this loose pill as well as tilting
    // it: its centre does not end up at (15, -16).
    sketch.Shade(S::Turned(S::Box({15, -16}, {16, 7}, 3.5f), 35), kWhite, kLightGrey);
}

// The loose strip comes first because the roll has to cover its left end. That end, at x = -4,
// lies well within the roll's radius of 20.
void DrawBandage(Sketch& sketch) {
    const S::Shape strip = S::Polygon({{-4, -10}, {26, -24}, {26, -12}, {-4, 2}}, 2);
    sketch.Shade(strip, kCream, kCream.Shaded(0.85f));
    sketch.Fill(S::Overlap(strip, S::Stroke({{-4, -4}, {26, -18}}, 1.6f)), kBlue);
    sketch.Shade(S::Disc({-6, 4}, 20), kCream, kCream.Shaded(0.8f));
    sketch.Fill(S::Without(S::Disc({-6, 4}, 14), S::Disc({-6, 4}, 12.5f)), kCream.Shaded(0.75f));
    sketch.Fill(S::Disc({-6, 4}, 7), kWoodDark);
}

void DrawWater(Sketch& sketch) {
    const auto tilted = [](S::Shape shape) { return S::Turned(std::move(shape), 18); };
    sketch.Shade(tilted(S::Polygon({{-11, -20}, {11, -20}, {11, 6}, {4, 13}, {-4, 13}, {-11, 6}}, 4)),
                 kWater.Shaded(1.2f), kBlue);
    // The cap starts at y = 12.5 and the bottle ends at 13, so they overlap slightly and leave no
    // gap.
    sketch.Shade(tilted(S::Box({0, 16}, {10, 7}, 2)), kBlue.Shaded(1.1f), kNavy);
    sketch.Fill(tilted(S::Box({0, -5}, {22, 9}, 0)), kWhite.WithAlpha(0.9f));
    sketch.Fill(tilted(S::Stroke({{-6, -16}, {-6, 2}}, 2)), kWhite.WithAlpha(0.6f));
}

void DrawDumbbell(Sketch& sketch) {
    const auto tilted = [](S::Shape shape) { return S::Turned(std::move(shape), -25); };
    sketch.Shade(tilted(S::Box({0, 0}, {34, 6}, 2)), kLightGrey, kGrey);
    for (const float x : {-17.0f, 17.0f}) {
        sketch.Shade(tilted(S::Box({x, 0}, {11, 30}, 3)), kDarkGrey.Shaded(1.3f), kInk);
        // Scaling x by 0.62 puts the small plate at 10.5 on the inner side of the big one. It
        // spans about 8 to 13 while the big one starts at 11.5, so the two touch.
        sketch.Shade(tilted(S::Box({x * 0.62f, 0}, {5, 20}, 1.5f)), kRed.Shaded(1.1f), kRed.Shaded(0.75f));
    }
}

void DrawPotion(Sketch& sketch) {
    sketch.Shade(S::Box({0, 17}, {13, 14}, 2), kGlass, kGlass.Shaded(0.8f));
    sketch.Shade(S::Box({0, 25}, {15, 7}, 2), kWood, kWoodDark);
    // Painted after the neck, whose lower end at y = 10 disappears behind the flask's top at 15.
    // The gold collar then goes over the join.
    sketch.Shade(S::Disc({0, -5}, 20), kPink.Shaded(1.15f), kPurple);
    sketch.Fill(S::Box({0, 10}, {18, 4}, 2), kGold);
    sketch.Fill(S::Disc({-8, 2}, 5), kWhite.WithAlpha(0.8f));
    sketch.Fill(S::Box({3, -9}, {12, 4}, 1), kWhite.WithAlpha(0.9f));
    sketch.Fill(S::Box({3, -9}, {4, 12}, 1), kWhite.WithAlpha(0.9f));
}

void DrawOre(Sketch& sketch) {
    sketch.Shade(S::Polygon({{-22, -9}, {-15, 11}, {-2, 18}, {14, 14}, {23, 0}, {18, -16}, {-6, -19}}, 3),
                 kStone.Shaded(1.2f), kStone.Shaded(0.7f));
    sketch.Fill(S::Polygon({{-14, 8}, {-2, 14}, {10, 10}, {-4, 4}}, 2), kStone.Shaded(1.35f));
    // The first entry names std::pair to settle the type of the list, and the other two are
    // converted to it.
    for (const auto& [at, radius] :
         {std::pair{Vector2{6, 2}, 7.0f}, {Vector2{-11, -8}, 5.5f}, {Vector2{13, -11}, 4.5f}}) {
        sketch.Shade(S::Disc(at, radius), kYellow, kOrange);
        // The glint scales with its nugget and sits up and to the left: a radius of 7 gets one of
        // 2.45.
        sketch.Fill(S::Disc(at + Vector2(-1.5f, 1.5f), radius * 0.35f), kWhite.WithAlpha(0.8f));
    }
}

// The load is painted before the cart, so the front wall, with its rim at y = 8, hides the lower
// part of the stones. The wheels come last and stand in front of the cart's bottom edge.
void DrawMineCart(Sketch& sketch) {
    for (const Vector2& nugget : {Vector2{-10, 10}, Vector2{2, 13}, Vector2{12, 9}}) {
        sketch.Shade(S::Disc(nugget, 8), kStone.Shaded(1.2f), kStone.Shaded(0.8f));
    }
    sketch.Fill(S::Disc({4, 12}, 3.5f), kGold);
    sketch.Shade(S::Polygon({{-26, 8}, {26, 8}, {20, -14}, {-20, -14}}, 3), kRust.Shaded(1.2f), kRust.Shaded(0.8f));
    sketch.Fill(S::Box({0, 3}, {50, 4}, 1), kIron);
    for (const float x : {-12.0f, 12.0f}) {
        sketch.Fill(S::Disc({x, -17}, 7), kInk);
        sketch.Fill(S::Disc({x, -17}, 2.5f), kSteel);
    }
}

void DrawMole(Sketch& sketch) {
    // Peeping out of its hill, with a pink snout and its digging paws.
    sketch.Shade(S::Polygon({{-23, -20}, {23, -20}, {15, -9}, {-15, -9}}, 3), kClay.Shaded(1.1f), kClay.Shaded(0.75f));
    sketch.Shade(S::Disc({0, 3}, 17), kBrown.Shaded(1.25f), kBrown.Shaded(0.8f));
    sketch.Shade(S::Box({0, -7}, {34, 12}, 6), kBrown.Shaded(1.1f), kBrown.Shaded(0.8f));
    // Each pass draws one side: a paw at 13, and an eye at half that distance.
    for (const float x : {-13.0f, 13.0f}) {
        sketch.Shade(S::Disc({x, -11}, 5.5f), kPink.Shaded(1.1f), kPink.Shaded(0.85f));
        sketch.Fill(S::Disc({x * 0.5f, 8}, 2.8f), kInk);
        // The shift of -1 is not mirrored, so both eyes catch the light from the left: the glints
        // are at -7.5 and 5.5.
        sketch.Fill(S::Disc({x * 0.5f - 1, 9}, 1), kWhite);
    }
    sketch.Shade(S::Disc({0, 1}, 5.5f), kPink.Shaded(1.15f), kPink.Shaded(0.8f));
}

/// The cowboy skin's face, under its hat as the model wears it.
void DrawCowboy(Sketch& sketch) {
    const Color skin = kSkinTones[0];
    // The face is centred 9 below the middle to leave room for the hat. The crown covers the top
    // of the head, the band covers the crown's lower edge, and the brim goes over everything.
    sketch.Shade(S::Disc({0, -9}, 17), skin, skin.Shaded(0.85f));
    for (const float x : {-6.0f, 6.0f}) sketch.Fill(S::Disc({x, -7}, 2.3f), kInk);
    sketch.Fill(S::Stroke({{-6.5f, -15.5f}, {0, -18.5f}, {6.5f, -15.5f}}, 1.6f), kInk);
    sketch.Shade(S::Polygon({{-13, 4}, {-11, 20}, {-4, 23}, {0, 19}, {4, 23}, {11, 20}, {13, 4}}, 3), kRed,
                 kRed.Shaded(0.8f));
    sketch.Fill(S::Box({0, 6}, {27, 4.5f}, 1), kInk);
    sketch.Shade(S::Stroke({{-24, 9}, {-17, 3}, {0, 1.5f}, {17, 3}, {24, 9}}, 3.5f), kRed.Shaded(1.1f),
                 kRed.Shaded(0.75f));
}

/// A plain sign made of thick strokes, for buttons.
Drawing Sign(std::vector<std::vector<Vector2>> strokes, Color color = kWhite) {
    // Captures by value, because the returned function is stored in the table and outlives the
    // arguments. Each inner list is one continuous line, so a cross needs two and a tick only one.
    // In the table the points stay within 19 units of the middle along each axis; with at most 7.5
    // for the stroke that makes 26.5, inside the limit of 28.
    return [=](Sketch& sketch) {
        for (const auto& points : strokes) sketch.Shade(S::Stroke(points, 7.5f), color, color.Shaded(0.88f));
    };
}

// Points up at 0 degrees, so 180 gives the arrow down. The outline is the same left and right of
// the middle.
Drawing Arrow(float degrees, Color color) {
    return [=](Sketch& sketch) {
        const S::Shape arrow = S::Polygon({{0, 23}, {21, 0}, {8, 0}, {8, -22}, {-8, -22}, {-8, 0}, {-21, 0}}, 3.5f);
        sketch.Shade(S::Turned(arrow, degrees), color.Shaded(1.2f), color.Shaded(0.9f));
    };
}

Drawing Emoji(char32_t emoji) {
    return [emoji](Sketch& sketch) { sketch.Emoji(emoji, kEmojiMargin); };
}

// The table is built once, on first use, and stays constant afterwards. Its keys are views of
// string literals, which live as long as the program; a key made from a temporary string would
// dangle.
const std::map<std::string_view, Drawing>& Drawings() {
    static const auto drawings = [] {
        std::map<std::string_view, Drawing> all{
            {"money", DrawMoney},
            {"gold", DrawGold},
            {"coin", DrawCoin},
            {"capsule", DrawCapsule},
            {"ad", DrawAd},
            {"gear", DrawGear},
            {"shop", DrawShop},
            {"no_ads", DrawNoAds},
            {"dirty_plate", DrawDirtyPlate},
            {"exclamation", DrawExclamation},
            {"red_cross", DrawRedCross},
            {"pills", DrawPills},
            {"bandage", DrawBandage},
            {"water", DrawWater},
            {"dumbbell", DrawDumbbell},
            {"potion", DrawPotion},
            {"ore", DrawOre},
            {"mine_cart", DrawMineCart},
            {"mole", DrawMole},
            {"cowboy", DrawCowboy},
            {"close", Sign({{{-16, -16}, {16, 16}}, {{-16, 16}, {16, -16}}})},
            {"plus", Sign({{{-19, 0}, {19, 0}}, {{0, -19}, {0, 19}}})},
            {"minus", Sign({{{-19, 0}, {19, 0}}})},
            {"check", Sign({{{-19, 0}, {-6, -14}, {19, 15}}}, kGreen.Shaded(1.15f))},
            {"left", Sign({{{8, 18}, {-10, 0}, {8, -18}}})},
            {"right", Sign({{{-8, 18}, {10, 0}, {-8, -18}}})},
            {"play",
             [](Sketch& sketch) {
                 // Reaches further right than left, 20 against 13, because a triangle's weight
                 // lies near its base: the centroid is at x = -2.
                 sketch.Fill(S::Polygon({{-13, 19}, {20, 0}, {-13, -19}}, 5), kWhite);
             }},
            {"skip",
             [](Sketch& sketch) {
                 // The first triangle's tip, at -22 + 19 = -3, touches the base of the second,
                 // whose tip at 16 stops 2 short of the bar.
                 for (const float x : {-22.0f, -3.0f})
                     sketch.Fill(S::Polygon({{x, 17}, {x + 19, 0}, {x, -17}}, 3.5f), kWhite);
                 sketch.Fill(S::Box({21, 0}, {6, 34}, 2), kWhite);
             }},
            {"upgrade", Arrow(0, kGreen)},
            {"arrow_up", Arrow(0, kYellow)},
            {"arrow_down", Arrow(180, kYellow)},
        };
        // clang-format off
        constexpr std::pair<std::string_view, char32_t> kEmoji[] = {
            {"diamond", U'💎'}, {"key", U'🔑'}, {"dynamite", U'🧨'}, {"bomb", U'💣'}, {"pickaxe", U'⛏'},
            {"hammer", U'🔨'}, {"wrench", U'🔧'}, {"rock", U'🪨'}, {"ladder", U'🪜'}, {"money_bag", U'💰'},
            {"lock", U'🔒'}, {"unlock", U'🔓'}, {"star", U'⭐'}, {"trophy", U'🏆'}, {"medal", U'🏅'}, {"crown", U'👑'},
            {"gift", U'🎁'}, {"ticket", U'🎟'}, {"map", U'🗺'}, {"pin", U'📍'}, {"flag", U'🚩'},
            {"quest", U'📋'}, {"calendar", U'📅'}, {"clock", U'⏰'}, {"hourglass", U'⏳'}, {"sun", U'☀'}, {"moon", U'🌙'},
            {"energy", U'⚡'}, {"heart", U'❤'}, {"fire", U'🔥'}, {"strength", U'💪'}, {"speed", U'👟'}, {"backpack", U'🎒'},
            {"glove", U'🥊'}, {"slap", U'🖐'}, {"hand", U'👆'}, {"dice", U'🎲'}, {"broom", U'🧹'}, {"shirt", U'👕'},
            {"food", U'🍔'}, {"bed", U'🛏'}, {"door", U'🚪'}, {"guard", U'👮'}, {"worker", U'👷'}, {"rat", U'🐀'},
            {"sleep", U'💤'}, {"sparkles", U'✨'}, {"warning", U'⚠'}, {"sound", U'🔊'}, {"music", U'🎵'},
            {"vibration", U'📳'}, {"mail", U'✉'}, {"offline", U'📡'}};
        // clang-format on
        for (const auto& [name, emoji] : kEmoji) all[name] = Emoji(emoji);
        // The emoji were added by assignment after the drawings, so a name present in both lists
        // would end up as the emoji.
        return all;
    }();
    return drawings;
}

// Table names take precedence over emoji. The result is an empty function when nothing matches,
// which callers must test before calling it.
Drawing DrawingOf(std::string_view name) {
    if (const auto named = Drawings().find(name); named != Drawings().end()) return named->second;
    // A heart typed with its variation selector decodes to two code points and is accepted once
    // the selector is erased. Emoji that still have several, such as country flags, are refused.
    // The size is checked before the first letter is read, so an empty list is never indexed.
    std::u32string letters = engine::DecodeUtf8(name);
    std::erase(letters, U'\uFE0F');  // Only asks for the colour form.
    return letters.size() == 1 && engine::font::HasEmoji(letters[0]) ? Emoji(letters[0]) : nullptr;
}

}  // namespace

// For names that must exist: where Find returns null, this throws and quotes the name.
engine::SpritePtr Get(std::string_view name) {
    if (engine::SpritePtr icon = Find(name)) return icon;
    throw std::invalid_argument("There is no icon '" + std::string(name) + "'; use a name from icons.cpp or an emoji");
}

engine::SpritePtr Find(std::string_view name) {
    // The keys are owned strings, as the caller's view may not last. The transparent comparison
    // lets a view be looked up without building a string first.
    static std::map<std::string, engine::SpritePtr, std::less<>> made;
    if (const auto known = made.find(name); known != made.end()) return known->second;

    const Drawing draw = DrawingOf(name);
    // Misses are not remembered, so an unknown name goes through the whole lookup each time.
    if (!draw) return nullptr;
    // The right side of an assignment is evaluated first, so if making the sprite throws, no null
    // entry is left behind in the map. The drawing is captured by copy and stays valid after this
    // function returns. Sprites are kept by the spelling of the name, so "heart" and the heart
    // emoji itself get one each.
    return made[std::string(name)] = Sketch::MakeSprite(std::string(name), Vector2(kSide), [draw](Sketch& sketch) {
               draw(sketch);
               sketch.Outline(kInk, 2.5f, 1.5f);
           });
}

// Lists the table's names in alphabetical order, the order of the map. Emoji that Find accepts
// directly are not included unless they have a name. The views point to literals and stay valid.
std::vector<std::string_view> Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, drawing] : Drawings()) names.push_back(name);
    return names;
}

}  // namespace content::icons
