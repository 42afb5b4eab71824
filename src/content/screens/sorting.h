#pragma once

/// The sorting orders of the overlay canvases, from the back to the front.
namespace content::sorting {

inline constexpr int kJoystick = -100;
/// A level's own buttons and bars.
inline constexpr int kLevel = 0;
inline constexpr int kMain = 100;
/// The busted panel and the caught animation cover the main interface.
inline constexpr int kMining = 150;
/// An offer that a level puts up in place of its controls; the popups that the player opens come over it.
inline constexpr int kOffers = 180;
inline constexpr int kPopups = 200;
/// The shop and the currency panels come over the popup whose price sent the player there.
inline constexpr int kShop = 220;
/// Flying currency passes over the popup that paid it.
inline constexpr int kFloater = 250;
inline constexpr int kTutorial = 300;
inline constexpr int kDeveloper = 400;
inline constexpr int kBannerAd = 800;
inline constexpr int kSplash = 900;
inline constexpr int kFader = 1000;
inline constexpr int kFullScreenAd = 1500;

}  // namespace content::sorting
