/*
 * Keeps bundles in one folder per name and finds them by parsing file names, without an index or
 * state in memory beyond the root folder. Store checks the data against its hash, writes a
 * temporary file and renames it into place; Load picks a file by version and hashes its content
 * again before returning it. Methods that take a bundle name check it before building a path from
 * it. Directory listings use the error_code form, so a folder that does not exist simply yields no
 * entries.
 */
#include "platform/BundleCache.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/Log.h"
#include "platform/Digest.h"
#include "platform/FileRead.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Accepts upper-case digits too; callers lower the text first where they compare it.
bool IsHash(const std::string& h) {
    return h.size() == 64 &&
           std::all_of(h.begin(), h.end(), [](unsigned char c) { return std::isxdigit(c); });
}

// "<version>-<hash>.bundle" -> version and hash.
bool SplitFileName(const std::string& file, int& version, std::string& hash) {
    // For "17-<64 hex>.bundle" the dash is at 2 and the length is 74, so the hash has 74 - 7 - 2 -
    // 1 = 64 characters. The outputs count only when the result is true, since version may be set
    // before a later check fails.
    constexpr std::string_view kExt = ".bundle";
    if (file.size() <= kExt.size() ||
        file.compare(file.size() - kExt.size(), kExt.size(), kExt) != 0)
        return false;
    const size_t dash = file.find('-');
    if (dash == std::string::npos) return false;
    auto [end, ec] = std::from_chars(file.data(), file.data() + dash, version);
    // The whole text before the dash must be a number: "17a-" is refused, and so is a name that
    // starts with the dash.
    if (ec != std::errc() || end != file.data() + dash) return false;
    hash = file.substr(dash + 1, file.size() - kExt.size() - dash - 1);
    return IsHash(hash);
}

}  // namespace

BundleCache::BundleCache(fs::path folder) : folder_(std::move(folder)) {}

bool BundleCache::IsValidName(std::string_view name) {
    // An empty name or "." would stand for the cache folder itself. Slashes are refused by the
    // character check below.
    if (name.empty() || name == "." || name.size() > 128 ||
        name.find("..") != std::string_view::npos)
        return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '.' || c == '-';
    });
}

// Goes by file names alone and reads no content, so a true here does not promise that Load
// succeeds.
bool BundleCache::IsCached(std::string_view name, int version) const {
    if (!IsValidName(name)) return false;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_ / std::string(name), ec)) {
        int v = 0;
        std::string hash;
        if (SplitFileName(entry.path().filename().string(), v, hash) && v == version) return true;
    }
    return false;
}

Result<Bytes> BundleCache::Load(std::string_view name, int version, std::string_view sha256,
                                uint64_t size) {
    if (!IsValidName(name)) return Fail("bundle cache: refused bundle name");
    // Hashes are compared as lower-case text, so a manifest may write them either way.
    const std::string expected = Lower(sha256);
    const fs::path dir = folder_ / std::string(name);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        int v = 0;
        std::string hash;
        // The hash in the file name is not compared with the expected one; the digest of the
        // content decides.
        if (!SplitFileName(entry.path().filename().string(), v, hash) || v != version) continue;
        // Only a file of the manifest's size is read at all, and hashed as it is read.
        Sha256::Stream digest;
        auto data =
            ReadFileBytes(entry.path(), size, [&digest](ByteView chunk) { digest.Update(chunk); });
        // The order matters: the size is looked at only after a successful read, and the digest is
        // finished only when the size fits.
        const std::string why = !data                  ? data.error()
                                : data->size() != size ? "not the manifest's size"
                                : digest.HexFinal() != expected
                                    ? "content does not match the manifest"
                                    : std::string();
        if (!why.empty()) {
            // Absent from now on: the caller fetches it again and stores a good copy.
            eng::Log::Warning("BundleCache: dropped " + std::string(name) + " version " +
                              std::to_string(version) + ": " + why);
            fs::remove_all(entry.path(), ec);
            continue;
        }
        return std::move(data).value();
    }
    // Reached both when no file has this version and when the ones found were dropped.
    return Fail("bundle cache: " + std::string(name) + " version " + std::to_string(version) +
                " is not cached");
}

// Name, hash format and content are all checked before the disk is touched, so refused data leaves
// an existing file of that version in place.
Status BundleCache::Store(std::string_view name, int version, std::string_view sha256,
                          ByteView data) {
    if (!IsValidName(name)) return Fail("bundle cache: refused bundle name");
    const std::string expected = Lower(sha256);
    if (!IsHash(expected)) return Fail("bundle cache: not a sha256 hash");
    if (Sha256::HexOf(data) != expected)
        return Fail("bundle cache: " + std::string(name) + " does not match its manifest hash");
    const fs::path dir = folder_ / std::string(name);
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) return Fail("bundle cache: cannot create " + dir.string() + ": " + ec.message());
    // One file per version: a new hash for the same version replaces the old file.
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        int v = 0;
        std::string hash;
        if (SplitFileName(entry.path().filename().string(), v, hash) && v == version)
            fs::remove(entry.path(), ec);
    }
    // This is the form SplitFileName reads back; a change to one needs the same change in the
    // other.
    const fs::path target = dir / (std::to_string(version) + "-" + expected + ".bundle");
    fs::path temp = target;
    // With this ending SplitFileName rejects the file, so Load and IsCached ignore one left over
    // from an interrupted write.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()),
                  static_cast<std::streamsize>(data.size()));
        // Pushes buffered bytes out so that the check below sees a write error such as a full
        // disk. The enclosing block closes the file before the rename, which Windows needs.
        out.flush();
        if (!out) {
            fs::remove(temp, ec);
            return Fail("bundle cache: cannot write " + temp.string());
        }
    }
    fs::rename(temp, target, ec);  // a reader never sees half a file
    if (ec) return Fail("bundle cache: cannot store " + target.string() + ": " + ec.message());
    return Ok();
}

// Compares the hash in the file name and does not read content. Files whose names do not parse go
// as well, among them leftover ".part" files. Removal errors are not reported.
Status BundleCache::DropAllExcept(std::string_view name, std::string_view sha256) {
    if (!IsValidName(name)) return Fail("bundle cache: refused bundle name");
    const std::string keep = Lower(sha256);
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_ / std::string(name), ec)) {
        int v = 0;
        std::string hash;
        if (!SplitFileName(entry.path().filename().string(), v, hash) || hash != keep)
            fs::remove(entry.path(), ec);
    }
    return Ok();
}

// Empties the cache folder but keeps the folder itself. It stops at the first entry that cannot be
// removed, so earlier ones are already gone when it fails.
Status BundleCache::ClearAll() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder_, ec)) {
        fs::remove_all(entry.path(), ec);
        if (ec)
            return Fail("bundle cache: cannot clear " + entry.path().string() + ": " +
                        ec.message());
    }
    return Ok();
}

}  // namespace platform
