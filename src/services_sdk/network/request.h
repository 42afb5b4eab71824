#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

class BasePayload;

/// The numbers are stored in the queue file.
enum class RequestType { Health, UserOpen, UserUpdate, Events, UserAvatars = 5 };

/// The backend's addresses, from the setting "backend_url". While that is empty every request fails to connect.
class OrbiskAPIEnvironment {
public:
    static const std::string& BaseUrl();
    static bool HasBackend() { return !BaseUrl().empty(); }
    static std::string User() { return BaseUrl() + "/user"; }
    static std::string UserHealth() { return User() + "/health"; }
    static std::string UserOpen() { return User() + "/open"; }
    static std::string UserUpdate() { return User() + "/update"; }
    static std::string UserAvatars() { return User() + "/avatars"; }
    static std::string Events() { return BaseUrl() + "/events"; }
    static const std::map<RequestType, std::string>& RequestUrls();
};

/// The body of every POST and PUT.
struct OrbiskData {
    bool isOffline = false;
    bool isFail = false;
    int64_t sessionId = 0;
    /// The payload's JSON, carried as a text.
    std::string data;

    std::string ToJson() const;
    void Fields(engine::FieldList& f);
};

/// One call to the backend.
struct Request {
    RequestType type = RequestType::Health;
    std::string method;
    std::string url;
    int tryCount = 0;
    /// Of the last failed try; 0 when it got no answer.
    int statusCode = 0;
    bool isOffline = false;
    bool isFail = false;
    /// Unix milliseconds.
    int64_t lastTryTs = 0;
    int64_t sessionId = 0;
    /// The payload's JSON.
    std::string data;

    // Not stored: a request that comes back from the queue file or the plugin has none of these.
    std::string ActivityKind;
    std::string EventName;
    std::shared_ptr<BasePayload> Data;

    static Request New(RequestType type, std::shared_ptr<BasePayload> payload, std::string method);
    /// Reads the plugin's report of a failure, whose data is the whole body that it sent. Throws JsonError.
    static Request FromJson(const std::string& reqJson);

    /// Brings the session and the payload up to date before a send.
    void Refresh();
    /// What is sent and signed: nothing for a GET, else the envelope.
    std::string Body() const;
    /// Whether the back-off since its last try is over.
    bool IsDue(int64_t now) const;
    std::string ToString() const;
    void Fields(engine::FieldList& f);
};

/// The content of the queue file.
struct QueueData {
    std::vector<Request> queue;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK
