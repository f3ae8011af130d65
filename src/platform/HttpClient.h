// HTTP(S) over libcurl's multi interface, driven from the main thread: start a request, then
// call Poll() once per frame (on the client or on any request handle) until IsDone(). No
// callback ever runs on another thread and nothing blocks unless a wait is asked for.
// Certificate and host-name checks are always on (an extra CA file can be trusted for a test
// server); connect and overall time-outs are always set; plain http:// is refused except to
// loopback hosts; redirects are not followed; "Expect: 100-continue" is never sent.
//
//   platform::HttpClient http({.caFile = servers.CaFile()});
//   auto req = http.PostForm(url, {{"uid", uid}, {"data", payload}});
//   ... each frame: req->Poll(); if (req->IsDone()) use req->Result();
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bytes.h"

namespace platform {

struct HttpOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::string caFile{};                       // trusted in addition to the system's CAs
    size_t maxBodyBytes = 64u * 1024u * 1024u;  // a longer answer fails instead of filling memory
};

struct HttpResult {
    int status = 0;  // HTTP status, 0 when no answer arrived
    Bytes body;
    std::string error;  // transport failure ("" when an answer arrived, whatever its status)
    bool cancelled = false;
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
    std::string BodyText() const { return ToText(body); }
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

class HttpClient;
struct HttpCore;
struct HttpTransfer;

class HttpRequest {
public:
    // Advances every transfer of the owning client (cheap; never blocks).
    void Poll();
    bool IsDone() const;
    // Complete only once IsDone().
    const HttpResult& Result() const;
    // Ends the transfer now; the result says cancelled. No effect once done.
    void Cancel();

    HttpRequest(std::shared_ptr<HttpTransfer> transfer, std::weak_ptr<HttpCore> core);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

private:
    std::shared_ptr<HttpTransfer> transfer_;
    std::weak_ptr<HttpCore> core_;
};

class HttpClient {
public:
    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();  // cancels what is still running
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // application/x-www-form-urlencoded body: fields in the given order, names and values
    // percent-encoded.
    std::shared_ptr<HttpRequest> PostForm(const std::string& url, const FormFields& fields);
    std::shared_ptr<HttpRequest> Get(const std::string& url);

    // Advances all transfers. waitMs > 0 sleeps up to that long for network activity first
    // (tools and tests); the game passes 0.
    void Poll(int waitMs = 0);
    size_t ActiveCount() const;
    // Waits on the transfers of every live client until one of them finishes (true) or
    // until the given time (false); returns at once when none is running. A headless run
    // sleeps here instead of a whole frame, so a frame waits only for what is out.
    static bool WaitForAnyAnswer(std::chrono::steady_clock::time_point until);
    const HttpOptions& Options() const { return options_; }

    static std::string EncodeForm(const FormFields& fields);

private:
    std::shared_ptr<HttpRequest> Start(const std::string& url, const std::string* postBody);

    HttpOptions options_;
    std::shared_ptr<HttpCore> core_;
};

}  // namespace platform
