// The client's command-line flags as one small record: parsed once in main, then read by
// start-up and handed to the subsystems that need them (the server-config reader takes the
// server, URL and CA flags).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Qel::App {

struct ClientOptions {
    bool headless = false;
    int frames = -1;  // -1: until quit (headless runs default to kDefaultHeadlessFrames)
    // Stop once the battle's frame N (counted as the tape counts) has been drawn; -1: no.
    int battleFrames = -1;
    // A window run steps this many logic frames for each frame's worth of real time, and a
    // headless run draws one frame in this many; the logic takes the same fixed steps, so
    // a tape replays alike.
    int speed = 1;
    std::filesystem::path screenshot;
    std::string scene;
    std::optional<uint64_t> seed;
    std::filesystem::path dataDir;  // preference store and caches
    std::filesystem::path contentDir;
    std::filesystem::path generatedDir;
    std::string serverType;
    std::string apiUrl;
    std::string assetUrl;
    std::filesystem::path caFile;
    std::filesystem::path objectReport;  // window rectangles of objects, for GUI tests
    // Replays, counted from the battle's start: a tape played in place of the device, a
    // tape recorded (written when the run ends), the board's digest line of every frame.
    std::filesystem::path tape;
    std::filesystem::path recordTape;
    std::filesystem::path digest;
    bool listExposed = false;
    bool help = false;

    static constexpr int kDefaultHeadlessFrames = 300;
};

struct ParsedOptions {
    ClientOptions options;
    std::string error;  // empty when the flags were understood
};

// args excludes the program name. Flags take "--flag value" or "--flag=value".
ParsedOptions ParseClientOptions(const std::vector<std::string>& args);
std::string ClientUsage();
// $XDG_DATA_HOME/qel when set and absolute, else ~/.local/share/qel.
std::filesystem::path DefaultDataDir();

// The options of this run (set once by the client's start-up).
const ClientOptions& CurrentOptions();
void SetCurrentOptions(ClientOptions options);

}  // namespace Qel::App
