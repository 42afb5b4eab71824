/*
 * Starts the social network's SDK and reports the outcome through the base adapter. Initialize
 * checks the settings, then either starts the SDK or, if it is already running, goes straight to
 * the completion step. That step turns tracking off before it reports, and AllowDataTracking can
 * turn it on afterwards.
 */
#include "services_sdk/adapters/social/social_adapter.h"

#include "platform/marketing/social_network.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/core/orbisk_settings.h"

namespace OrbiskSocial {

using namespace OrbiskSDK;
using platform::SocialNetwork;

namespace {

// Switches both settings together so that they never differ through this adapter.
void SetTracking(bool isEnabled) {
    SocialNetwork::Get().SetAdvertiserIdCollectionEnabled(isEnabled);
    SocialNetwork::Get().SetAdvertiserTrackingEnabled(isEnabled);
}

}  // namespace

void SocialAdapter::Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) {
    BaseAdapter::Initialize(std::move(onInitialized), std::move(onProgressChanged));
    // The base method cannot stop this one, so the test is repeated here.
    if (IsInitialized()) return;

    const OrbiskSettings& settings = OrbiskSettings::OrDefaults();
    if (settings.SocialAppId().empty()) {
        return OrbiskLogger::LogWarning("Please set the social network's app id in the integration manager.",
                                        LogPrefix);
    }
    if (settings.SocialClientToken().empty()) {
        return OrbiskLogger::LogWarning("Please set the client token in the integration manager.", LogPrefix);
    }
    // Already running, so there is no callback to wait for and the outcome is reported at once.
    if (SocialNetwork::Get().IsInitialized()) return OnSocialInitComplete();

    InvokeOnProgressChanged(Tag::OrbiskSocial, 0.1f);
    SocialNetwork::Get().Start(settings.SocialAppId(), settings.SocialClientToken(), "en_US",
                               [self = engine::Ref<SocialAdapter>(this)] {
                                   if (self) self->OnSocialInitComplete();
                               });
}

void SocialAdapter::OnSocialInitComplete() {
    // The callback carries no result, so the SDK is asked whether it started.
    if (SocialNetwork::Get().IsInitialized()) {
        SocialNetwork::Get().ActivateApp();
        // Comes before the report, so a listener that allows tracking in its callback is not
        // overruled.
        SetTracking(false);
        OrbiskLogger::Log("The social-network SDK was initialized successfully.", LogPrefix);
        InvokeOnInitialized(true);
    } else {
        const std::string message = "The social-network SDK failed to initialize.";
        OrbiskLogger::Log(message, LogPrefix);
        InvokeOnInitialized(false, message);
    }
    // Progress reaches 1 after a failure too, because it marks the end and not success.
    InvokeOnProgressChanged(Tag::OrbiskSocial, 1);
}

void SocialAdapter::AllowDataTracking() {
    OrbiskLogger::Log("AllowDataTracking is called", LogPrefix);
    // A call made before the SDK has started is dropped and not remembered, so it must be made
    // again after initialization.
    if (SocialNetwork::Get().IsInitialized()) SetTracking(true);
}

void SocialLoader::Load() {
    OrbiskLogger::Log("SocialLoader is loading");
    // Registers the adapter under its interface, by which callers then look it up.
    AdapterLoader::Install<ISocialAdapter, SocialAdapter>("OrbiskSocial");
}

}  // namespace OrbiskSocial
