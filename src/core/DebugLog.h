// The program's diagnostic log: lines go to the engine log in builds with the debug tools
// and vanish in release builds. Lines that must appear in every build use eng::Log.
#pragma once

#include <exception>
#include <string_view>

#include "engine/Log.h"

namespace Qel {

struct DebugLog {
#if defined(QEL_DEBUG_TOOLS)
    static void Log(std::string_view text) {
        eng::Log::Info(text);
    }
    static void LogWarning(std::string_view text) {
        eng::Log::Warning(text);
    }
    static void LogError(std::string_view text) {
        eng::Log::Error(text);
    }
#else
    static void Log(std::string_view) {}
    static void LogWarning(std::string_view) {}
    static void LogError(std::string_view) {}
#endif
    // Failures that were caught: written in every build.
    static void LogException(std::string_view what) {
        eng::Log::Error(what);
    }
    static void LogException(const std::exception& e) {
        eng::Log::Error(e.what());
    }
};

}  // namespace Qel
