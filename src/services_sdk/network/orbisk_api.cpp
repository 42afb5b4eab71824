/*
 * Sends the SDK's backend requests, each with a token hashed from its body and the app secret.
 * Request hands one to the native plugin and doesn't wait for the answer, while Exchange makes the
 * HTTP call itself and passes the response to a callback. Failed requests can be put in a bounded
 * queue that is supplied to the constructor.
 */
#include "services_sdk/network/orbisk_api.h"

#include <fmt/format.h>

#include "platform/net/signed_request.h"
#include "platform/net/url.h"
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/network/orbisk_plugin.h"

namespace OrbiskSDK {

using platform::HttpOutcome;

namespace {

/// The backend's own words for an error, or else the transport's.
std::string ErrorMessageOf(const platform::HttpResponse& http) {
    try {
        return engine::FromJson<AckResponse>(http.body, engine::JsonForm::Wire).message;
    } catch (const engine::JsonError&) {
        // A body that is not the expected JSON, such as an error page from a proxy, ends up here.
        return http.error;
    }
}

}  // namespace

// Members are initialised in the order they are declared, so Success must be declared ahead of
// Message, which reads it.
ResponseStatus::ResponseStatus(const platform::HttpResponse& http)
    : ResponseCode(http.status),
      IsConnectionError(http.outcome == HttpOutcome::ConnectionError),
      IsProtocolError(http.outcome == HttpOutcome::ProtocolError),
      Success(http.outcome == HttpOutcome::Success),
      Message(Success ? http.error : ErrorMessageOf(http)) {}

std::string ResponseStatus::ToString() const {
    return fmt::format("ResponseCode: {}, Success: {}, Message: {}", ResponseCode, FlagText(Success), Message);
}

OrbiskAPI::OrbiskAPI(std::string appId, std::string appSecret, OrbiskPlugin& plugin,
                     std::vector<OrbiskSDK::Request>& failedQueue)
    : _appId(std::move(appId)), _appSecret(std::move(appSecret)), _plugin(plugin), _failedQueue(failedQueue) {}

engine::Routine OrbiskAPI::Request(OrbiskSDK::Request req) {
    OrbiskLogger::Log("Request url: " + req.url);
    ++req.tryCount;
    req.lastTryTs = Utils::TimestampMilliseconds();
    // Reads the status code the request arrived with, since no answer to this try exists yet: 500
    // gives true, 0 gives false.
    req.isFail = req.statusCode > 0;
    req.Refresh();

    // Built once, after the updates above; the string that is hashed must be the one sent, or the
    // token would not match it.
    const std::string body = req.Body();
    OrbiskLogger::Log(fmt::format("Request {}:{} payload: {}", req.method, req.url, body));
    _plugin.NativeRequest(req.method, req.url, body, _appId, Utils::GenerateHash(body, _appSecret), req.tryCount);
    co_await engine::NextFrame();
}

engine::Routine OrbiskAPI::Exchange(OrbiskSDK::Request req,
                                    std::function<void(const platform::HttpResponse&)> onAnswer) {
    OrbiskLogger::Log("Request url: " + req.url);
    req.Refresh();
    const std::string body = req.Body();
    const std::string path = platform::UrlPathAndQuery(req.url);
    OrbiskLogger::Log(fmt::format("Request {}:{} payload: {}", req.method, path, body));

    const platform::HttpCall call(CreateRequest(req, Utils::GenerateHash(body, _appSecret), body));
    do {
        co_await engine::NextFrame();
    } while (!call.IsDone());

    const platform::HttpResponse& http = call.Response();
    OrbiskLogger::Log(fmt::format("Response url {}: {}", path, http.body));
    if (http.outcome != HttpOutcome::Success) {
        const char* kind = http.outcome == HttpOutcome::ConnectionError ? "Request" : "Protocol";
        OrbiskLogger::LogError(fmt::format("{} Error: {}\nUrl: {}", kind, http.error, req.url));
    }
    // Runs after failures too. The response lasts no longer than this routine's call, so the
    // callback must copy what it wants to keep.
    onAnswer(http);
}

platform::HttpRequest OrbiskAPI::CreateRequest(const OrbiskSDK::Request& req, const std::string& authToken,
                                               const std::string& bodyRaw) const {
    // The body and the token swap places between the two parameter lists; both are strings, so a
    // mix-up would still compile.
    return platform::SignedRequest(req.method, req.url, bodyRaw, _appId, authToken);
}

void OrbiskAPI::StartOnCore(engine::Routine routine) { OrbiskCore::Instance()->StartRoutine(std::move(routine)); }

// Text that can't be parsed is logged and dropped, and no std::exception from parsing reaches the
// caller.
void OrbiskAPI::EnqueueFailRequest(const std::string& reqJson) {
    try {
        EnqueueFailRequest(OrbiskSDK::Request::FromJson(reqJson));
    } catch (const std::exception& exception) {
        OrbiskLogger::Log(exception.what());
    }
}

void OrbiskAPI::EnqueueFailRequest(OrbiskSDK::Request req) {
    // A full queue refuses the newcomer and keeps the older entries.
    if (_failedQueue.size() >= MaxFailedCount) {
        return OrbiskLogger::Log(fmt::format("Failed queue size ${}", _failedQueue.size()));
    }
    OrbiskLogger::Log("Failed request added to queue $" + req.url);
    _failedQueue.push_back(std::move(req));
}

}  // namespace OrbiskSDK
