#pragma once

namespace platform {
class PlaceholderAd;
}

namespace content {

/// The look of the stand-ins for ads, in every format. They are marked as ads; the banner is a house ad.
void BuildPlaceholderAd(platform::PlaceholderAd& ad);

/// What the banner's house ad says first.
inline constexpr char kHouseAdTitle[] = "Tarnwick Tunnel Supply";

}  // namespace content
