/*
 * Holds the shared colours as compile-time constants written in 0xRRGGBB order, grouped by where
 * they are used. Code that includes it names a colour instead of repeating its digits, so changing
 * a value here changes it wherever that name is used. The constants are inline, so all sources
 * share one object for each. Two arrays at the end hold sets to choose from.
 */
#pragma once

#include <array>

#include "engine/math/color.h"

/// Every colour in the game.
namespace content::palette {

using engine::Color;

// Plain colours.
using engine::kWhite;
inline constexpr Color kCream = Color::Hex(0xFFF3DA);
inline constexpr Color kLightGrey = Color::Hex(0xD5DAE3);
inline constexpr Color kGrey = Color::Hex(0x98A1B2);
inline constexpr Color kDarkGrey = Color::Hex(0x555D70);
// A very dark blue, not pure black.
inline constexpr Color kInk = Color::Hex(0x24243A);
inline constexpr Color kRed = Color::Hex(0xEE4B4B);
inline constexpr Color kOrange = Color::Hex(0xFF8A26);
inline constexpr Color kYellow = Color::Hex(0xFFD93D);
inline constexpr Color kGreen = Color::Hex(0x5CCB4F);
inline constexpr Color kTeal = Color::Hex(0x22C4B5);
inline constexpr Color kBlue = Color::Hex(0x3D9BF5);
inline constexpr Color kNavy = Color::Hex(0x2F4586);
inline constexpr Color kPurple = Color::Hex(0x9B62E8);
inline constexpr Color kPink = Color::Hex(0xFF86B3);
inline constexpr Color kBrown = Color::Hex(0x8A5A36);

// The prison.
inline constexpr Color kConcrete = Color::Hex(0xC3C6CE);
// The darker partner of the one above, as with wood and soil below. Change the two together to
// keep their contrast.
inline constexpr Color kConcreteDark = Color::Hex(0x8F95A3);
inline constexpr Color kWall = Color::Hex(0xE9DFC8);
inline constexpr Color kWallTrim = Color::Hex(0x6FA3B5);
inline constexpr Color kTile = Color::Hex(0xCFE8EA);
inline constexpr Color kBrick = Color::Hex(0xC4664B);
inline constexpr Color kAsphalt = Color::Hex(0x636A7B);
inline constexpr Color kSteel = Color::Hex(0xAEBBCB);
inline constexpr Color kIron = Color::Hex(0x4C566B);
inline constexpr Color kRust = Color::Hex(0xB0602F);
inline constexpr Color kWood = Color::Hex(0xC98F52);
inline constexpr Color kWoodDark = Color::Hex(0x7D5130);
inline constexpr Color kPorcelain = Color::Hex(0xF3F7FA);
inline constexpr Color kMattress = Color::Hex(0x8FB4D9);
inline constexpr Color kGlass = Color::Hex(0xA9E2F5);
inline constexpr Color kLamp = Color::Hex(0xFFEFA8);

// Outdoors and underground.
inline constexpr Color kGrass = Color::Hex(0x7CC957);
inline constexpr Color kLeaf = Color::Hex(0x3FA254);
inline constexpr Color kSand = Color::Hex(0xEBCD8E);
inline constexpr Color kWater = Color::Hex(0x4FC0EE);
inline constexpr Color kSoil = Color::Hex(0xA96F42);
inline constexpr Color kSoilDark = Color::Hex(0x6B4229);
inline constexpr Color kClay = Color::Hex(0xCF8450);
inline constexpr Color kStone = Color::Hex(0x8D919E);
inline constexpr Color kBedrock = Color::Hex(0x484659);
inline constexpr Color kRoot = Color::Hex(0xD9B684);
inline constexpr Color kDaySky = Color::Hex(0x8FD6FF);
inline constexpr Color kNightSky = Color::Hex(0x1B2454);

// Treasure.
inline constexpr Color kGold = Color::Hex(0xFFC52E);
// Close to kGreen but a value of its own, so either can change alone.
inline constexpr Color kMoney = Color::Hex(0x62C85A);
inline constexpr Color kGem = Color::Hex(0x58E0F5);

// People.
inline constexpr Color kInmateOrange = Color::Hex(0xFF8324);
// Lighter than kNavy, and independent of it, just as kInmateOrange is of kOrange.
inline constexpr Color kGuardNavy = Color::Hex(0x34509C);
/// What skin is blended towards on somebody who is ill.
inline constexpr Color kSickly = Color::Hex(0xB5D98A);
// Runs from light to dark. The length is deduced from the list, so adding a tone needs no other
// change here, but inserting one shifts the index of those after it.
inline constexpr std::array kSkinTones{Color::Hex(0xFFD2AE), Color::Hex(0xF5BC8E), Color::Hex(0xDB9C6A),
                                       Color::Hex(0xB57748), Color::Hex(0x8C5A3A)};
// Six entries against five skin tones, so an index valid here may be out of range there. Take the
// size from the array in use.
inline constexpr std::array kHairColors{Color::Hex(0x30283A), Color::Hex(0x5E3A24), Color::Hex(0x9A5B2B),
                                        Color::Hex(0xD9572B), Color::Hex(0xF2C85B), Color::Hex(0xD8DAE0)};

}  // namespace content::palette
