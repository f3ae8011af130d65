// A cpp-httplib server on 127.0.0.1 running on its own thread for the length of a test,
// plain or TLS (a self-signed certificate made with the openssl tool at test time).
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "TempDir.h"
#include "platform/HttpClient.h"

namespace platform::test {

class LocalHttpServer {
public:
    // tlsDir given: serve TLS with a certificate for IP 127.0.0.1 written to tlsDir/cert.pem.
    explicit LocalHttpServer(const TempDir* tlsDir = nullptr) {
        if (tlsDir != nullptr) {
            certFile_ = (*tlsDir / "cert.pem").string();
            const std::string key = (*tlsDir / "key.pem").string();
            const std::string cmd =
                "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                "-addext subjectAltName=IP:127.0.0.1 -keyout " +
                key + " -out " + certFile_ + " >/dev/null 2>&1";
            if (std::system(cmd.c_str()) == 0)
                server_ = std::make_unique<httplib::SSLServer>(certFile_.c_str(), key.c_str());
        } else {
            server_ = std::make_unique<httplib::Server>();
        }
    }
    ~LocalHttpServer() { Stop(); }

    httplib::Server& server() { return *server_; }
    bool Start() {
        if (!server_ || !server_->is_valid()) return false;
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return false;
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        for (int i = 0; i < 200 && !server_->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return server_->is_running();
    }
    void Stop() {
        if (thread_.joinable()) {
            server_->stop();
            thread_.join();
        }
    }
    int port() const { return port_; }
    std::string Url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::string& certFile() const { return certFile_; }

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = -1;
    std::string certFile_;
};

// Polls until the request is done or maxMs passed; false on the latter.
inline bool Finish(HttpClient& client, HttpRequest& request, int maxMs = 10'000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
    while (!request.IsDone() && std::chrono::steady_clock::now() < end) client.Poll(20);
    return request.IsDone();
}

}  // namespace platform::test
