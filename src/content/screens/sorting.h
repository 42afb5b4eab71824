#pragma once

/// The sorting orders of the overlay canvases, from the back to the front.
namespace content::sorting {

inline constexpr int kJoystick = -100;
/// A level's own buttons and bars.
inline constexpr int kLevel = 0;
inline constexpr int kMain = 100;
inline constexpr int kPopups = 200;
inline constexpr int kTutorial = 300;
inline constexpr int kSplash = 900;
inline constexpr int kFader = 1000;

}  // namespace content::sorting
