// The local game server for a benchmark run: plain HTTP on a free port, this build's
// bundles, its control endpoint for preparing accounts.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>

extern char** environ;

namespace qelbench {

class LocalServer {
public:
    // name: the stem of the run's temporary folder, one per process.
    explicit LocalServer(const std::string& name) {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / (name + "_" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        int out[2];
        if (pipe(out) != 0) return;
        const std::string run = std::string(QEL_SOURCE_DIR) + "/tools/localserver/run";
        const std::string data = (dir_ / "server").string();
        const std::string bundles = std::string(QEL_GENERATED_CONTENT_DIR) + "/bundles";
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int null = ::open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            execl("/usr/bin/python3", "python3", run.c_str(), "--http", "--control", "--data-dir",
                  data.c_str(), "--bundles", bundles.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(out[1]);
        FILE* f = fdopen(out[0], "r");
        char line[2048] = {};
        if (f && fgets(line, sizeof line, f)) {
            std::istringstream in(line);
            std::string pair;
            while (in >> pair) {
                const auto eq = pair.find('=');
                if (eq != std::string::npos) info_[pair.substr(0, eq)] = pair.substr(eq + 1);
            }
        }
        if (f) fclose(f);
    }
    ~LocalServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    bool Ok() const { return info_.count("api") && info_.count("asset") && info_.count("control"); }
    // Posts body (a Python dict literal) to the control endpoint's path, as "settings";
    // false when the call failed.
    bool PostControl(const std::string& path, const std::string& body) const {
        return RunPython(
            "import json,sys,urllib.request as u\n"
            "u.urlopen(u.Request(sys.argv[1]+'" +
            path + "',json.dumps(" + body + ").encode(),{'Content-Type':'application/json'}))\n");
    }
    // Posts fields to the newest account (a Python dict literal, which may call at(minutes):
    // the server clock's now plus minutes as a UTC date text); false when the call failed.
    bool PostToNewestAccount(const std::string& fields) const {
        // The control endpoint takes plain JSON posts; Python's own client keeps the
        // benchmark free of an HTTP library.
        const std::string script =
            "import json,sys,time,urllib.request as u\n"
            "base=sys.argv[1]\n"
            "at=lambda m:str((621355968000000000+int((time.time()+m*60)*10**7))|(1<<62))\n"
            "accounts=json.load(u.urlopen(base+'accounts'))['accounts']\n"
            "body=dict(" +
            fields +
            ")\n"
            "body['user_id']=max(int(a['user_id']) for a in accounts)\n"
            "u.urlopen(u.Request(base+'account',json.dumps(body).encode(),"
            "{'Content-Type':'application/json'}))\n";
        return RunPython(script);
    }
    std::string Api() const { return info_.at("api"); }
    std::string Asset() const { return info_.at("asset"); }
    std::filesystem::path Dir() const { return dir_; }

private:
    // Runs script with the control endpoint's address as its argument.
    bool RunPython(const std::string& script) const {
        const std::string control = info_.at("control");
        const char* argv[] = {"python3", "-c", script.c_str(), control.c_str(), nullptr};
        pid_t pid = -1;
        if (posix_spawn(&pid, "/usr/bin/python3", nullptr, nullptr, const_cast<char**>(argv),
                        environ) != 0)
            return false;
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    pid_t pid_ = -1;
    std::filesystem::path dir_;
    std::map<std::string, std::string> info_;
};

}  // namespace qelbench
