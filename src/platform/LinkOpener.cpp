#include "platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/Log.h"
#include "platform/Url.h"

extern char** environ;

namespace platform {

bool LinkOpener::Open(const std::string& url) {
    if (!Url::IsAllowed(url)) {
        eng::Log::Warning("LinkOpener: refused a link that is not https (or http to this machine)");
        return false;
    }
    opened_.push_back(url);
    if (!windowRun_) {
        eng::Log::Info("LinkOpener: recorded " + url);
        return true;
    }
    // argv, not a shell line: the URL can never become a command (it starts with a scheme,
    // so it cannot pass for an option either).
    std::string program = "xdg-open";
    std::vector<char*> argv = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        eng::Log::Warning("LinkOpener: cannot start xdg-open");
        return false;
    }
    // xdg-open hands the link over and exits at once; reap it if it already has, without
    // holding the frame.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    eng::Log::Info("LinkOpener: opened " + url);
    return true;
}

}  // namespace platform
