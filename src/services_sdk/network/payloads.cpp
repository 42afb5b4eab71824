/*
 * Gathers device, user and event data into the objects that requests send as JSON. FillFields
 * takes the full set, Refresh renews just the part that can change, and Fields names what is
 * written, with an override putting its own keys after those of its base. Events fill themselves
 * while being constructed, whereas a user payload is filled by its New. The values come from the
 * shared OrbiskCore and from static helpers, so the core must exist before a payload is filled.
 */
#include "services_sdk/network/payloads.h"

#include "platform/device/device.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/core/utilities/version_check_utils.h"

namespace OrbiskSDK {

void BasePayload::FillFields() {
    // Named with its class so that an override does not run from here. UserPayload overrides
    // Refresh, and its own FillFields sets the consent status after this method returns.
    BasePayload::Refresh();
    const engine::Ref<OrbiskCore> core = OrbiskCore::Instance();
    bundleId = core->BundleId();
    appBuildNumber = core->appBuildNumber;
    appVersion = platform::Application::Version();
    engineVersion = VersionCheckUtils::EngineVersion();
    sdkVersion = Orbisk::SdkVersion;
    deviceCpuArch = Utils::DeviceCpuArch();
    deviceOsVersion = platform::Device::OperatingSystem();
    deviceModel = platform::Device::Model();
    devicePushToken = core->devicePushToken;
    firstInstallTime = core->firstInstallTime;
    deviceTimeZoneOffset = engine::DateTime::Now().UtcOffset().ToString();
    // From now on Request::Refresh calls Refresh and not FillFields. For an event this matters:
    // another fill would give it a new timestamp and a new order number.
    _didFilled = true;
}

void BasePayload::Refresh() {
    const engine::Ref<OrbiskCore> core = OrbiskCore::Instance();
    gpsAdId = core->AdvertisementId();
    androidId = core->VendorId();
    orbiskId = core->OrbiskId();
    clientId = core->ClientId();
    deviceLang = Utils::GetLanguageCode();
    realTimeSinceStartup = Utils::RealTimeSinceStartup();
    isFirstOpen = core->isFirstOpen;
}

std::string BasePayload::ToJson() const {
    std::string json;
    LogFailureOf([&] { json = engine::ToJson(*this, engine::JsonForm::Wire); });
    return json;
}

void BasePayload::Fields(engine::FieldList& f) {
    f("platform", platform);
    f("sandbox", sandbox);
    f("idfa", idfa);
    f("idfv", idfv);
    f("gpsAdId", gpsAdId);
    f("androidId", androidId);
    f("orbiskId", orbiskId);
    f("clientId", clientId);
    f("bundleId", bundleId);
    f("appVersion", appVersion);
    f("appBuildNumber", appBuildNumber);
    f("sdkVersion", sdkVersion);
    f("engineVersion", engineVersion);
    f("deviceLang", deviceLang);
    f("deviceModel", deviceModel);
    f("deviceCpuArch", deviceCpuArch);
    f("deviceOsVersion", deviceOsVersion);
    f("deviceTimeZoneOffset", deviceTimeZoneOffset);
    f("devicePushToken", devicePushToken);
    f("firstInstallTime", firstInstallTime);
    f("realTimeSinceStartup", realTimeSinceStartup);
    f("isFirstOpen", isFirstOpen);
}

EventPayload::EventPayload(std::string name, int levelNumber, std::string nameOfLevel, int64_t timeInLevel,
                           const OptionalParams& eventParameters)
    : EventPayload(ActivityKind::Event, std::move(name), levelNumber, std::move(nameOfLevel), timeInLevel,
                   eventParameters) {}

EventPayload::EventPayload(ActivityKind kind, std::string name, int levelNumber, std::string nameOfLevel,
                           int64_t timeInLevel, const OptionalParams& eventParameters)
    : activityKind(EnumExtensions::ToSnakeCaseString(kind)),
      eventName(std::move(name)),
      level(levelNumber),
      levelName(std::move(nameOfLevel)),
      levelTime(timeInLevel) {
    if (eventParameters) {
        parameters = *eventParameters;
        // Called for its effect on `values`; the returned text is not needed. The payload writes
        // its parameters through Params::Fields, which does not rebuild that text from the pairs.
        parameters.ToJson();
    }
    // A virtual call would not reach a subclass during construction anyway, so SessionPayload's
    // override does not run here; its constructor passes the session kind instead.
    EventPayload::FillFields();
}

void EventPayload::FillFields() {
    eventTimestamp = Utils::TimestampMicroseconds();
    // The event takes the present number and leaves the next one for its successor: with the
    // counter at 7 this event gets 7 and the counter becomes 8. Filling twice uses up two numbers.
    eventOrder = OrbiskCore::Instance()->eventOrder++;
    BasePayload::FillFields();
}

void EventPayload::Fields(engine::FieldList& f) {
    BasePayload::Fields(f);
    f("activityKind", activityKind);
    f("eventName", eventName);
    f("eventOrder", eventOrder);
    f("eventTimestamp", eventTimestamp);
    f("level", level);
    f("levelName", levelName);
    f("levelTime", levelTime);
    f("ltv", ltv);
    f("parameters", parameters);
}

std::shared_ptr<DiagnosticPayload> DiagnosticPayload::New(const std::string& eventName) {
    const DiagnosticUtils& diagnostics = DiagnosticUtils::Instance();
    const Params figures = Params::New({{"fps", diagnostics.AverageFps},
                                        {"memory_total", diagnostics.SystemMemorySize()},
                                        {"memory_usage", diagnostics.MemoryUsage},
                                        {"memory_usage_percentage", diagnostics.MemoryUsagePercentage}});
    return std::make_shared<DiagnosticPayload>(eventName, -1, "", 0, figures);
}

std::shared_ptr<SessionPayload> SessionPayload::New(int64_t sessionId) {
    auto payload = std::make_shared<SessionPayload>();
    // New(1500) keeps 1500, while New(0) takes the present time in milliseconds. The id stays in
    // the object, as Fields does not write it.
    payload->_sessionId = sessionId != 0 ? sessionId : Utils::TimestampMilliseconds();
    return payload;
}

void SessionPayload::FillFields() {
    activityKind = EnumExtensions::ToSnakeCaseString(ActivityKind::Session);
    EventPayload::FillFields();
}

void SessionPayload::Fields(engine::FieldList& f) {
    EventPayload::Fields(f);
    f("startTime", startTime);
    f("endTime", endTime);
}

// Filling happens in the base constructor, before the three members here are set, so FillFields
// could not make use of them.
TransactionPayload::TransactionPayload(std::string name, int levelNumber, std::string nameOfLevel, int64_t timeInLevel,
                                       const OptionalParams& eventParameters, std::string origin, int64_t change,
                                       int64_t remaining)
    : EventPayload(std::move(name), levelNumber, std::move(nameOfLevel), timeInLevel, eventParameters),
      source(std::move(origin)),
      amount(change),
      remainAmount(remaining) {}

void TransactionPayload::Fields(engine::FieldList& f) {
    EventPayload::Fields(f);
    f("source", source);
    f("amount", amount);
    f("remainAmount", remainAmount);
}

void UaData::Fields(engine::FieldList& f) {
    f("adId", adId);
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
    f("fbInstallReferrer", fbInstallReferrer);
}

std::shared_ptr<UserPayload> UserPayload::New() {
    auto payload = std::make_shared<UserPayload>();
    // No constructor does this here, unlike in EventPayload, so an instance made without New stays
    // unfilled until Request::Refresh sees to it.
    payload->FillFields();
    return payload;
}

void UserPayload::FillFields() {
    BasePayload::FillFields();
    consentStatus = EnumExtensions::ToString(OrbiskCore::Instance()->consentStatus);
    ua = OrbiskCore::Instance()->ua;
}

// Consent can change during a run, so it is read again before a send. `ua` keeps what the last
// fill found.
void UserPayload::Refresh() {
    BasePayload::Refresh();
    consentStatus = EnumExtensions::ToString(OrbiskCore::Instance()->consentStatus);
}

void UserPayload::Fields(engine::FieldList& f) {
    BasePayload::Fields(f);
    f("token", token);
    f("consentStatus", consentStatus);
    f("ua", ua);
}

}  // namespace OrbiskSDK
