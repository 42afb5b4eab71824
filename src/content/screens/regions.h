#pragma once

#include "content/art/ui_kit.h"

/// The plan of the screen. Whatever stays on it during play goes into one of these regions, which do not overlap from
/// 9:21 to 3:4, with or without the banner ad.
///
///     [ money    gold    diamonds ][gear]
///     [ level ][   day panel   ][ keys  ]
///     [ L ][ quest card or bars   ][ R ]
///     [ e ][   mining progress    ][ i ]
///     [ f ][      countdown       ][ g ]
///     [ t ]                        [ h ]
///     [ r ]                        [ t ]     r: the right column's overflow
///     [   ][        hint          ][   ]
///          [       reminder       ]
///     [ exit ]   [  dig  ]    [ action ]     or the fight controls
///     [            banner ad           ]
///
///     const auto card = regions::Add(canvas, "QuestCard", regions::kQuestCard);
namespace content::regions {

namespace align = engine::align;

/// A rectangle hung from a corner or side of the screen, as by Widget::At.
struct Region {
    engine::Vector2 anchor, offset, size;
};

// The main canvas's own.
inline constexpr Region kCurrencies{align::kTopLeft, {20, -16}, {444, 40}};
inline constexpr Region kSettings{align::kTopRight, {-12, -10}, {52, 52}};
inline constexpr Region kLevel{align::kTopLeft, {10, -70}, {148, 48}};
/// Keys in the prisons, capsules in the training.
inline constexpr Region kLevelCurrency{align::kTopRight, {-12, -70}, {132, 48}};
/// The buttons that last the whole run, top down: upgrades, slap fights, training, bank, shop, skins and the like. See
/// Hud::features. It reaches down to the action button as the banner lifts it, beside the bottom right reward corner,
/// which only the mine by night uses, when the column is short.
inline constexpr Region kRightFeatures{align::kTopRight, {-6, -128}, {80, 556}};
/// Where the right-hand column goes on when it is full: at the other edge, under the level's own column and above
/// the bottom left reward corner as the banner lifts it, never over the middle of the screen.
inline constexpr Region kRightFeaturesSpill{align::kTopLeft, {6, -400}, {80, 186}};

// A level's, from the top.
inline constexpr Region kDayPanel{align::kTop, {4, -66}, {208, 56}};
/// Four buttons of the level: gems, map, gang and tools.
inline constexpr Region kLeftFeatures{align::kTopLeft, {6, -128}, {80, 268}};
inline constexpr Region kQuestCard{align::kTop, {0, -128}, {352, 84}};
/// Stamina and power, in place of the quest card. Lower down they would hide the block under the player's feet.
inline constexpr Region kMiningBars{align::kTop, {0, -138}, {300, 68}};
inline constexpr Region kMiningProgress{align::kTop, {0, -216}, {352, 84}};
/// The seconds left in the mine; by day, what the cell's quest asks instead, as down there it would hide the player.
inline constexpr Region kCountdown{align::kTop, {0, -304}, {300, 68}};

// A level's, from the bottom. These rise with the banner ad.
inline constexpr Region kHint{align::kBottom, {0, 262}, {352, 88}};
/// Between the floor under a digger's feet and the dig button: what to do before the countdown ends.
inline constexpr Region kHurry{align::kBottom, {0, 196}, {420, 80}};
inline constexpr Region kDigButton{align::kBottom, {0, 20}, {160, 160}};
inline constexpr Region kExitButton{align::kBottomLeft, {16, 20}, {150, 160}};
/// The tools while digging, or the one thing that can be done where the player stands.
inline constexpr Region kActionButton{align::kBottomRight, {-16, 20}, {150, 160}};
/// In place of the dig, exit and action buttons.
inline constexpr Region kFightControls{align::kBottom, {0, 12}, {516, 172}};

inline constexpr Region kBanner{align::kBottom, {0, 0}, {540, 84}};

// The corners where timed rewards offer themselves; each is a column of buttons that closes up. The top right one is
// the end of the right-hand feature column. The top left one serves the work rooms and the slap ring: a prison's own
// column of four fills that corner, so a prison's rewards take the others.
inline constexpr Region kRewardsTopLeft{align::kTopLeft, {8, -128}, {84, 150}};
/// Where the top left one stands in the slap ring, whose fighters' cards take the top corners: under the ring's
/// tournament button.
inline constexpr Region kRewardsInTheRing{align::kTopRight, {-8, -326}, {84, 160}};
/// Above the exit button, and level with the hint's left edge.
inline constexpr Region kRewardsBottomLeft{align::kBottomLeft, {10, 188}, {84, 92}};
/// Above the action button.
inline constexpr Region kRewardsBottomRight{align::kBottomRight, {-10, 188}, {84, 92}};

/// An empty rectangle over the region. The parent must fill the screen.
kit::Widget<engine::UiRect> Add(kit::Node parent, std::string name, const Region& region);
/// The same as a column that closes up when one of its buttons goes.
kit::Widget<engine::ColumnLayout> AddFeatureColumn(kit::Node parent, std::string name, const Region& region);
/// A column hung from the top of a side of the screen that, when full, goes on in `spill` at the other side. Its
/// rectangle reaches across the screen, as far in from each edge as `first` is from its own.
kit::Widget<engine::ColumnLayout> AddEdgeColumn(kit::Node parent, std::string name, const Region& first,
                                                const Region& spill);

}  // namespace content::regions
