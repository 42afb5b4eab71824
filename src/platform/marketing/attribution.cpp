/*
 * Plays the attribution service inside the process: calls go into a log as lists of text, and
 * answers come back through CallLater or AnswerLater after the delay in the options. Start stores
 * the config and sends the first session, unless the config holds it back for
 * EndFirstSessionDelay. The first session in turn reports the attribution from the options, if
 * there is one, to the config's callback.
 */
#include "platform/marketing/attribution.h"

#include <fmt/format.h>

#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"
#include "platform/device/device.h"

namespace platform {
namespace {

const engine::Setting<LocalAttribution::Options> kOptions("attribution", {});

// An unset value becomes an empty text, which keeps an unset switch apart from one that is off,
// written as "false".
template <class T>
std::string TextOf(const std::optional<T>& value) {
    return value ? fmt::format("{}", *value) : "";
}

// Parameters go after the fixed arguments, whose positions therefore never shift. The key "level"
// with the value "3" gives "level=3"; an empty value still gives "level=", unlike a missing one.
CallLog::Arguments With(CallLog::Arguments arguments, const std::vector<CallbackParameter>& parameters) {
    for (const auto& [key, value] : parameters) arguments.push_back(value ? key + "=" + *value : key);
    return arguments;
}

}  // namespace

Attribution& Attribution::Local() { return LocalAttribution::Instance(); }

void AttributionData::Fields(engine::FieldList& f) {
    f("network", network);
    f("adGroup", adGroup);
    f("campaign", campaign);
    f("creative", creative);
    f("clickLabel", clickLabel);
    f("trackerName", trackerName);
    f("trackerToken", trackerToken);
    f("costType", costType);
    f("costCurrency", costCurrency);
    f("costAmount", costAmount);
    f("socialInstallReferrer", socialInstallReferrer);
}

void LocalAttribution::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("attribution", attribution);
}

LocalAttribution::LocalAttribution() : options(kOptions.Get()) {}

LocalAttribution& LocalAttribution::Instance() {
    static LocalAttribution instance;
    return instance;
}

void LocalAttribution::Start(AttributionConfig config) {
    // Recorded before the config is moved from, as its strings are still needed here.
    calls.Record("Start",
                 {std::string(engine::EnumName(config.environment)), config.externalDeviceId, config.socialAppId});
    _config = std::move(config);
    // Set anew by each Start, so a start without the delay also ends an earlier hold.
    _isHoldingFirstSession = _config.delayFirstSession;
    if (!_isHoldingFirstSession) SendFirstSession();
}

void LocalAttribution::EndFirstSessionDelay() {
    calls.Record("EndFirstSessionDelay");
    // The flag is cleared as it is read, so a second call sends no second session. Before Start it
    // is false, and the call is only recorded.
    if (std::exchange(_isHoldingFirstSession, false)) SendFirstSession();
}

void LocalAttribution::SendFirstSession() {
    calls.Record("FirstSession");
    if (options.attribution) ChangeAttribution(*options.attribution);
}

void LocalAttribution::ChangeAttribution(const AttributionData& attribution) {
    // The attribution is copied, as the caller's may be gone by then. The callback is looked up
    // only when the delay is over, so the config in force at that moment decides who is told, and
    // having no callback is fine.
    CallLater(options.delay, [this, attribution] {
        if (_config.onAttributionChanged) _config.onAttributionChanged(attribution);
    });
}

void LocalAttribution::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    calls.Record("AddGlobalCallbackParameter", {key, value});
}

void LocalAttribution::SetExternalDeviceIdInDelay(const std::string& id) {
    calls.Record("SetExternalDeviceIdInDelay", {id});
}

void LocalAttribution::TrackPartnerSharing(const PartnerSharing& sharing) {
    // The overall switch is always the first argument, even when empty. Each option follows as one
    // text: partner "a", key "b" and value "c" give "a.b=c".
    CallLog::Arguments arguments{TextOf(sharing.isEnabled)};
    for (const auto& [partner, key, value] : sharing.granularOptions) {
        arguments.push_back(fmt::format("{}.{}={}", partner, key, value));
    }
    calls.Record("TrackPartnerSharing", std::move(arguments));
}

void LocalAttribution::TrackEvent(const AttributionEvent& event) {
    calls.Record("TrackEvent", With({event.token, TextOf(event.revenue), event.currency, event.transactionId,
                                     event.purchaseToken, event.deduplicationId},
                                    event.parameters));
}

void LocalAttribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    calls.Record("TrackAdRevenue",
                 With({revenue.source, fmt::format("{}", revenue.revenue), revenue.currency, revenue.network,
                       revenue.placement, TextOf(revenue.impressionsCount), revenue.unit},
                      revenue.parameters));
}

Task<std::string> LocalAttribution::GetDeviceId() {
    // The id is looked up, and made if need be, during the call; only the answer waits.
    return AnswerLater(options.delay, InstallId("platform.attribution_device_id"));
}

}  // namespace platform
