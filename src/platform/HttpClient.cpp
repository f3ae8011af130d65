/*
 * Runs HTTP transfers on one curl multi handle per client. Start checks the URL, sets up an easy
 * handle and files the transfer in the core's running map; Drive moves the bytes, takes finished
 * transfers out and fills in their results. A request handle shares its transfer but holds the
 * core only weakly, so it can outlive the client. Every way a transfer ends passes through Finish,
 * which sets the done flag that callers wait for.
 */
#include "platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/Url.h"

namespace platform {

// State of one transfer, shared by the request handle and, while it runs, the core's map. curl
// holds raw pointers to it (error buffer, write target), so it must stay at one address for as
// long as the easy handle is in use.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    size_t maxBody = 0;
    bool overflow = false;
    bool done = false;
    HttpResult result;

    // The easy handle goes first because it still refers to the header list. Freeing a null list
    // does nothing.
    ~HttpTransfer() {
        if (easy != nullptr) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

struct HttpCore;

namespace {
// Every live client's transfers, so one wait can cover them all (main thread only). Never
// destroyed: a client owned by a static made before it ends after it in the exit handlers.
std::vector<HttpCore*>& LiveCores() {
    static auto* cores = new std::vector<HttpCore*>;
    return *cores;
}
}  // namespace

// One multi handle and the transfers on it. Each key in the map is its transfer's own easy handle,
// and the shared pointer keeps the transfer alive while curl may still write to it.
struct HttpCore {
    CURLM* multi = nullptr;
    std::map<CURL*, std::shared_ptr<HttpTransfer>> running;

    HttpCore() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
        LiveCores().push_back(this);
    }
    // Easy handles are detached before the multi handle is cleaned up, the order curl requires.
    // Request handles that callers still hold then show a done, cancelled result.
    ~HttpCore() {
        std::erase(LiveCores(), this);
        for (auto& [easy, transfer] : running) {
            curl_multi_remove_handle(multi, easy);
            Finish(*transfer, "client closed", true);
        }
        running.clear();
        curl_multi_cleanup(multi);
        curl_global_cleanup();
    }

    static void Finish(HttpTransfer& t, std::string error, bool cancelled) {
        t.result.error = std::move(error);
        t.result.cancelled = cancelled;
        if (!t.result.error.empty() && cancelled) t.result.status = 0;
        t.done = true;
    }

    void Drive(int waitMs) {
        if (running.empty()) return;
        int stillRunning = 0;
        // This call only sleeps until there is activity or the time is up; curl_multi_perform
        // below does the actual work.
        if (waitMs > 0) curl_multi_poll(multi, nullptr, 0, waitMs, nullptr);
        curl_multi_perform(multi, &stillRunning);
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg != CURLMSG_DONE) continue;
            // The handle and the code are copied out first, because msg is no longer valid once
            // the handle is removed.
            CURL* easy = msg->easy_handle;
            const CURLcode code = msg->data.result;
            auto it = running.find(easy);
            curl_multi_remove_handle(multi, easy);
            if (it == running.end()) continue;
            // Keeps the transfer alive past the erase. If the map held the last reference, the
            // easy handle would otherwise be freed before curl_easy_getinfo uses it.
            std::shared_ptr<HttpTransfer> t = it->second;
            running.erase(it);
            long status = 0;
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
            std::string error;
            // An oversized body makes WriteBody abort, which curl reports as a plain write error,
            // so the flag is tested first to name the real cause.
            if (t->overflow) {
                error = "answer larger than " + std::to_string(t->maxBody) + " bytes";
            } else if (code != CURLE_OK) {
                error = curl_easy_strerror(code);
                if (t->errorBuffer[0] != '\0') error += std::string(": ") + t->errorBuffer;
            }
            // An HTTP error is still an answer: a 404 gives status 404, its body and an empty
            // error. A transport failure gives status 0 and no body.
            t->result.status = error.empty() ? static_cast<int>(status) : 0;
            if (!error.empty()) t->result.body.clear();
            Finish(*t, std::move(error), false);
        }
    }

    void Cancel(const std::shared_ptr<HttpTransfer>& t) {
        if (t->done) return;
        auto it = running.find(t->easy);
        if (it != running.end()) {
            curl_multi_remove_handle(multi, t->easy);
            running.erase(it);
        }
        t->result.body.clear();
        Finish(*t, "cancelled", true);
    }
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpTransfer*>(user);
    const size_t n = size * count;
    // Tested before copying, so the body does not grow past the limit: with a limit of 100 and 90
    // bytes held, a piece of 20 is refused whole.
    if (t->result.body.size() + n > t->maxBody) {
        t->overflow = true;
        return 0;  // aborts the transfer
    }
    t->result.body.insert(t->result.body.end(), data, data + n);
    return n;
}

}  // namespace

HttpRequest::HttpRequest(std::shared_ptr<HttpTransfer> transfer, std::weak_ptr<HttpCore> core)
    : transfer_(std::move(transfer)), core_(std::move(core)) {}

