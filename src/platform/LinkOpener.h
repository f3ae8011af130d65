// Opens a link in the desktop's browser. Only https:// links, and http:// to this machine,
// are opened; anything else (other schemes, malformed text) is refused and logged. The
// browser is started only in a window run (xdg-open, no shell involved); headless runs and
// tests just record the link.
#pragma once

#include <string>
#include <vector>

namespace platform {

class LinkOpener {
public:
    explicit LinkOpener(bool windowRun = false) : windowRun_(windowRun) {}
    // False when refused or when the opener could not be started.
    bool Open(const std::string& url);
    // Every link accepted, in order (opened or only recorded).
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    bool windowRun_;
    std::vector<std::string> opened_;
};

}  // namespace platform
