#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/data/json_reader.h"

namespace httplib {
class Server;
}

namespace sdk_test {

/// A real HTTP server with the backend's paths. Like the backend, it answers 401 to a wrong app id or signature.
class LoopbackBackend {
public:
    static constexpr char kAppId[] = "test-app";
    static constexpr char kSecret[] = "test-secret-4711";
    /// In place of a status: never answers.
    static constexpr int kHang = -1;

    /// A request that was signed correctly.
    struct Call {
        std::string method;
        std::string body;
        int status = 0;

        engine::JsonReader Envelope() const { return engine::JsonReader::Parse(body); }
        engine::JsonReader Payload() const { return Envelope().Member("data")->ParseEmbedded(); }
        /// A member of the payload as text.
        std::string operator[](std::string_view member) const { return Payload().Member(member).value().Text(); }
    };

    LoopbackBackend();
    ~LoopbackBackend();

    std::string Url() const;
    /// Paths are below "/v2". One that is not scripted answers 200 with an empty object.
    void Answer(const std::string& path, int status, std::string body = {});
    std::vector<Call> Calls(const std::string& path) const;

    /// A picture needs no signature.
    void ServePicture(std::string png);
    std::string PictureUrl() const { return Url() + "/picture"; }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    mutable std::mutex _mutex;
    std::condition_variable _stopping;
    bool _isStopping = false;
    std::map<std::string, std::pair<int, std::string>> _answers;
    mutable std::map<std::string, std::vector<Call>> _calls;
    std::string _picture;
    std::thread _thread;
};

}  // namespace sdk_test
