/*
 * Stands in for an ad service whose rewarded ad is ready at any time. Showing one stores the
 * completion callback in `finish`, and the ad lasts until the test calls it. Interstitials are
 * never ready, and the other load, show, hide and timer calls do nothing.
 */
#pragma once

#include <optional>
#include <string>

#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/base_adapter.h"

namespace support {

/// Always has a rewarded ad, which ends when the test says so.
class HeldAds : public OrbiskSDK::BaseAdapter<HeldAds>, public OrbiskSDK::IAdMediationAdapter {
public:
    using Category = std::optional<OrbiskSDK::AdCategory>;
    using Source = std::optional<OrbiskSDK::AdSource>;

    // Holds the latest callback alone: a second ShowRewardedAd overwrites the first. Nothing here
    // calls or clears it.
    Completion finish;

    bool IsRewardedAdReady() const override { return true; }
    void ShowRewardedAd(Completion onComplete, Category, Source, const std::string&) override { finish = onComplete; }

    int Order() const override { return 0; }
    // Neither callback is called, so code that waits for this adapter to report itself initialized
    // hears nothing.
    void Initialize(InitializedCallback, ProgressCallback) override {}
    void StartWith(const OrbiskSDK::AdConfig&) override {}
    // Both ready events are the same object, and this class never raises it; readiness has to be
    // asked for.
    engine::Event<>& OnInterstitialAdReady() override { return _onReady; }
    engine::Event<>& OnRewardedAdReady() override { return _onReady; }
    void SetIsPauseInterstitial(bool) override {}
    void ShowInterstitialAd(Completion, Category, Source, const std::string&) override {}
    bool IsInterstitialAdReady() const override { return false; }
    bool IsPauseInterstitial() const override { return false; }
    bool IsAnyAdShowing() const override { return false; }
    bool IsInterstitialShowing() const override { return false; }
    // Stays false even while a rewarded ad is held.
    bool IsRewardedShowing() const override { return false; }
    void LoadInterstitial() override {}
    void LoadRewardedAd() override {}
    void LoadBannerAd() override {}
    void ShowBannerAd() override {}
    void HideBannerAd() override {}
    void DestroyBannerAd() override {}
    void LoadMRecAd() override {}
    void ShowMRecAd() override {}
    void HideMRecAd() override {}
    void DestroyMRecAd() override {}
    void PauseInterstitialTimer() override {}
    void ResumeInterstitialTimer() override {}
    void ShowMediationDebugger() override {}

private:
    engine::Event<> _onReady;
};

}  // namespace support
