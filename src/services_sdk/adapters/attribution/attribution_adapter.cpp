/*
 * Connects the SDK to the attribution service in both directions. Outward, it starts the service
 * under the user's id and forwards consent, events, ad revenue and purchases. Inward, the service
 * calls OnAttributionChange, which writes the campaign data to the core, asks for the device id
 * and, once that is answered, requests a user update. Initialize does its work before it returns,
 * but the first session is held back until EndFirstSessionDelay is called.
 */
#include "services_sdk/adapters/attribution/attribution_adapter.h"

#include "engine/core/dispatcher.h"
#include "engine/world/template.h"
#include "platform/marketing/attribution.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/data/ad.h"
#include "services_sdk/modules/analytics.h"
#include "services_sdk/modules/cmp_service.h"

namespace OrbiskAttribution {

using namespace OrbiskSDK;
using platform::Attribution;

namespace {

// Serves both as the name of the adapter's object and as the loader's log prefix.
constexpr char kObjectName[] = "OrbiskAttribution";
constexpr char kSharingPartner[] = "google_dma";

/// The service takes texts only; any other value leaves just its key.
std::vector<platform::CallbackParameter> CallbackParameters(const ValueMap& values) {
    std::vector<platform::CallbackParameter> parameters;
    for (const auto& [key, value] : values) {
        // The pointer is null for anything but a string: level = 5 and mode = "easy" become level
        // without a value and mode with "easy".
        const std::string* text = std::get_if<std::string>(&value);
        parameters.push_back({key, text ? std::optional(*text) : std::nullopt});
    }
    return parameters;
}

void ReportDeviceId(const std::string& deviceId) {
    const engine::Ref<OrbiskCore> core = OrbiskCore::Instance();
    // The answer comes later than the question, so the core may be gone or hold no attribution
    // data by now.
    if (!core || !core->ua) return;
    core->ua->adId = deviceId;
    // Requested even when the id is empty, because OnAttributionChange makes no request of its own
    // and the new campaign data would otherwise go unannounced.
    core->RequestUserUpdate();
}

}  // namespace

void AttributionAdapter::Initialize(InitializedCallback onInitialized, ProgressCallback onProgressChanged) {
    BaseAdapter::Initialize(std::move(onInitialized), std::move(onProgressChanged));
    if (IsInitialized()) return;

    const OrbiskSettings& settings = OrbiskSettings::OrDefaults();
    // Checked before the service is touched: without a token nothing is started, and the failure
    // is reported at once through the callback.
    if (settings.AttributionAppToken().empty()) {
        const std::string message = "Please set the attribution app tokens in the integration manager.";
        OrbiskLogger::LogWarning(message, LogPrefix);
        return InvokeOnInitialized(false, message);
    }

    OrbiskLogger::LogAlways("Environment: Production, log level: Suppress", OrbiskLogType::Info, LogPrefix);
    const std::string orbiskId = Orbisk::OrbiskId();
    Attribution& service = Attribution::Get();
    // The global parameters are added before Start, so that they are in place for whatever the
    // service sends first.
    service.AddGlobalCallbackParameter(Analytics::Params::OrbiskId, orbiskId);
    service.AddGlobalCallbackParameter(Analytics::Params::OrbiskSdkVersion, Orbisk::SdkVersion);
    service.SetExternalDeviceIdInDelay(orbiskId);

    InvokeOnProgressChanged(Tag::OrbiskAttribution, 0.1f);
    // Designated initialisers have to follow the order in which the fields are declared, so a new
    // option cannot go just anywhere in this list. With delayFirstSession set, someone outside
    // this class has to call EndFirstSessionDelay, as nothing here does so by itself.
    service.Start({.appToken = settings.AttributionAppToken(),
                   .environment = platform::AttributionEnvironment::Production,
                   .allowSuppressLogLevel = true,
                   .logLevel = platform::AttributionLogLevel::Suppress,
                   .sendInBackground = true,
                   .costDataInAttribution = true,
                   .delayFirstSession = true,
                   .onAttributionChanged = &AttributionAdapter::OnAttributionChange,
                   .externalDeviceId = orbiskId,
                   .socialAppId = settings.SocialAppId()});
    // Sent right after Start, so that the consent is given while the first session is still held
    // back.
    SetThirdPartySharingOptions();
    // Success means that Start was called without an exception; the attribution itself arrives
    // later, in OnAttributionChange.
    InvokeOnInitialized(true);
    InvokeOnProgressChanged(Tag::OrbiskAttribution, 1);
    OrbiskLogger::Log("Initialized", LogPrefix);
}

// Reads the consent afresh on each call, so call it again after the player changes an answer.
void AttributionAdapter::SetThirdPartySharingOptions() {
    OrbiskLogger::Log("SetThirdPartySharingOptions is called", LogPrefix);
    try {
        const CmpService& consent = CmpService::Instance();
        const char* isRegulated = consent.HasSupportedCmp() ? "1" : "0";
        const char* isPersonalized = consent.CanShowPersonalizedAds() ? "1" : "0";
        // The first field is left unset, and only the partner's options are given. With a
        // supported CMP and personalised ads refused, they are eea 1, ad_personalization 0 and
        // ad_user_data 0; the last two share one answer.
        Attribution::Get().TrackPartnerSharing({std::nullopt,
                                                {{kSharingPartner, "eea", isRegulated},
                                                 {kSharingPartner, "ad_personalization", isPersonalized},
                                                 {kSharingPartner, "ad_user_data", isPersonalized}}});
    } catch (const std::exception& exception) {
        // The exception ends here, so a failure to pass on the consent does not keep Initialize
        // from reporting success.
        OrbiskLogger::LogToEngine(exception);
    }
}

void AttributionAdapter::TrackEvent(const std::string& eventToken) {
    OrbiskLogger::Log("Tracking an event", LogPrefix);
    Attribution::Get().TrackEvent({eventToken});
}

void AttributionAdapter::TrackAdRevenue(const IAdImpression& adImpression) {
    OrbiskLogger::Log("Tracking ad revenue", LogPrefix);
    // An impression with unknown revenue is still tracked, with 0 as its amount.
    Attribution::Get().TrackAdRevenue({.source = adImpression.Source,
                                       .revenue = adImpression.Revenue.value_or(0),
                                       .currency = adImpression.Currency,
                                       .network = adImpression.RevenueNetwork,
                                       .placement = adImpression.RevenuePlacement,
                                       .impressionsCount = adImpression.ImpressionsCount,
                                       .unit = adImpression.RevenueUnit,
                                       .parameters = CallbackParameters(adImpression.ExtraParams)});
}

void AttributionAdapter::TrackPurchaseEvent(const std::string& productId, const std::string& transactionId,
                                            double amount, const std::string& currency, const ValueMap& extraParams) {
    OrbiskLogger::Log("Tracking a purchase event", LogPrefix);
    const std::string token = TokenCollection::GetAttributionToken(productId);
    // Stops a product without a token before anything is sent, so the caller has to be ready for
    // the exception.
    Utils::ThrowIfEmptyOrNull(token);
    // The transaction id fills three fields. As the deduplication id, it lets the service
    // recognise a purchase that is reported twice.
    Attribution::Get().TrackEvent({.token = token,
                                   .revenue = amount,
                                   .currency = currency,
                                   .transactionId = transactionId,
                                   .purchaseToken = transactionId,
                                   .deduplicationId = transactionId,
                                   .parameters = CallbackParameters(extraParams)});
}

void AttributionAdapter::EndFirstSessionDelay() { Attribution::Get().EndFirstSessionDelay(); }

// Handed to the service as a plain function pointer, so it has no adapter to work on and finds the
// core through Instance. Without a core the data is dropped.
void AttributionAdapter::OnAttributionChange(const platform::AttributionData& attribution) {
    OrbiskLogger::Log("OnAttributionChange is called", LogPrefix);
    const engine::Ref<OrbiskCore> core = OrbiskCore::Instance();
    if (!core) return;
    // Replaces the whole record, including a device id from an earlier attribution; adId stays
    // empty until ReportDeviceId fills it.
    core->ua = UaData{.adId = "",
                      .network = attribution.network,
                      .adGroup = attribution.adGroup,
                      .campaign = attribution.campaign,
                      .creative = attribution.creative,
                      .clickLabel = attribution.clickLabel,
                      .trackerName = attribution.trackerName,
                      .trackerToken = attribution.trackerToken,
                      .costType = attribution.costType,
                      .costCurrency = attribution.costCurrency,
                      .costAmount = attribution.costAmount,
                      .fbInstallReferrer = attribution.socialInstallReferrer};

    Attribution::Get().GetDeviceId().Then([](const platform::Task<std::string>& answer) {
        // The result is read only if the request succeeded; a failure becomes an empty id. The
        // text is captured by value because the queued step may run after the answer is gone, and
        // the dispatcher is used so that the core is not changed from within the service's
        // callback.
        engine::Dispatcher::Enqueue([id = answer.Succeeded() ? answer.Result() : ""] { ReportDeviceId(id); });
    });
}

// The template's object is created before the adapter is installed. A missing template only brings
// a warning, and the adapter is registered all the same.
void AttributionLoader::Load() {
    InitTemplate();
    OrbiskLogger::Log("AttributionLoader is loading");
    AdapterLoader::Install<IAttributionAdapter, AttributionAdapter>(kObjectName);
}

void AttributionLoader::InitTemplate() {
    OrbiskLogger::Log("InitTemplate is called", kObjectName);
    const auto serviceObject = engine::Assets::Load<engine::Template>(TemplatePath);
    if (!serviceObject) return OrbiskLogger::LogWarning(fmt::format("No template at {}", TemplatePath), kObjectName);
    // The exchange sets the flag and returns its old value: the first call gets false and
    // instantiates, a second gets true and does nothing. A missing template returns above without
    // setting the flag, so a later call can try again.
    if (!std::exchange(isTemplateInit, true)) serviceObject->Instantiate();
}

}  // namespace OrbiskAttribution
