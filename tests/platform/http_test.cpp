/*
 * Runs the HTTP client against a real httplib server on a loopback port, then checks picture
 * loading, the HMAC function and the URL helpers. The fixture's constructor registers the routes
 * and listens on a thread of its own. A test builds an address with Url() and gives a request to
 * Send(), which waits for the answer; tests about timing hold an HttpCall themselves. The picture
 * member is shared with the server's threads, so it has to be filled before the request that
 * fetches it.
 */
#include "platform/net/http.h"

#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "platform/net/hmac.h"
#include "platform/net/image_loader.h"
#include "platform/net/url.h"
#include "support/temporary_data_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

class HttpTest : public support::WorldTest {
protected:
    HttpTest() {
        setenv("no_proxy", "127.0.0.1", 1);
        _server.Put("/echo", [](const httplib::Request& in, httplib::Response& out) {
            out.set_content(in.get_header_value("App-Id") + ":" + in.body, "text/plain");
        });
        _server.Get(R"(/status/(\d+))", [](const httplib::Request& in, httplib::Response& out) {
            out.status = std::stoi(in.matches[1]);
            if (out.status != 204) out.set_content("why", "text/plain");
        });
        _server.Get("/escape", [](const auto&, httplib::Response& out) { out.set_redirect("file:///etc/hostname"); });
        _server.Get("/hang", [this](const auto&, auto&) { _released.wait(); });
        _server.Get("/picture", [this](const auto&, httplib::Response& out) { out.set_content(picture, "image/png"); });
        _port = _server.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _server.listen_after_bind(); });
        while (!_server.is_running()) std::this_thread::sleep_for(1ms);
    }

    // The promise comes first: a handler still waiting in /hang would keep the server's workers,
    // and with them join(), from ending. The join must come before _thread is destroyed, since
    // destroying a joinable std::thread terminates the program.
    ~HttpTest() override {
        _release.set_value();
        _server.stop();
        _thread.join();
    }

    std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", _port, path); }

    // The 30 s limit turns a stuck call into an exception instead of a test that never ends.
    static HttpResponse Send(HttpRequest request) {
        const HttpCall call(std::move(request));
        if (!call.WaitUntil(std::chrono::steady_clock::now() + 30s)) throw std::runtime_error("no answer");
        return call.Response();
    }

    std::string picture;

private:
    httplib::Server _server;
    int _port = 0;
    std::promise<void> _release;
    // Must be declared after _release, which its initializer uses. It is shared because two
    // requests to /hang can wait at once.
    std::shared_future<void> _released = _release.get_future().share();
    std::thread _thread;
};

TEST_F(HttpTest, SendsMethodHeadersAndBodyUnchanged) {
    // The length 3 keeps the zero byte and the b; without it the string would end after the a.
    const std::string body = std::string("a\0b", 3) + std::string(5000, 'x');
    const HttpResponse response = Send({"PUT", Url("/echo"), {{"App-Id", "7"}, {"Content-Type", "text/plain"}}, body});
    EXPECT_EQ(response.outcome, HttpOutcome::Success);
    EXPECT_EQ(response.body, "7:" + body);
}

TEST_F(HttpTest, SortsAnswersIntoOutcomes) {
    using enum HttpOutcome;
    // An HTTP error keeps its status and body, while a call without an acceptable answer reports
    // status 0 and an empty body. The redirect to a file address belongs to the second kind and
    // does not show up as a 302.
    const std::tuple<std::string, HttpOutcome, int, const char*> cases[] = {
        {Url("/status/200"), Success, 200, "why"},       {Url("/status/204"), Success, 204, ""},
        {Url("/status/400"), ProtocolError, 400, "why"}, {Url("/status/503"), ProtocolError, 503, "why"},
        {"http://127.0.0.1:1/", ConnectionError, 0, ""}, {Url("/escape"), ConnectionError, 0, ""},
    };
    for (const auto& [url, outcome, status, body] : cases) {
        const HttpResponse response = Send({.url = url});
        EXPECT_EQ(std::tie(response.outcome, response.status, response.body), std::tie(outcome, status, body)) << url;
        EXPECT_EQ(response.error.empty(), outcome == Success) << url;
    }
}

