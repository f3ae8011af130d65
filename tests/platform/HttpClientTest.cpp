#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "LocalHttpServer.h"
#include "platform/HttpClient.h"

namespace platform {
namespace {

// A socket that listens and never accepts: connections complete, no answer ever comes.
class SilentListener {
public:
    SilentListener() {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        listen(fd_, 8);
        socklen_t len = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
    }
    ~SilentListener() { close(fd_); }
    int port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port that nothing listens on.
int ClosedPort() {
    SilentListener probe;
    return probe.port();  // closed again when probe goes
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& s = server_.server();
        s.Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content("body=" + req.body + "\nct=" + req.get_header_value("Content-Type") +
                                "\nexpect=" + req.get_header_value("Expect") +
                                "\nb=" + req.get_param_value("b"),
                            "text/plain");
        });
        s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("boom", "text/plain");
        });
        s.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            std::string all;
            for (int i = 0; i < 256; ++i) all.push_back(static_cast<char>(i));
            res.set_content(all, "application/octet-stream");
        });
        ASSERT_TRUE(server_.Start());
    }
    test::LocalHttpServer server_;
};

TEST_F(HttpClientTest, FormPostRoundTripKeepsOrderAndEncodes) {
    HttpClient client;
    const std::string longValue(3000, 'z');  // large enough that curl would ask for 100-continue
    auto req = client.PostForm(server_.Url("/form"),
                               {{"uid", "u 1"}, {"b", "x+y=z&破"}, {"data", longValue}});
    ASSERT_TRUE(test::Finish(client, *req));
    const HttpResult& r = req->Result();
    ASSERT_TRUE(r.Succeeded()) << r.error;
    const std::string body = r.BodyText();
    EXPECT_NE(body.find("body=uid=u%201&b=x%2By%3Dz%26%E7%A0%B4&data=zzz"), std::string::npos)
        << body;
    EXPECT_NE(body.find("ct=application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_NE(body.find("expect=\n"), std::string::npos) << "no Expect header may be sent";
    EXPECT_NE(body.find("b=x+y=z&破"), std::string::npos) << "the server decodes what we encoded";
    EXPECT_EQ(client.ActiveCount(), 0u);
}

TEST_F(HttpClientTest, GetBytesAndServerErrors) {
    HttpClient client;
    auto bytes = client.Get(server_.Url("/bytes"));
    auto fail = client.Get(server_.Url("/fail"));
    // Polling either handle drives both.
    for (int i = 0; i < 500 && !(bytes->IsDone() && fail->IsDone()); ++i) {
        bytes->Poll();
        client.Poll(10);
    }
    ASSERT_TRUE(bytes->Result().Succeeded()) << bytes->Result().error;
    ASSERT_EQ(bytes->Result().body.size(), 256u);
    EXPECT_EQ(bytes->Result().body[255], 255);
    // A 500 is an answer, not a transport failure.
    EXPECT_EQ(fail->Result().status, 500);
    EXPECT_TRUE(fail->Result().error.empty());
    EXPECT_FALSE(fail->Result().Succeeded());
    EXPECT_EQ(fail->Result().BodyText(), "boom");
}

TEST_F(HttpClientTest, OversizedAnswerFails) {
    HttpClient client({.maxBodyBytes = 100});
    auto req = client.Get(server_.Url("/bytes"));
    ASSERT_TRUE(test::Finish(client, *req));
    EXPECT_FALSE(req->Result().error.empty());
    EXPECT_TRUE(req->Result().body.empty());
}

TEST(HttpClientFailureTest, RefusedConnectionTimeoutCancelAndPolicy) {
    HttpClient client({.connectTimeoutMs = 2000, .totalTimeoutMs = 400});

    auto refused = client.Get("http://127.0.0.1:" + std::to_string(ClosedPort()) + "/");
    ASSERT_TRUE(test::Finish(client, *refused));
    EXPECT_EQ(refused->Result().status, 0);
    EXPECT_FALSE(refused->Result().error.empty());

    SilentListener silent;
    const std::string silentUrl = "http://127.0.0.1:" + std::to_string(silent.port()) + "/";
    auto late = client.PostForm(silentUrl, {{"a", "1"}});
    ASSERT_TRUE(test::Finish(client, *late, 5000)) << "the overall time-out must end it";
    EXPECT_NE(late->Result().error.find("Timeout"), std::string::npos) << late->Result().error;
    EXPECT_FALSE(late->Result().cancelled);

    auto cancelled = client.Get(silentUrl);
    client.Poll(20);
    ASSERT_FALSE(cancelled->IsDone());
    cancelled->Cancel();
    EXPECT_TRUE(cancelled->IsDone());
    EXPECT_TRUE(cancelled->Result().cancelled);
    EXPECT_EQ(client.ActiveCount(), 0u);

    // Plain http leaves this machine never; other schemes never.
    for (const char* url : {"http://example.com/", "http://10.0.0.1/", "ftp://127.0.0.1/",
                            "file:///etc/passwd", "http://127.0.0.1@evil.test/", "not a url"}) {
        auto r = client.Get(url);
        EXPECT_TRUE(r->IsDone()) << url;
        EXPECT_NE(r->Result().error.find("refused"), std::string::npos) << url;
    }
}

TEST(HttpClientTlsTest, CertificateMustVerify) {
    test::TempDir dir;
    test::LocalHttpServer server(&dir);
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hi", "text/plain");
    });
    ASSERT_TRUE(server.Start()) << "needs the openssl tool";
    const std::string url = server.Url("/hello", "https");

    HttpClient strict;
    auto refused = strict.Get(url);
    ASSERT_TRUE(test::Finish(strict, *refused));
    EXPECT_EQ(refused->Result().status, 0);
    EXPECT_FALSE(refused->Result().error.empty()) << "a self-signed certificate must not verify";

    HttpClient trusting({.caFile = server.certFile()});
    auto ok = trusting.Get(url);
    ASSERT_TRUE(test::Finish(trusting, *ok));
    ASSERT_TRUE(ok->Result().Succeeded()) << ok->Result().error;
    EXPECT_EQ(ok->Result().BodyText(), "hi");

    // Trusted CA, wrong host name: the host check still refuses it.
    auto wrongHost = trusting.Get("https://localhost:" + std::to_string(server.port()) + "/hello");
    ASSERT_TRUE(test::Finish(trusting, *wrongHost));
    EXPECT_FALSE(wrongHost->Result().error.empty());
}

