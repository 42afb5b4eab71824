/*
 * Runs a real HTTP server on a free local port and on its own thread, so client code can be tested
 * over the wire. Handlers on the server's threads share the scripted answers, the recorded calls
 * and the picture with the test's thread, all under one mutex.
 */
#include "loopback_backend.h"

#include <fmt/format.h>
#include <httplib.h>

#include "platform/net/hmac.h"

namespace sdk_test {

LoopbackBackend::LoopbackBackend() : _server(std::make_unique<httplib::Server>()) {
    // Keeps a proxy set in the environment from catching requests meant for this machine.
    setenv("no_proxy", "127.0.0.1", 1);
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
        // Stands until both checks are passed; a request that fails one is not recorded.
        out.status = 401;
        if (in.get_header_value("App-Id") != kAppId || in.get_header_value("Content-Type") != "application/json")
            return;
        if (in.get_header_value("Authorization") != platform::HmacSha256Hex(in.body, kSecret)) return;

        std::unique_lock lock(_mutex);
        // The match leaves out the prefix: "/v2/user/open" is looked up as "/user/open". The
        // answer is copied, so it stays valid when the wait below releases the lock.
        const auto [status, body] = _answers.try_emplace(in.matches[1], 200, "{}").first->second;
        _calls[in.matches[1]].push_back({in.method, in.body, status});
        if (status == kHang) return _stopping.wait(lock, [this] { return _isStopping; });
        out.status = status;
        if (!body.empty()) out.set_content(body, "application/json");
    };
    _server->Get("/v2(/user/health)", handle);
    _server->Post("/v2(/user/open|/user/avatars|/events)", handle);
    _server->Put("/v2(/user/update)", handle);
    _server->Get("/v2/picture", [this](const httplib::Request&, httplib::Response& out) {
        const std::lock_guard lock(_mutex);
        out.set_content(_picture, "image/png");
    });
    // A connection that is kept alive would hold one of the server's few threads.
    _server->set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known as soon as the constructor
    // returns.
    _port = _server->bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server->listen_after_bind(); });
    while (!_server->is_running()) std::this_thread::yield();
}

LoopbackBackend::~LoopbackBackend() {
    {
        const std::lock_guard lock(_mutex);
        // Set before stop and join, because a handler held by kHang returns only once it sees this
        // flag.
        _isStopping = true;
    }
    _stopping.notify_all();
    _server->stop();
    _thread.join();
}

std::string LoopbackBackend::Url() const { return fmt::format("http://127.0.0.1:{}/v2", _port); }

void LoopbackBackend::Answer(const std::string& path, int status, std::string body) {
    const std::lock_guard lock(_mutex);
    _answers[path] = {status, std::move(body)};
}

std::vector<LoopbackBackend::Call> LoopbackBackend::Calls(const std::string& path) const {
    const std::lock_guard lock(_mutex);
    return _calls[path];
}

void LoopbackBackend::ServePicture(std::string png) {
    const std::lock_guard lock(_mutex);
    _picture = std::move(png);
}

}  // namespace sdk_test
