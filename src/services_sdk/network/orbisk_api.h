#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "platform/core/task.h"
#include "platform/net/http.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/network/request.h"
#include "services_sdk/network/responses.h"

namespace OrbiskSDK {

class OrbiskPlugin;

/// How a call went, whatever it was for.
struct ResponseStatus {
    explicit ResponseStatus(const platform::HttpResponse& http);

    int64_t ResponseCode = 0;
    bool IsConnectionError = false;
    bool IsProtocolError = false;
    bool Success = false;
    std::string Message;

    std::string ToString() const;
};

template <class T>
struct Response : ResponseStatus {
    /// Empty when there was no body, or one that is not a T.
    std::optional<T> data;

    explicit Response(const platform::HttpResponse& http) : ResponseStatus(http) {
        if (http.body.empty()) return;
        LogFailureOf([&] { data = engine::FromJson<std::optional<T>>(http.body, engine::JsonForm::Wire); });
        if constexpr (std::derived_from<T, AckResponse>) {
            if (!data) return;
            if (data->status == 0) data->status = ResponseCode;
            Success = data->success;
            Message = data->message;
        }
    }
};

/// Signs requests and sends them to the backend, with or without waiting for the answer.
class OrbiskAPI {
public:
    static constexpr size_t MaxFailedCount = 250;

    template <class T>
    using Callback = std::function<void(const Response<T>&)>;

    OrbiskAPI(std::string appId, std::string appSecret, OrbiskPlugin& plugin,
              std::vector<OrbiskSDK::Request>& failedQueue);

    const std::string& AppId() const { return _appId; }
    const std::string& AppSecret() const { return _appSecret; }

    /// Hands the request to the native plugin. If it fails it comes back through EnqueueFailRequest.
    engine::Routine Request(OrbiskSDK::Request req);

    /// Calls one of the two, by whether the server was reached and gave a status below 400.
    template <class T>
    engine::Routine RequestWithResponse(OrbiskSDK::Request req, Callback<T> onSuccess, Callback<T> onFail) {
        return Exchange(std::move(req), [onSuccess, onFail](const platform::HttpResponse& http) {
            const Callback<T>& callback = http.outcome == platform::HttpOutcome::Success ? onSuccess : onFail;
            if (callback) callback(Response<T>(http));
        });
    }

    /// The task completes with the response also after an error: read its Success.
    template <class T>
    platform::Task<Response<T>> RequestAsync(OrbiskSDK::Request request) {
        const platform::Task<Response<T>> task;
        const Callback<T> complete = [task](const Response<T>& response) { task.Complete(response); };
        try {
            StartOnCore(RequestWithResponse<T>(std::move(request), complete, complete));
        } catch (const std::exception& exception) {
            task.Fail(exception.what());
        }
        return task;
    }

    void EnqueueFailRequest(const std::string& reqJson);
    void EnqueueFailRequest(OrbiskSDK::Request req);

    platform::HttpRequest CreateRequest(const OrbiskSDK::Request& req, const std::string& authToken,
                                        const std::string& bodyRaw) const;

private:
    static void StartOnCore(engine::Routine routine);

    engine::Routine Exchange(OrbiskSDK::Request req, std::function<void(const platform::HttpResponse&)> onAnswer);

    std::string _appId;
    std::string _appSecret;
    OrbiskPlugin& _plugin;
    std::vector<OrbiskSDK::Request>& _failedQueue;
};

}  // namespace OrbiskSDK