// Dropping the last handle cancels a running transfer, so a caller must keep the handle until the
// answer is in.
HttpRequest::~HttpRequest() {
    Cancel();
}

void HttpRequest::Poll() {
    if (transfer_->done) return;
    if (auto core = core_.lock()) {
        core->Drive(0);
    } else {
        HttpCore::Finish(*transfer_, "client closed", true);
    }
}

bool HttpRequest::IsDone() const {
    return transfer_->done;
}
const HttpResult& HttpRequest::Result() const {
    return transfer_->result;
}

void HttpRequest::Cancel() {
    if (transfer_->done) return;
    if (auto core = core_.lock()) {
        core->Cancel(transfer_);
    } else {
        HttpCore::Finish(*transfer_, "cancelled", true);
    }
}

HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options)), core_(std::make_shared<HttpCore>()) {}
HttpClient::~HttpClient() = default;

std::string HttpClient::EncodeForm(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Each written pair holds at least '=', so an empty body means this is the first pair.
        // Fields a=1 and b=2 give "a=1&b=2".
        if (!body.empty()) body.push_back('&');
        body += Url::FormEncode(name);
        body.push_back('=');
        body += Url::FormEncode(value);
    }
    return body;
}

std::shared_ptr<HttpRequest> HttpClient::PostForm(const std::string& url,
                                                  const FormFields& fields) {
    const std::string body = EncodeForm(fields);
    return Start(url, &body);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
    return Start(url, nullptr);
}

// A null postBody means GET. The handle is made before the checks, so a refused or failed start
// also returns one, already done and carrying the error; callers need no null test.
std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url,
                                               const std::string* postBody) {
    auto t = std::make_shared<HttpTransfer>();
    t->maxBody = options_.maxBodyBytes;
    auto request = std::make_shared<HttpRequest>(t, core_);
    if (!Url::IsAllowed(url)) {
        HttpCore::Finish(*t, "refused: only https, or plain http to this machine", false);
        return request;
    }
    t->easy = curl_easy_init();
    if (t->easy == nullptr || core_->multi == nullptr) {
        HttpCore::Finish(*t, "cannot create a transfer", false);
        return request;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options_.caFile.empty()) {
        // CAINFO replaces the default bundle file; the system folder keeps the public CAs.
        curl_easy_setopt(e, CURLOPT_CAINFO, options_.caFile.c_str());
        curl_easy_setopt(e, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    // Zero or a negative option falls back to a fixed limit here and below, because curl takes an
    // overall time-out of 0 as no limit.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS,
                     options_.connectTimeoutMs > 0 ? options_.connectTimeoutMs : 10'000L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS,
                     options_.totalTimeoutMs > 0 ? options_.totalTimeoutMs : 30'000L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    // An empty "Expect:" stops curl from waiting on 100-continue for larger bodies.
    t->headers = curl_slist_append(t->headers, "Expect:");
    if (postBody != nullptr) {
        t->headers =
            curl_slist_append(t->headers, "Content-Type: application/x-www-form-urlencoded");
        // The size must be set before COPYPOSTFIELDS, which uses it to copy the body at once. The
        // copy is needed because PostForm's string is gone when later polls send the data.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, postBody->c_str());
        // curl silently sends a request again when a reused connection turns out closed; a
        // post that the server may already have applied must go out once only.
        curl_easy_setopt(e, CURLOPT_FRESH_CONNECT, 1L);
    }
    // curl does not copy this list, so the transfer owns it until its destructor runs.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    if (curl_multi_add_handle(core_->multi, e) != CURLM_OK) {
        HttpCore::Finish(*t, "cannot start the transfer", false);
        return request;
    }
    core_->running.emplace(e, t);
    // Starts the work at once rather than at the next Poll, so the request may already be done
    // when it is returned.
    core_->Drive(0);
    return request;
}

void HttpClient::Poll(int waitMs) {
    core_->Drive(waitMs);
}

// Counts the running transfers of all clients before and after each round of driving; a lower
// count means that at least one has finished.
bool HttpClient::WaitForAnyAnswer(std::chrono::steady_clock::time_point until) {
    for (;;) {
        size_t running = 0;
        for (HttpCore* core : LiveCores()) running += core->running.size();
        if (running == 0) return false;
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
        // Short slices: one client's socket may wake while another's is being waited on.
        const int slice = static_cast<int>(std::clamp<long>(left.count(), 1, 2));
        size_t after = 0;
        // A copy: finishing a transfer never destroys a core, but stay safe against it.
        const std::vector<HttpCore*> cores = LiveCores();
        for (HttpCore* core : cores) {
            // A lone client may sleep for the full slice; with several, each sleeps at most 1 ms
            // so that the others get their turn soon.
            if (!core->running.empty()) core->Drive(cores.size() == 1 ? slice : 1);
            after += core->running.size();
        }
        if (after < running) return true;
    }
}
size_t HttpClient::ActiveCount() const {
    return core_->running.size();
}

}  // namespace platform
