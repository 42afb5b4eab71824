#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Zero waits for ever.
    std::chrono::milliseconds timeout{0};
};

enum class HttpOutcome {
    Success,
    /// No whole answer arrived.
    ConnectionError,
    /// The server answered with a status of 400 or more.
    ProtocolError,
};

struct HttpResponse {
    HttpOutcome outcome = HttpOutcome::ConnectionError;
    /// Zero after a connection error.
    int status = 0;
    std::string body;
    /// Empty on success.
    std::string error;
};

struct HttpTransfer;

/// One request under way on a background thread, with certificates checked. Destroying it gives the request up.
/// An address that is not http or https is a connection error at once, and opens no socket.
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;
    ~HttpCall();

    bool IsDone() const;
    /// Only once the call is done.
    const HttpResponse& Response() const;

    /// Blocks until the call is done or the moment has come, and tells which. Not for use during play.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    std::shared_ptr<HttpTransfer> _transfer;
};

}  // namespace platform
