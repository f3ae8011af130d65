/*
 * Turns the command-line arguments into one options record and keeps the record that is in force
 * for the run. ParseClientOptions walks the arguments once, from left to right, and returns at the
 * first one it can't take, with the reason in error, so a caller looks at error before it uses
 * options. Parsing doesn't touch the stored record: SetCurrentOptions has to put it there, and
 * CurrentOptions gives the default values until that has happened.
 */
#include "app/ClientOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdlib>

namespace Qel::App {

namespace {
ClientOptions& Current() {
    static ClientOptions options;
    return options;
}

// Past this a frame's catch-up outgrows any loop the machine can draw.
constexpr int kMaxSpeed = 16;

// True only if the whole text is one number that fits T. from_chars takes no leading space or plus
// sign, and no minus for an unsigned T. The end check turns down leftovers: "12x" fails, although
// 12 has already been written to out. Empty text fails too.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// An empty variable counts as unset. With neither variable usable, the folder is qel-data under
// the working directory, so it then depends on where the client was started.
std::filesystem::path DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is passed over, not resolved: XDG_DATA_HOME=data falls through to HOME.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "qel";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "qel";
    return std::filesystem::current_path() / "qel-data";
}

// Plain text that repeats values kept elsewhere: 300 is kDefaultHeadlessFrames and 16 is
// kMaxSpeed, so a change there needs one here.
std::string ClientUsage() {
    return "usage: qel-client [options]\n"
           "  --headless            run without a window (offscreen drawing, no audio device)\n"
           "  --frames N            stop after N logic frames (headless default: 300)\n"
           "  --battle-frames N     stop after the battle's frame N, counted as --tape counts\n"
           "  --speed N             step N times as fast as real time in a window (a held\n"
           "                        touch at real speed), draw one frame in N headless (1 to 16)\n"
           "  --screenshot PATH     write the last frame as PNG\n"
           "  --scene NAME          start in this scene\n"
           "  --seed N              seed of the engine's random source\n"
           "  --data-dir DIR        preference store and caches (default ~/.local/share/qel)\n"
           "  --content-dir DIR     built-in content (default: the source tree's content/)\n"
           "  --generated-dir DIR   generated content (default: the build tree's)\n"
           "  --server TYPE         server entry of the server list\n"
           "  --api-url URL         API base address\n"
           "  --asset-url URL       asset base address\n"
           "  --ca-file PATH        certificate authority for HTTPS\n"
           "  --tape FILE           play this input tape in place of the device, its frames\n"
           "                        counted from the battle's start\n"
           "  --record-tape FILE    record the input from the battle's start (written at the end)\n"
           "  --digest FILE         write the board's digest, one JSON line a frame\n"
           "  --object-report PATH  keep writing object rectangles here (GUI tests)\n"
           "  --list-exposed        print what this build exposes, one 'kind name' a line\n"
           "  --help                this text\n";
}

ParsedOptions ParseClientOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    ClientOptions& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--tape=a=b" gives the flag "--tape" and the value
        // "a=b".
        if (auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        // Gets the flag's value from behind the '=' or else from the next argument, moving i on so
        // that the loop doesn't read that argument as a flag.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            // Two leading dashes mark the next flag, so "--scene --headless" is an error, while
            // "--scene=--headless" passes such a value. A single dash gets through: "--frames -5"
            // is refused later, by the range check.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                result.error = fmt::format("{} needs a value", flag);
                return false;
            }
            out = args[++i];
            return true;
        };
        // Refuses even an empty inline value, as in "--headless=".
        auto boolean = [&](bool& out) {
            if (inlineValue) {
                result.error = fmt::format("{} takes no value", flag);
                return false;
            }
            out = true;
            return true;
        };
        std::string v;
        bool ok = true;
        if (flag == "--headless")
            ok = boolean(o.headless);
        else if (flag == "--list-exposed")
            ok = boolean(o.listExposed);
        else if (flag == "--help" || flag == "-h")
            ok = boolean(o.help);
        else if (flag == "--frames") {
            // value() runs first and stops the condition when it fails, so a missing value keeps
            // its own message. The number is parsed straight into the field, so a refused -5 stays
            // in options beside the error.
            if ((ok = value(v)) && (!ParseNumber(v, o.frames) || o.frames < 0)) {
                result.error =
                    fmt::format("--frames needs a whole number of at least 0, not '{}'", v);
                ok = false;
            }
        } else if (flag == "--battle-frames") {
            if ((ok = value(v)) && (!ParseNumber(v, o.battleFrames) || o.battleFrames < 0)) {
                result.error =
                    fmt::format("--battle-frames needs a whole number of at least 0, not '{}'", v);
                ok = false;
            }
        } else if (flag == "--speed") {
            // Both ends are allowed: 1 and 16 pass, 0 and 17 don't.
            if ((ok = value(v)) && (!ParseNumber(v, o.speed) || o.speed < 1 || o.speed > kMaxSpeed)) {
                result.error = fmt::format("--speed needs a whole number from 1 to {}, not '{}'",
                                           kMaxSpeed, v);
                ok = false;
            }
        } else if (flag == "--seed") {
            // Parsed into a local so that the optional stays unset unless the number is good; a
            // seed of 0 is thus distinct from no seed.
            uint64_t seed = 0;
            if ((ok = value(v)) && !ParseNumber(v, seed)) {
                result.error =
                    fmt::format("--seed needs a whole number of at least 0, not '{}'", v);
                ok = false;
            }
            if (ok) o.seed = seed;
        } else if (flag == "--screenshot") {
            // Text and path values are taken as they come, with no check here that a path exists.
            // When a flag is repeated, the last one wins.
            if ((ok = value(v))) o.screenshot = v;
        } else if (flag == "--scene") {
            if ((ok = value(v))) o.scene = v;
        } else if (flag == "--data-dir") {
            if ((ok = value(v))) o.dataDir = v;
        } else if (flag == "--content-dir") {
            if ((ok = value(v))) o.contentDir = v;
        } else if (flag == "--generated-dir") {
            if ((ok = value(v))) o.generatedDir = v;
        } else if (flag == "--server") {
            if ((ok = value(v))) o.serverType = v;
        } else if (flag == "--api-url") {
            if ((ok = value(v))) o.apiUrl = v;
        } else if (flag == "--asset-url") {
            if ((ok = value(v))) o.assetUrl = v;
        } else if (flag == "--ca-file") {
            if ((ok = value(v))) o.caFile = v;
        } else if (flag == "--tape") {
            if ((ok = value(v))) o.tape = v;
        } else if (flag == "--record-tape") {
            if ((ok = value(v))) o.recordTape = v;
        } else if (flag == "--digest") {
            if ((ok = value(v))) o.digest = v;
        } else if (flag == "--object-report") {
            if ((ok = value(v))) o.objectReport = v;
        } else {
            // Quotes the argument as typed, because flag has lost its "=value" part by now.
            result.error = fmt::format("unknown option '{}'", args[i]);
            ok = false;
        }
        if (!ok) return result;
    }
    // Done after the loop so that a given folder wins. An empty one, as from "--data-dir=", gets
    // the default too; the error return above skips this step.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return result;
}

const ClientOptions& CurrentOptions() {
    return Current();
}
// Assigns into the one static object, so references from CurrentOptions stay valid and show the
// new values.
void SetCurrentOptions(ClientOptions options) {
    Current() = std::move(options);
}

}  // namespace Qel::App
