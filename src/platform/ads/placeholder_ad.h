#pragma once

#include <functional>

#include "engine/world/component.h"
#include "platform/ads/ad_mediation.h"

namespace platform {

/// What the local mediation layer shows where a network's ad would be. It outlasts scene loads.
class PlaceholderAd : public engine::Component {
public:
    /// Gives a new ad its look, on the ad's own object. The game's content sets this.
    inline static std::function<void(PlaceholderAd&)> buildView;

    engine::Event<> onClicked;
    /// With whether it ran to its end.
    engine::Event<bool> onClosed;
    /// With the seconds left and their share of the whole.
    engine::Event<float, float> onProgress;
    engine::Event<engine::Color> onBackgroundChanged;

    PlaceholderAd(AdFormat format, bool isTall) : _format(format), _isTall(isTall) {}

    /// Its object is inactive, and named like "RewardedAd".
    static PlaceholderAd& Create(AdFormat format, bool isTall);

    AdFormat Format() const { return _format; }
    /// Whether a banner has the height for tablets.
    bool IsTall() const { return _isTall; }

    /// Shows it, and closes it after this many real seconds.
    void Play(float duration);
    void Click() { onClicked.Raise(); }
    void Skip() { Close(false); }

private:
    engine::Routine Run(float duration);
    void Close(bool isWatched);

    AdFormat _format;
    bool _isTall;
};

}  // namespace platform
