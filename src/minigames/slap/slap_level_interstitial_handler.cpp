/*
 * Counts the ring's OnReady events while enabled and, at the remote count, asks for an
 * interstitial, plays the no-ads effect and counts from zero again.
 */
#include "minigames/slap/slap_level_interstitial_handler.h"

#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/effects/effects_container.h"
#include "shop/ads/ads_manager.h"

namespace game {

void SlapLevelInterstitialHandler::IncreaseDestroyedCount() {
    ++_destroyedCount;
    // With a remote count of 3, two starts return here and the third goes on; 1 or less lets every
    // start through.
    if (_destroyedCount < SlapManager::RemoteData().interstitialShowAfterMatchCount) return;
    if (AdsManager::HasInstance()) AdsManager::Instance()->ShowInterstitialAd("slap");
    if (noAdsButtonActivity) noAdsButtonActivity->PlayEffect();
    _destroyedCount = 0;
}

void SlapLevelInterstitialHandler::OnEnable() {
    SlapFightUIHandler::OnReady.Add(this, &SlapLevelInterstitialHandler::IncreaseDestroyedCount);
}

void SlapLevelInterstitialHandler::OnDisable() {
    SlapFightUIHandler::OnReady.Remove(this, &SlapLevelInterstitialHandler::IncreaseDestroyedCount);
}

}  // namespace game
