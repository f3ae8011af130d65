// A content server on 127.0.0.1 for the bundle tests: serves named files under /asset/,
// counts the requests per path, can fail a path a number of times, serve other bytes in
// its place, or hold a path's answer until released; it also notes whether two downloads
// ever ran at once.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/Bytes.h"

namespace coretest {

// The server handles requests on its own threads while the test calls the other methods from its
// thread. The maps and the version list are therefore guarded by mutex_, and the two counters are
// atomic.
class BundleTestServer {
public:
    BundleTestServer() {
        // The captured part after /asset/ is the key used by Put, Hold and the other methods, so
        // their paths have no leading slash.
        server_.Get(R"(/asset/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            // Counted before Serve, so a request that is being held counts as running.
            const int now = ++concurrent_;
            if (now > maxConcurrent_) maxConcurrent_ = now;
            Serve(req.matches[1], req.get_param_value("v"), res);
            --concurrent_;
        });
        server_.set_keep_alive_max_count(1);  // no idle connection holds the shutdown up
        // Binding on the constructing thread makes the port known before AssetBase can be called.
        // The constructor then waits until the server runs, so a test's first request finds it
        // listening.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Held answers are released first, or a waiting handler could delay the shutdown. The thread
    // is joined once stop has ended its listening loop.
    ~BundleTestServer() {
        Release();
        server_.stop();
        thread_.join();
    }

    std::string AssetBase() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/asset/";
    }

    void Put(const std::string& path, platform::Bytes bytes) {
        std::lock_guard lock(mutex_);
        files_[path] = std::move(bytes);
    }
    // Replaces the number of failures left instead of adding to it, so 0 ends them.
    void FailTimes(const std::string& path, int times) {
        std::lock_guard lock(mutex_);
        failures_[path] = times;
    }
    // The next answers for path carry these bytes instead.
    void Substitute(const std::string& path, platform::Bytes bytes, int times) {
        std::lock_guard lock(mutex_);
        substitutes_[path] = {std::move(bytes), times};
    }
    void Hold(const std::string& path) {
        std::lock_guard lock(mutex_);
        held_[path] = true;
    }
    // Frees all held paths at once, for waiting and later requests alike.
    void Release() {
        std::lock_guard lock(mutex_);
        held_.clear();
        cv_.notify_all();
    }
    int Hits(const std::string& path) const {
        std::lock_guard lock(mutex_);
        auto it = hits_.find(path);
        return it == hits_.end() ? 0 : it->second;
    }
    std::vector<std::string> Versions() const {
        std::lock_guard lock(mutex_);
        return versions_;
    }
    int MaxConcurrent() const { return maxConcurrent_; }

private:
    // Counts the hit and notes the version before waiting, so a held request is already visible in
    // Hits.
    void Serve(const std::string& path, const std::string& version, httplib::Response& res) {
        std::unique_lock lock(mutex_);
        ++hits_[path];
        versions_.push_back(version);
        // The wait gives up the mutex, which lets the test call Release or Hits meanwhile. After
        // 20 seconds the answer goes out even without a release.
        cv_.wait_for(lock, std::chrono::seconds(20), [&] { return !held_.count(path); });
        // Failures come before substitutes, so a failed answer does not use up a substitution.
        if (auto f = failures_.find(path); f != failures_.end() && f->second > 0) {
            --f->second;
            res.status = 500;
            return;
        }
        if (auto s = substitutes_.find(path); s != substitutes_.end() && s->second.second > 0) {
            --s->second.second;
            res.set_content(platform::ToText(s->second.first), "application/octet-stream");
            return;
        }
        auto it = files_.find(path);
        if (it == files_.end()) {
            res.status = 404;
            return;
        }
        res.set_content(platform::ToText(it->second), "application/octet-stream");
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::map<std::string, platform::Bytes> files_;
    std::map<std::string, int> failures_;
    // The bytes to send, with the number of answers that still carry them.
    std::map<std::string, std::pair<platform::Bytes, int>> substitutes_;
    // Only the presence of a path counts; the value is not read.
    std::map<std::string, bool> held_;
    std::map<std::string, int> hits_;
    std::vector<std::string> versions_;
    std::atomic<int> concurrent_{0};
    std::atomic<int> maxConcurrent_{0};
};

}  // namespace coretest
