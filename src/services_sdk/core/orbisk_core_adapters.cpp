/*
 * Starts the installed adapters one after another, then hands the remote configuration to the ad
 * and game server adapters and to the modules. InitAdapters drives this over several frames, while
 * the adapters' callbacks count successes and failures in a shared tally. The configuration is
 * read only after the waiting is over, because it comes from the analytics adapter. A failed
 * adapter is logged and does not stop the rest of the start.
 */
#include <algorithm>

#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/game_server/game_server_adapter.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/modules/analytics.h"
#include "services_sdk/modules/app_rating.h"
#include "services_sdk/modules/offline_play.h"

namespace OrbiskSDK {
namespace {

using Adapters = std::vector<engine::Ref<IAdapter>>;

Adapters AdaptersInStartOrder() {
    Adapters adapters;
    for (const auto& [type, adapter] : AdapterLoader::Adapters()) {
        if (adapter) adapters.push_back(adapter);
    }
    // The sort is stable, so adapters with equal order keep the loader's sequence: A, B and C with
    // orders 2, 1 and 1 start as B, C, A.
    std::ranges::stable_sort(adapters, {}, [](const engine::Ref<IAdapter>& adapter) { return adapter->Order(); });
    return adapters;
}

/// The fetched configuration, or else the built-in defaults.
std::shared_ptr<const RemoteConfigData> RemoteConfigs() {
    const engine::Ref<IAnalyticsAdapter> analytics = Orbisk::AnalyticsAdapter();
    const auto configs = analytics ? analytics->GetRemoteConfigs<RemoteConfigData>() : nullptr;
    // The result is never null, whether the analytics adapter is absent or has no configuration to
    // give. ConfigureAdapters and InitModules dereference it without a check.
    return configs ? configs : std::make_shared<RemoteConfigData>();
}

// Only the two flag fields are converted, by parsing them into enums; the rest are carried over.
// Designated initializers must follow the order in which AdConfig declares its fields, so a new
// one has to go in at its declared place.
AdConfig AdConfigOf(const RemoteConfigData& configs) {
    return {.IsAdsOff = configs.IsAdsOff,
            .IsBannerAdsEnabled = configs.IsBannerEnabled,
            .IsInterstitialAdsEnabled = configs.IsInterstitialEnabled,
            .IsRewardedAdsEnabled = configs.IsRewardedEnabled,
            .IsMRecAdsEnabled = configs.IsMRecEnabled,
            .IsLoadAdsOnStart = configs.IsLoadAdsOnStart,
            .IsInterstitialTimeBased = configs.IsInterstitialTimeBased,
            .InterstitialFrequency = configs.InterstitialFrequency,
            .IsAdMediationOnMainThread = configs.IsAdMediationOnMainThread,
            .IsAdCallbackLogsEnabled = configs.IsAdCallbackLogsEnabled,
            .IsAdLogicEnabled = configs.IsAdLogicEnabled,
            .AdCallbackLogFlags = EnumExtensions::Parse<AdStatus>(configs.AdCallbackLogFlags),
            .AdLogicFlags = EnumExtensions::Parse<AdLogic>(configs.AdLogicFlags),
            .AdLogicMinInterstitialForRewarded = configs.AdLogicMinInterstitialForRewarded};
}

/// These two hold back until they are told that consent has been passed on.
void ReleaseAdapter(IAdapter& adapter) {
    // Called only after a successful start. An adapter that matches neither interface needs no
    // release.
    if (auto* social = dynamic_cast<ISocialAdapter*>(&adapter)) {
        social->AllowDataTracking();
    } else if (auto* attribution = dynamic_cast<IAttributionAdapter*>(&adapter)) {
        attribution->EndFirstSessionDelay();
    }
}

}  // namespace

/// Shared with the adapters' callbacks, which may come long after the start is over.
struct OrbiskCore::AdapterTally {
    int total = 0;
    int initialized = 0;
    int failed = 0;

