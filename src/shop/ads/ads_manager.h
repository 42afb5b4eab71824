#pragma once

#include <functional>

#include "foundation/core/singleton.h"

namespace game {

/// Shows the game's ads.
class AdsManager : public KelvoStudio::Singleton<AdsManager> {
public:
    inline static engine::Event<> OnBannerStateChanged;

    static bool IsBannerActive() { return _isBannerActive; }

    /// The completion, which may be empty, hears whether the reward was earned.
    void ShowRewardedAd(std::function<void(bool success)> onComplete);

private:
    inline static bool _isBannerActive = false;
};

}  // namespace game
