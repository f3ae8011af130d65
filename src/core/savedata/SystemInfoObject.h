// The device facts that the saved settings need: the locale's language and country codes.
#pragma once

#include <string>

#include "engine/Device.h"
#include "engine/Log.h"

namespace Qel {

struct SystemInfoObject {
    // "ja", "zh", "en" as the platform reports it, or "".
    static std::string CurrentLanguage() {
        std::string code = eng::Device().LanguageCode();
        eng::Log::Info("CurrentLanguage [" + code + "]");
        return code;
    }
    static std::string GetContryCodeString() {
        std::string code = eng::Device().CountryCode();
        eng::Log::Info("GetContryCodeString [" + code + "]");
        return code;
    }
    // The vendor identifier exists only on the other phone platform.
    static std::string GetIDFVstring() { return {}; }
};

}  // namespace Qel