TEST_F(HttpTest, RefusesOtherSchemesAndSmuggledHeadersAtOnce) {
    // The last value would, if sent as it stands, end its header line and start a second header
    // named Evil.
    const HttpRequest requests[] = {{.url = ""},
                                    {.url = "/user/open"},
                                    {.url = "file:///etc/hostname"},
                                    {.url = Url("/status/200"), .headers = {{"App-Id", "1\r\nEvil: 1"}}}};
    for (const HttpRequest& request : requests) {
        const HttpCall call(request);
        ASSERT_TRUE(call.IsDone()) << request.url;
        EXPECT_EQ(call.Response().outcome, HttpOutcome::ConnectionError);
    }
}

TEST_F(HttpTest, AHangingCallHoldsUpNoOtherAndEndsOnlyWithATimeout) {
    // Destroyed at the end of the test body, before the fixture releases /hang, so destroying a
    // pending call must not wait for its answer.
    const HttpCall hanging({.url = Url("/hang")});
    EXPECT_EQ(Send({.url = Url("/status/200")}).status, 200);
    EXPECT_EQ(Send({.url = Url("/hang"), .timeout = 50ms}).outcome, HttpOutcome::ConnectionError);
    EXPECT_FALSE(hanging.IsDone());
}

TEST_F(HttpTest, AServerWithACertificateOfItsOwnMakingIsToldNothing) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Subject and issuer are the same name and the key signs its own certificate, so no authority
    // vouches for it.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    ASSERT_GT(X509_sign(certificate.get(), key.get(), EVP_sha256()), 0);

    httplib::SSLServer server(certificate.get(), key.get());
    ASSERT_TRUE(server.is_valid());
    std::atomic<int> received = 0;
    server.Get("/", [&received](const auto&, auto&) { ++received; });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Joins when it goes out of scope, so server.stop() has to run first. Being declared after the
    // server and the counter, it ends before they are destroyed.
    const std::jthread listener([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::sleep_for(1ms);
    const HttpResponse response = Send({.url = fmt::format("https://127.0.0.1:{}/", port)});
    server.stop();

    EXPECT_EQ(response.outcome, HttpOutcome::ConnectionError);
    EXPECT_THAT(response.error, testing::HasSubstr("certificate"));
    // Zero shows that the client gave up before its request reached the handler.
    EXPECT_EQ(received, 0);
}

TEST_F(HttpTest, LoadsPicturesUprightAndReportsWhatIsNone) {
    const support::TemporaryDataFolder folder;
    engine::Texture texture(1, 2, engine::Color32{0, 0, 0, 255});
    // Red sits in row 1 of a black picture two rows high; loaded upside down, Pixel(0, 1).r would
    // be 0 instead of 200.
    texture.SetPixel(0, 1, {200, 0, 0, 255});
    ASSERT_TRUE(texture.SavePng(folder.Root() + "/a.png"));
    picture = engine::files::Read(folder.Root() + "/a.png");

    const auto load = [this](const std::string& url) {
        const auto task = ImageLoader::Load(url);
        for (; !task.IsDone(); Step()) std::this_thread::sleep_for(1ms);
        return task;
    };
    EXPECT_EQ(load(Url("/picture")).Result()->texture->Pixel(0, 1).r, 200);
    // The first address answers with text instead of an image, and the last names a PNG that
    // exists, so it fails for its scheme and not for a missing file.
    for (const std::string& url : {Url("/status/200"), Url("/status/404"), "file://" + folder.Root() + "/a.png"}) {
        EXPECT_EQ(load(url).Status(), TaskStatus::Failed) << url;
    }
}

TEST(Hmac, MatchesThePublishedVectors) {
    EXPECT_EQ(HmacSha256Hex("what do ya want for nothing?", "Jefe"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(HmacSha256Hex({}, {}), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST(Url, EscapesAndSplits) {
    // A space becomes a plus, so a real plus has to become %2B; ü is escaped as its two UTF-8
    // bytes.
    EXPECT_EQ(EscapeUrl("a b+c&ü\n"), "a+b%2Bc%26%C3%BC%0A");
    EXPECT_EQ(UrlPathAndQuery("https://host:1/v2/events?a=1#top"), "/v2/events?a=1");
    EXPECT_EQ(UrlPathAndQuery("https://host"), "/");
}

}  // namespace
}  // namespace platform
