// The app's identity and version: the version number goes with every request and the login
// body; names and package ids are configuration values of this build.
#pragma once

#include <string>

namespace Qel {

// Holds constants and static functions only; the deleted constructor keeps anyone from creating an
// instance.
class Identification {
public:
    Identification() = delete;

    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 0;
    static constexpr int MinorDecimalVersion = 4;
    // Appears only in the long version text and GetBuildVersion, so raising it alone leaves the
    // number sent with the login unchanged.
    static constexpr int BuildVersion = 29;

    static constexpr int GetVersion() {
        // 1, 0 and 4 give 1000004. The minor and decimal parts must stay below 1000, or they would
        // carry into the field above and two versions could share a number.
        return MajorVersion * 1000000 + MinorVersion * 1000 + MinorDecimalVersion;
    }
    static std::string GetVersionString() {
        return std::to_string(MajorVersion) + "." + std::to_string(MinorVersion) + "." +
               std::to_string(MinorDecimalVersion);
    }
    static std::string GetVersionStringLong() {
        return GetVersionString() + "." + std::to_string(BuildVersion);
    }
    static constexpr int GetBuildVersion() { return BuildVersion; }
    static constexpr int GetMajorVersion() { return MajorVersion; }
    static constexpr int GetMinorVersion() { return MinorVersion; }
    static constexpr int GetMinorDecimalVersion() { return MinorDecimalVersion; }

    static std::string GetGameName() { return "Qel Dungeon Puzzle"; }
    static std::string GetCompanyName() { return "Qel Games"; }
    static std::string GetBundleId() { return "jp.qel.dungeonpuzzle"; }
    static std::string GetAndroidBundleId() { return GetBundleId(); }
    static std::string GetiOSBundleId(bool isDebug) {
        // The debug id is a separate literal, so a change to GetBundleId does not reach it.
        return isDebug ? "jp.qel.dungeonpuzzle.dev" : GetBundleId();
    }
    static std::string GetItunesStoreId() { return "0000000000"; }
};

}  // namespace Qel
