#pragma once

#include <list>
#include <string>

#include "engine/world/system.h"
#include "platform/net/http.h"

namespace platform {

/// Delivers the local plugin's requests. It says nothing of a success, and reports a failure to the SDK as the
/// message OnFailedRequest. At quit it waits a moment for what is under way.
class RequestSender : public engine::System {
public:
    void Send(HttpRequest request, int tryCount);
    bool IsIdle() const { return _deliveries.empty(); }

private:
    struct Delivery {
        Delivery(const HttpRequest& sent, int tries) : request(sent), tryCount(tries), call(sent) {}

        HttpRequest request;
        int tryCount;
        HttpCall call;
    };

    void Run(engine::Phase phase) override;
    void OnQuit() override;

    static void ReportIfFailed(const Delivery& delivery);

    std::list<Delivery> _deliveries;
};

}  // namespace platform
