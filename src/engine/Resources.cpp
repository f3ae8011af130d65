/*
 * Finds resource files under two root folders and reads them whole. ReadText builds on ReadBytes,
 * which builds on Locate, where the path is checked and the roots are searched. The roots are
 * process-wide and can be replaced at run time, which affects later lookups only. The name checks
 * stand apart and touch no files.
 */
#include "engine/Resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/Log.h"

namespace eng {
namespace {

// The environment is consulted once, on first use; an empty variable counts as unset. Returning a
// reference lets SetContentRoot replace the value afterwards.
std::filesystem::path& Root() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("QEL_CONTENT_DIR"); env && *env) {
            return std::filesystem::path(env);
        }
#ifdef QEL_SOURCE_CONTENT_DIR
        return std::filesystem::path(QEL_SOURCE_CONTENT_DIR);
#else
        return std::filesystem::path("content");
#endif
    }();
    return root;
}

std::filesystem::path& GenRoot() {
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("QEL_GENERATED_DIR"); env && *env) {
            return std::filesystem::path(env);
        }
#ifdef QEL_GENERATED_CONTENT_DIR
        return std::filesystem::path(QEL_GENERATED_CONTENT_DIR);
#else
        return std::filesystem::path("generated-content");
#endif
    }();
    return root;
}

// Order matters: the empty entry tries the path as written first, and of "a.csv" and "a.json" the
// path "a" finds the CSV.
constexpr const char* kExtensions[] = {"",     ".csv", ".txt", ".json", ".bytes", ".png",
                                       ".jpg", ".wav", ".ogg", ".ttf",  ".otf"};

bool IsSafeRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::filesystem::path p{std::string(path)};
    // Compares whole path parts, so "a/../b" is refused but "a..b" is accepted.
    for (auto& part : p) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
    Root() = std::move(root);
}

const std::filesystem::path& Resources::ContentRoot() {
    return Root();
}

void Resources::SetGeneratedRoot(std::filesystem::path root) {
    GenRoot() = std::move(root);
}

const std::filesystem::path& Resources::GeneratedRoot() {
    return GenRoot();
}

bool Resources::IsSafeName(std::string_view name) {
    return !name.empty() && name.size() <= 96 &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

// With maxParts 2, "male01/male01_start" passes: the first part is cut off at the slash, and the
// second has no slash left. With maxParts 1 the loop ends after the first part and the name is
// refused. Empty parts fail too, as in "a/" or "a//b".
bool Resources::AcceptName(std::string_view name, std::string_view caller, int maxParts) {
    std::string_view rest = name;
    for (int part = 0; part < maxParts; ++part) {
        const size_t slash = rest.find('/');
        if (!IsSafeName(rest.substr(0, slash))) break;
        if (slash == std::string_view::npos) return true;
        rest.remove_prefix(slash + 1);
    }
    Log::Warning(std::string(caller) + ": refused name \"" + std::string(name) + "\"");
    return false;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view resourcePath) {
    if (!IsSafeRelative(resourcePath)) {
        Log::Warning("Resources: refused path " + std::string(resourcePath));
        return std::nullopt;
    }
    // With an error code passed in, a file system error counts as "no such file" instead of
    // throwing.
    std::error_code ec;
    // All extensions are tried in the content root before the generated one, so a content file of
    // any listed extension hides a generated one.
    for (const auto* root : {&Root(), &GenRoot()}) {
        for (const char* ext : kExtensions) {
            auto candidate = *root / (std::string(resourcePath) + ext);
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::ReadBytes(std::string_view resourcePath) {
    auto file = Locate(resourcePath);
    if (!file) return std::nullopt;
    // Opened at the end so that tellg gives the size; the seek back to 0 must come before the
    // read.
    std::ifstream in(*file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    auto size = static_cast<std::streamoff>(in.tellg());
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and returns an empty vector, distinct from the nullopt of a
    // failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> Resources::ReadText(std::string_view resourcePath) {
    auto bytes = ReadBytes(resourcePath);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace eng
