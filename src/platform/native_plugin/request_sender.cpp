#include "platform/native_plugin/request_sender.h"

#include <cmath>

#include "engine/data/json.h"
#include "platform/native_plugin/local_plugin.h"

namespace platform {
namespace {

/// The SDK's number for the kind of a request. The plugin is not told it, so it goes by the path.
int RequestTypeOf(const std::string& url) {
    constexpr std::pair<const char*, int> kTypes[] = {
        {"/user/open", 1}, {"/user/update", 2}, {"/events", 3}, {"/user/avatars", 5}};
    for (const auto& [path, type] : kTypes) {
        if (url.ends_with(path)) return type;
    }
    return 0;
}

struct FailureReport {
    int type = 0;
    std::string method;
    std::string url;
    int tryCount = 0;
    int statusCode = 0;
    std::string data;

    void Fields(engine::FieldList& f) {
        f("type", type);
        f("method", method);
        f("url", url);
        f("tryCount", tryCount);
        f("statusCode", statusCode);
        f("data", data);
    }
};

std::chrono::milliseconds Duration(double seconds) { return std::chrono::milliseconds(std::llround(seconds * 1000)); }

}  // namespace

void RequestSender::Send(HttpRequest request, int tryCount) {
    request.timeout = Duration(LocalPlugin::Instance().options.requestTimeout);
    _deliveries.emplace_back(request, tryCount);
}

void RequestSender::Run(engine::Phase phase) {
    if (phase != engine::Phase::Input) return;
    _deliveries.remove_if([](const Delivery& delivery) {
        if (!delivery.call.IsDone()) return false;
        ReportIfFailed(delivery);
        return true;
    });
}

void RequestSender::OnQuit() {
    const auto deadline = std::chrono::steady_clock::now() + Duration(LocalPlugin::Instance().options.drainAtQuit);
    for (const Delivery& delivery : _deliveries) {
        delivery.call.WaitUntil(deadline);
        ReportIfFailed(delivery);
    }
    _deliveries.clear();
}

void RequestSender::ReportIfFailed(const Delivery& delivery) {
    // A call that is given up at quit counts as one that found no connection.
    const HttpResponse response = delivery.call.IsDone() ? delivery.call.Response() : HttpResponse();
    if (response.outcome == HttpOutcome::Success) return;
    const HttpRequest& sent = delivery.request;
    const FailureReport report{RequestTypeOf(sent.url), sent.method,     sent.url,
                               delivery.tryCount,       response.status, sent.body};
    SendToSceneObject(LocalPlugin::kReceiver, "OnFailedRequest", engine::ToJson(report));
}

}  // namespace platform
