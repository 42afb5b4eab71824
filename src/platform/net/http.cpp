#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>

#include "platform/net/url.h"

namespace platform {

/// What a call shares with the transfer thread.
struct HttpTransfer {
    HttpRequest request;
    std::promise<HttpResponse> promise;
    std::shared_future<HttpResponse> response = promise.get_future().share();
    std::atomic<bool> isAbandoned = false;

    void FailToConnect(std::string error) { promise.set_value({.error = std::move(error)}); }
};

namespace {

constexpr size_t kLargestBody = 16 * 1024 * 1024;
constexpr long kMostRedirects = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kIdleMilliseconds = 1000;

/// A transfer as curl sees it, from joining the multi handle to leaving it.
class ActiveTransfer {
public:
    ActiveTransfer(CURLM* multi, std::shared_ptr<HttpTransfer> transfer)
        : _multi(multi), _transfer(std::move(transfer)) {
        Configure(_transfer->request);
        curl_multi_add_handle(_multi, _easy);
    }
    ActiveTransfer(const ActiveTransfer&) = delete;
    ActiveTransfer& operator=(const ActiveTransfer&) = delete;
    ~ActiveTransfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool Owns(const CURL* easy) const { return easy == _easy; }
    bool IsOver() const { return _isFinished || _transfer->isAbandoned; }

    void Finish(CURLcode result) {
        _isFinished = true;
        if (result != CURLE_OK) return _transfer->FailToConnect(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{HttpOutcome::Success, static_cast<int>(status), std::move(_body), {}};
        if (status >= kFirstErrorStatus) {
            response.outcome = HttpOutcome::ProtocolError;
            response.error = fmt::format("HTTP status {}", status);
        }
        _transfer->promise.set_value(std::move(response));
    }

private:
    static size_t Receive(char* data, size_t, size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        if (body.size() + size > kLargestBody) return 0;
        body.append(data, size);
        return size;
    }

    void Configure(const HttpRequest& request) {
        for (const auto& [name, value] : request.headers) {
            _headers = curl_slist_append(_headers, fmt::format("{}: {}", name, value).c_str());
        }
        // Without this, curl holds a long body back to wait for the server's go-ahead.
        _headers = curl_slist_append(_headers, "Expect:");

        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(_easy, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        if (request.method == "GET") return;
        curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDS, request.body.data());
    }

    CURLM* _multi;
    std::shared_ptr<HttpTransfer> _transfer;
    CURL* _easy = curl_easy_init();
    curl_slist* _headers = nullptr;
    std::string _body;
    bool _isFinished = false;
};

/// Runs all transfers side by side. It starts with the first real request.
class TransferThread {
public:
    static TransferThread& Instance() {
        static TransferThread instance;
        return instance;
    }

    void Add(std::shared_ptr<HttpTransfer> transfer) {
        const std::lock_guard lock(_mutex);
        _waiting.push_back(std::move(transfer));
        curl_multi_wakeup(_multi);
    }

private:
    TransferThread() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        _multi = curl_multi_init();
        _thread = std::thread(&TransferThread::Run, this);
    }

    ~TransferThread() {
        _isStopping = true;
        curl_multi_wakeup(_multi);
        _thread.join();
        _active.clear();
        curl_multi_cleanup(_multi);
        curl_global_cleanup();
    }

    void Run() {
        while (!_isStopping) {
            StartWaiting();
            int running = 0;
            curl_multi_perform(_multi, &running);
            CollectResults();
            std::erase_if(_active, [](const auto& transfer) { return transfer->IsOver(); });
            curl_multi_poll(_multi, nullptr, 0, kIdleMilliseconds, nullptr);
        }
    }

    void StartWaiting() {
        const std::lock_guard lock(_mutex);
        for (auto& transfer : std::exchange(_waiting, {})) {
            _active.push_back(std::make_unique<ActiveTransfer>(_multi, std::move(transfer)));
        }
    }

    void CollectResults() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(_multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            for (const auto& transfer : _active) {
                if (transfer->Owns(message->easy_handle)) transfer->Finish(message->data.result);
            }
        }
    }

    CURLM* _multi = nullptr;
    std::mutex _mutex;
    std::vector<std::shared_ptr<HttpTransfer>> _waiting;
    std::vector<std::unique_ptr<ActiveTransfer>> _active;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

bool BreaksLine(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

/// A line break would let a method or header write further headers.
bool IsWellFormed(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
        if (BreaksLine(name) || BreaksLine(value)) return false;
    }
    return !BreaksLine(request.method);
}

}  // namespace

HttpCall::HttpCall(HttpRequest request) : _transfer(std::make_shared<HttpTransfer>()) {
    _transfer->request = std::move(request);
    if (!IsWebUrl(_transfer->request.url)) {
        _transfer->FailToConnect("Not an http or https address");
    } else if (!IsWellFormed(_transfer->request)) {
        _transfer->FailToConnect("Malformed request");
    } else {
        TransferThread::Instance().Add(_transfer);
    }
}

HttpCall::~HttpCall() { _transfer->isAbandoned = true; }

bool HttpCall::IsDone() const {
    return _transfer->response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const HttpResponse& HttpCall::Response() const { return _transfer->response.get(); }

bool HttpCall::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    return _transfer->response.wait_until(deadline) == std::future_status::ready;
}

}  // namespace platform
