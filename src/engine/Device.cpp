/*
 * Answers time and locale questions from the operating system, and holds the process-wide slot
 * through which another device can take the system's place. Device() looks at that slot on every
 * call, so a swap by SetDevice or ScopedFakeDevice shows at the next query.
 */
#include "engine/Device.h"

#include <chrono>
#include <clocale>
#include <cstdlib>
#include <ctime>

namespace eng {
namespace {

std::unique_ptr<DeviceEnvironment>& Override() {
    static std::unique_ptr<DeviceEnvironment> device;
    return device;
}

// "ja_JP.UTF-8" -> language "ja", country "JP"; "C" and "POSIX" read as English, US.
std::string LocaleName() {
    // The first variable that is set and not empty wins, in POSIX order of precedence.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v) return v;
    }
    return "C";
}

}  // namespace

int64_t SystemDevice::UtcNowMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemDevice::MonotonicMillis() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int SystemDevice::LocalUtcOffsetSeconds(int64_t utcMillis) const {
    std::time_t t = static_cast<std::time_t>(utcMillis / 1000);
    std::tm local{};
    // tm_gmtoff counts daylight saving in force at t, so the offset can differ between two times
    // in one zone.
    localtime_r(&t, &local);
    return static_cast<int>(local.tm_gmtoff);
}

std::string SystemDevice::LanguageCode() const {
    std::string name = LocaleName();
    if (name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return "en";
    return name.substr(0, name.find_first_of("_.@"));
}

std::string SystemDevice::CountryCode() const {
    std::string name = LocaleName();
    auto us = name.find('_');
    if (us == std::string::npos) return "US";
    // For "de_DE.UTF-8", us is 2 and the dot is at 5, so 5 - 2 - 1 = 2 letters, "DE". Without a
    // suffix the length is huge and substr stops at the end.
    return name.substr(us + 1, name.find_first_of(".@", us) - us - 1);
}

char SystemDevice::DecimalSeparator() const {
    // The process locale stays "C" for parsing; the user's number format is read from LC_NUMERIC.
    const char* v = std::getenv("LC_NUMERIC");
    std::string name = v && *v ? v : LocaleName();
    for (const char* comma : {"de", "fr", "es", "it", "ru", "pt", "nl", "pl", "tr", "id"}) {
        if (name.rfind(comma, 0) == 0) return ',';
    }
    return '.';
}

DeviceEnvironment& Device() {
    static SystemDevice system;
    auto& o = Override();
    return o ? *o : static_cast<DeviceEnvironment&>(system);
}

std::unique_ptr<DeviceEnvironment> SetDevice(std::unique_ptr<DeviceEnvironment> device) {
    auto previous = std::move(Override());
    Override() = std::move(device);
    return previous;
}

ScopedFakeDevice::ScopedFakeDevice() {
    auto fake = std::make_unique<FakeDevice>();
    // SetDevice takes ownership below, so this pointer holds only until the fake is replaced and
    // destroyed.
    fake_ = fake.get();
    previous_ = SetDevice(std::move(fake));
}

ScopedFakeDevice::~ScopedFakeDevice() { SetDevice(std::move(previous_)); }

}  // namespace eng