// The exit handlers end statics in the reverse order of their making. The engine holds the
// request layer's client in a static made before that client, so when the process ends
// through exit() (a lost display ends it so) the client is destroyed after every static the
// HTTP layer made on its first use, with its transfer still out. Each case runs in a fresh
// process, so no earlier test has made those statics first.
TEST(HttpClientExitTest, AClientOutlivingTheExitHandlersEndsCleanlyWithItsRequestOut) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https, the request received" : "http, the connection unanswered");
        EXPECT_EXIT(
            {
                static std::unique_ptr<HttpClient> owner;  // as the engine's static
                static test::TempDir dir;
                static std::atomic<bool> received{false};
                static SilentListener silent;
                // Never destroyed: its thread is held in the handler until the process ends.
                static auto* server = new test::LocalHttpServer(tls ? &dir : nullptr);
                std::string url = "http://127.0.0.1:" + std::to_string(silent.port()) + "/";
                HttpOptions options;
                if (tls) {
                    server->server().Get("/held", [](const httplib::Request&, httplib::Response&) {
                        received = true;
                        for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
                    });
                    if (!server->Start()) std::_Exit(3);
                    url = server->Url("/held", "https");
                    options.caFile = server->certFile();
                }
                owner = std::make_unique<HttpClient>(options);
                static std::shared_ptr<HttpRequest> request = owner->Get(url);
                for (int i = 0; i < 500 && tls && !received; ++i) owner->Poll(10);
                owner->Poll(10);
                if (request->IsDone() || (tls && !received)) std::_Exit(4);
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

}  // namespace
}  // namespace platform
