#pragma once

namespace platform {
class PlaceholderAd;
}

namespace content {

/// The look of the stand-ins for ads, in every format. They say plainly what they are.
void BuildPlaceholderAd(platform::PlaceholderAd& ad);

}  // namespace content
