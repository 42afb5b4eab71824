#pragma once

#include "engine/world/component.h"

namespace game {

class BaseAnimationEffect;

/// Shows an interstitial every so many match starts in the ring. The count starts again with every visit.
class SlapLevelInterstitialHandler : public engine::Component {
public:
    // Authored.
    /// Brings up the offer to be rid of ads.
    engine::Ref<BaseAnimationEffect> noAdsButtonActivity;

    /// One more match start; at the remote count an interstitial shows and the count starts again.
    void IncreaseDestroyedCount();
    int DestroyedCount() const { return _destroyedCount; }

private:
    void OnEnable() override;
    void OnDisable() override;

    int _destroyedCount = 0;
};

}  // namespace game
