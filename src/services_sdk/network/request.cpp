/*
 * Builds the calls to the backend and keeps them sendable over several tries. New takes a payload
 * and finds the address by type, Refresh renews session and payload before a send, and Body wraps
 * the payload's JSON in the envelope. After a failure FromJson undoes that wrapping, and IsDue
 * tells when the request may go again. The base address is worked out on first use and then kept
 * for the run.
 */
#include "services_sdk/network/request.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/type_name.h"
#include "engine/storage/settings_file.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/session_utils.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/network/payloads.h"

namespace OrbiskSDK {
namespace {

const engine::Setting<std::string> kBackendUrl("backend_url", "");

constexpr engine::JsonForm kWire = engine::JsonForm::Wire;

}  // namespace

const std::string& OrbiskAPIEnvironment::BaseUrl() {
    static const std::string url = [] {
        const std::string setting = kBackendUrl.Get();
        // Cuts slashes at the end, as the paths added later begin with one: "host//" becomes
        // "host". With an empty setting npos + 1 wraps to 0, which gives an empty text.
        return setting.substr(0, setting.find_last_not_of('/') + 1);
    }();
    return url;
}

const std::map<RequestType, std::string>& OrbiskAPIEnvironment::RequestUrls() {
    static const std::map<RequestType, std::string> urls = {
        {RequestType::Health, UserHealth()},       {RequestType::UserOpen, UserOpen()},
        {RequestType::UserUpdate, UserUpdate()},   {RequestType::Events, Events()},
        {RequestType::UserAvatars, UserAvatars()},
    };
    return urls;
}

std::string OrbiskData::ToJson() const { return engine::ToJson(*this, kWire); }

void OrbiskData::Fields(engine::FieldList& f) {
    f("isOffline", isOffline);
    f("isFail", isFail);
    f("sessionId", sessionId);
    f("data", data);
}

Request Request::New(RequestType type, std::shared_ptr<BasePayload> payload, std::string method) {
    // The payload must not be null, and the type must have an address, or at() throws.
    Request request{.type = type,
                    .method = std::move(method),
                    .url = OrbiskAPIEnvironment::RequestUrls().at(type),
                    .sessionId = SessionUtils::Instance().SessionId(),
                    .data = payload->ToJson(),
                    .Data = payload};
    if (const auto* event = dynamic_cast<const EventPayload*>(payload.get())) {
        request.ActivityKind = event->activityKind;
        request.EventName = event->eventName;
    }
    return request;
}

Request Request::FromJson(const std::string& reqJson) {
    auto request = engine::FromJson<Request>(reqJson, kWire);
    request.lastTryTs = Utils::TimestampMilliseconds();
    // The reported data is the whole envelope. Only its inner payload is kept, as Body will wrap
    // it again on the next send.
    request.data = engine::FromJson<OrbiskData>(request.data, kWire).data;
    return request;
}

void Request::Refresh() {
    sessionId = SessionUtils::Instance().SessionId();
    // A request from the queue file or the plugin has no payload object, so its stored JSON stays
    // as it is and only the session is renewed.
    if (!Data) return;
    LogFailureOf([this] {
        Data->DidFilled() ? Data->Refresh() : Data->FillFields();
        data = Data->ToJson();
    });
}

std::string Request::Body() const {
    return method == "GET" ? "" : OrbiskData{isOffline, isFail, sessionId, data}.ToJson();
}

bool Request::IsDue(int64_t now) const {
    // 1, 2, 4, 8, 16 and 32 s, then from the start again.
    constexpr int kSteps = 6;
    // With tryCount 3 the wait is 8000 ms, and the request is due once more than that has passed.
    // A tryCount of 6 gives 6 % 6 = 0, so 1000 ms again. The max keeps a negative count from
    // becoming a negative shift, which is undefined.
    return lastTryTs < now - (int64_t{1000} << (std::max(0, tryCount) % kSteps));
}

std::string Request::ToString() const {
    const BasePayload* payload = Data.get();
    return fmt::format(
        "type: {}, method: {}, url: {}, tryCount: {}, statusCode: {}, isOffline: {}, isFail: {}, lastTryTs: {}, "
        "sessionId: {}, data: {}, EventName: {}, Data: {}",
        engine::EnumName(type), method, url, tryCount, statusCode, FlagText(isOffline), FlagText(isFail), lastTryTs,
        sessionId, data, EventName, payload ? engine::TypeName(typeid(*payload)) : "");
}

void Request::Fields(engine::FieldList& f) {
    f("type", type);
    f("method", method);
    f("url", url);
    f("tryCount", tryCount);
    f("statusCode", statusCode);
    f("isOffline", isOffline);
    f("isFail", isFail);
    f("lastTryTs", lastTryTs);
    f("sessionId", sessionId);
    f("data", data);
}

void QueueData::Fields(engine::FieldList& f) { f("queue", queue); }

}  // namespace OrbiskSDK
