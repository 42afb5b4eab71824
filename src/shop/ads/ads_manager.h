#pragma once

#include <functional>
#include <string>

#include "foundation/core/singleton.h"
#include "shop/ads/ads_data.h"

namespace game {

class GameStateInvoker;
class GameStateListener;
class IAPProductItem;
class IdInvokeListener;
class RemoteGameStateListener;
class TimerElement;

/// The one place through which the game shows ads: rewarded ones on request, interstitials by its own countdown, and
/// the banner. The game stands still while a full-screen ad is up. A player who owns the no-ads product gets no
/// interstitial, whoever asks for it, and no banner; rewarded ads, which the player asks for, stay.
class AdsManager : public KelvoStudio::Singleton<AdsManager> {
public:
    /// May be empty.
    using Completion = std::function<void(bool success)>;

    inline static engine::Event<> OnBannerStateChanged;
    /// After every interstitial request, shown or not.
    inline static engine::Event<> OnInterstitialWatched;

    // Authored.
    /// False makes every request succeed at once.
    bool adWatchEnabled = true;
    /// The countdown runs while both listeners hold.
    engine::Ref<RemoteGameStateListener> interstitialActivityListener;
    engine::Ref<GameStateListener> interstitialActivityListenerBase;
    engine::Ref<TimerElement> interstitialTimer;
    // These publish the numbers of ads watched.
    engine::Ref<GameStateInvoker> interstitialInvoker;
    engine::Ref<GameStateInvoker> rewardInvoker;
    /// Hears the moments at which a due interstitial may show.
    engine::Ref<IdInvokeListener> interstitialActionListener;
    /// Owning it, or a pack that contains it, takes interstitials and the banner away.
    engine::Ref<IAPProductItem> noAdsProduct;

    static const InterstitialData& Data();
    static bool IsBannerActive() { return _isBannerActive; }
    /// What asked for the last interstitial: "timer", "slap" or a trigger id.
    const std::string& InterstitialCallId() const { return _interstitialCallId; }

    /// The completion hears whether the reward was earned.
    void ShowRewardedAd(Completion onComplete);
    /// The completion hears whether the ad was shown.
    void ShowInterstitialAd(const std::string& id, Completion onComplete = {});
    void StartCountdown();
    void SetBanner(bool state);

    void SetAdWatchDisabled() { adWatchEnabled = false; }
    bool IsAdWatchDisabled() const;
    bool IsNoAdsOwned() const;

private:
    void OnStart() override { Init(Data()); }
    void OnDestroy() override;
    void Init(const InterstitialData& data);

    void LoadInterState();
    void StopWatchingCountdown();
    void OnInterstitialStateUpdated() { LoadInterState(); }
    void OnTimerFinished();
    void OnAction(const std::string& id);
    void ShowDueInterstitial(const std::string& id);
    void OnInterstitialComplete(bool result, const Completion& onComplete);

    void OnProductsGranted();
    void OnAdActionComplete(bool result, const Completion& onComplete);
    void OnRewardedAdReady();

    /// Hands `show` a callback for the adapter. Whatever happens, `then` runs in a later frame on the main thread.
    void AskAdapter(const std::function<void(Completion)>& show, Completion then);
    void PauseForAd();
    void ResumeAfterAd();

    void LoadBanner();
    void OnAdMediationInit();
    void OnSceneStart();
    void StopWatchingAdapterStart();

    inline static bool _isBannerActive = false;

    bool _interShowing = false;
    /// The countdown is over, and the interstitial waits for a trigger.
    bool _interShowReady = false;
    std::string _interstitialCallId;
    /// A request that is refused because an ad is up must not resume the game behind that ad.
    int _openRequests = 0;
};

}  // namespace game
