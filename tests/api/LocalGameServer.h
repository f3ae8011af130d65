// Starts tools/localserver/run for one test fixture (HTTPS with a fresh test CA, or plain
// HTTP), reads its first line for the base addresses, drives its control endpoint, and
// stops it with SIGTERM at the end.
#pragma once

#include <httplib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace apitest {

class LocalGameServer {
public:
    // bundles: the folder served under the asset base (default: the server's own choice);
    // debugKinds: the debug profile, without which every "debug_*" path is unknown.
    LocalGameServer(const std::filesystem::path& dataDir, bool https,
                    const std::filesystem::path& bundles = {}, bool debugKinds = false) {
        std::filesystem::create_directories(dataDir);
        // Built before the fork: the child only execs.
        std::vector<std::string> args{"python3",
                                      std::string(QEL_SOURCE_DIR) + "/tools/localserver/run"};
        if (!https) args.push_back("--http");
        args.insert(args.end(), {"--control", "--data-dir", dataDir.string(), "--seed", "1"});
        if (https) args.insert(args.end(), {"--ca-out", (dataDir / "ca.pem").string()});
        if (!bundles.empty()) args.insert(args.end(), {"--bundles", bundles.string()});
        if (debugKinds) args.push_back("--debug-kinds");
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            execv("/usr/bin/python3", argv.data());
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[2048] = {};
        if (f && fgets(line, sizeof line, f)) {
            std::istringstream in(line);
            std::string pair;
            while (in >> pair) {
                auto eq = pair.find('=');
                if (eq != std::string::npos) info_[pair.substr(0, eq)] = pair.substr(eq + 1);
            }
        }
        if (f) fclose(f);
    }
    ~LocalGameServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
        }
    }
    bool Ok() const { return info_.count("api") && info_.count("control"); }
    std::string Api() const { return Value("api"); }
    std::string Ca() const { return Value("ca"); }

    // A control call; the answer's JSON (null when the call failed).
    nlohmann::json Control(const std::string& method, const std::string& call,
                           const nlohmann::json& body = nlohmann::json::object()) {
        const std::string base = Value("control");
        // "https://127.0.0.1:PORT/control/"
        const auto hostStart = base.find("://") + 3;
        const auto pathStart = base.find('/', hostStart);
        const std::string origin = base.substr(0, pathStart);
        const std::string path = base.substr(pathStart) + call;
        httplib::Client client(origin);
        if (origin.starts_with("https")) client.set_ca_cert_path(Ca().c_str());
        client.set_read_timeout(10, 0);
        auto res =
            method == "GET" ? client.Get(path) : client.Post(path, body.dump(), "application/json");
        if (!res || res->status != 200) return nullptr;
        return nlohmann::json::parse(res->body, nullptr, false);
    }
    // The paths the server received since the log was last cleared, in order.
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (auto& r : Requests()) paths.push_back(r["path"].get<std::string>());
        return paths;
    }
    // The server logs a request once it has dealt with it, which for a held fault is after the
    // client gave up on it: waits (up to 30 s) for count entries, then reads the paths.
    std::vector<std::string> PathsOnceLogged(size_t count) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (;;) {
            std::vector<std::string> paths = Paths();
            if (paths.size() >= count || std::chrono::steady_clock::now() > deadline) return paths;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::vector<nlohmann::json> Requests() {
        auto j = Control("GET", "requests");
        std::vector<nlohmann::json> out;
        if (j.is_object() && j.contains("requests"))
            for (auto& r : j["requests"]) out.push_back(r);
        return out;
    }
    void ClearLog() { Control("POST", "requests/clear"); }

private:
    std::string Value(const std::string& key) const {
        auto it = info_.find(key);
        return it == info_.end() ? "" : it->second;
    }
    pid_t pid_ = -1;
    std::map<std::string, std::string> info_;
};

}  // namespace apitest