    // Failures count as finished too, so the share still reaches 1 when an adapter fails: with 4
    // adapters, 2 started and 1 failed, it is 0.75. `total` is set before the first adapter
    // starts, which keeps the divisor above zero.
    float Progress() const { return static_cast<float>(initialized + failed) / static_cast<float>(total); }
};

engine::Routine OrbiskCore::InitAdapters() {
    const Adapters adapters = AdaptersInStartOrder();
    if (adapters.empty()) {
        OrbiskLogger::Log("There are no orbisk adapters installed.");
        // Null tells InitModules to look up the configuration itself. ConfigureAdapters is skipped
        // on this path, and with it the attribution tokens.
        StartRoutine(InitModules(nullptr));
        co_return;
    }

    const auto tally = std::make_shared<AdapterTally>();
    tally->total = static_cast<int>(adapters.size());
    // Adapters that do not ask to be waited for do not raise the number of successes needed. With
    // 3 adapters of which 2 are waited for, two successes or a single failure end the last wait
    // below.
    int waitedFor = 0;
    for (const engine::Ref<IAdapter>& adapter : adapters) {
        // Tested again at each turn, since frames pass between taking the list and reaching this
        // adapter.
        if (!adapter) continue;
        StartAdapter(*adapter, tally);
        if (adapter->WaitForInitialize()) {
            ++waitedFor;
            while (adapter && !adapter->IsFinishedInitialization()) co_await engine::NextFrame();
        }
        // Gives the frame back between adapters, so their starting work is spread out even when
        // none is waited for.
        co_await engine::EndOfFrame();
    }
    while (tally->initialized < waitedFor && tally->failed == 0) co_await engine::NextFrame();

    if (tally->failed == 0) {
        OrbiskLogger::LogAlways("All adapters initialized successfully.");
    } else {
        OrbiskLogger::LogAlways("One or more adapters failed to initialize.", OrbiskLogType::Warning);
    }
    ConfigureAdapters();
}

void OrbiskCore::StartAdapter(IAdapter& adapter, const std::shared_ptr<AdapterTally>& tally) {
    // An adapter calls these only while it lives.
    const auto onInitialized = [&adapter, tally](bool success, const std::string& message) {
        // The count comes first, so progress reported while the adapter is being released already
        // includes it.
        ++(success ? tally->initialized : tally->failed);
        if (success) return ReleaseAdapter(adapter);
        const std::string name = engine::TypeName(typeid(adapter));
        OrbiskLogger::LogAlways(fmt::format("Failed to initialize adapter: {} reason: {}", name, message),
                                OrbiskLogType::Error);
    };
    // Reports the adapter's own progress beside the overall share. If 1 of 4 adapters has finished
    // and this one is halfway, the values are 0.5 and 0.25.
    adapter.Initialize(onInitialized,
                       [tally](Tag tag, float progress) { ReportProgress(tag, progress, tally->Progress()); });
}

void OrbiskCore::ConfigureAdapters() {
    const std::shared_ptr<const RemoteConfigData> configs = RemoteConfigs();
    StartRoutine(InitModules(configs));
    TokenCollection::SetAttributionTokens(configs->AttributionEventTokens);
    if (const auto ads = Orbisk::AdMediationAdapter()) ads->StartWith(AdConfigOf(*configs));
    if (const auto server = Orbisk::GameServerAdapter())
        server->StartWith(configs->GameServerConfig.value_or(GameServerConfig()));
}

// The pointer is taken by value so that the routine's own frame keeps the configuration alive
// across its waits, after ConfigureAdapters has returned. Each module starts in its own step, with
// a wait after it.
engine::Routine OrbiskCore::InitModules(std::shared_ptr<const RemoteConfigData> remoteConfigs) {
    if (!remoteConfigs) remoteConfigs = RemoteConfigs();
    Analytics::Instance()->StartWith({.IsEnabled = remoteConfigs->IsAnalyticsEnabled});
    co_await engine::EndOfFrame();

    AppRating::Instance()->StartWith({.IsEnabled = remoteConfigs->IsAppRatingEnabled,
                                      .IsTimeBased = remoteConfigs->IsAppRatingTimeBased,
                                      .ShowDelayTime = remoteConfigs->AppRatingDuration,
                                      .StoreId = AppSettings().storeId});
    co_await engine::EndOfFrame();

    OfflinePlay::Instance()->StartWith({.IsOfflinePlayEnabled = remoteConfigs->IsOfflinePlayEnabled,
                                        .NetworkCheckDuration = 2,
                                        .Title = "NO CONNECTION",
                                        .Message = "Please check your internet connection and try again"});
    co_await engine::NextFrame();
}

}  // namespace OrbiskSDK
