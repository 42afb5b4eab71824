#pragma once

#include <functional>

#include "foundation/core/singleton.h"

namespace game {

/// Shows the game's ads.
class AdsManager : public KelvoStudio::Singleton<AdsManager> {
public:
    /// The completion, which may be empty, hears whether the reward was earned.
    void ShowRewardedAd(std::function<void(bool success)> onComplete);
};

}  // namespace game
