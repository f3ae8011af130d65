// The key-value preference store: texts, 32-bit integers and floats under text keys, kept
// in one SQLite file in the user data folder. Every write is its own committed transaction
// with a full sync, so a crash or a killed process loses at most the write in flight; a Batch
// commits several writes and deletes as one.
// Keys and values are always bound as parameters (keys carry player ids and arbitrary text).
// A file that is not a healthy store (damaged, or a prefs table of another layout) is moved aside
// ("<file>.corrupt-N") and a fresh store is made in its place, with an error in the log; if even
// that fails the store runs in memory for this process, so callers never see a crash.
//
// A key holds one value of one type; writing another type replaces it. Reading a key as a
// type other than the one stored gives nothing, as for a missing key. Values are never logged.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/Result.h"

struct sqlite3;

namespace platform {

class PreferenceStore {
public:
    // Opens or creates the store; parent folders are created.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store with no file behind it (tests, last resort).
    static std::unique_ptr<PreferenceStore> OpenInMemory();
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::optional<std::string> GetText(std::string_view key) const;
    std::optional<int32_t> GetInt(std::string_view key) const;
    std::optional<float> GetFloat(std::string_view key) const;
    bool Has(std::string_view key) const;
    // The value under key as text whatever kind it was written as (an integer as its digits);
    // for a reader whose key must never be taken for missing only because of its kind.
    std::optional<std::string> GetAnyAsText(std::string_view key) const;

    Status SetText(std::string_view key, std::string_view value);
    Status SetInt(std::string_view key, int32_t value);
    Status SetFloat(std::string_view key, float value);
    // Result: whether the key existed (deleting a missing key is not an error).
    Result<bool> Delete(std::string_view key);
    Status DeleteAll();

    // Writes and deletes that stand or fall together: Commit applies them in one transaction,
    // so a crash or a killed process leaves either all of them or none.
    class Batch {
    public:
        Batch& SetText(std::string_view key, std::string_view value);
        Batch& SetInt(std::string_view key, int32_t value);
        Batch& SetFloat(std::string_view key, float value);
        Batch& Delete(std::string_view key);

        // monostate: the key is deleted.
        using Value = std::variant<std::monostate, std::string, int32_t, float>;
        struct Change {
            std::string key;
            Value value;
        };
        const std::vector<Change>& Changes() const { return changes_; }

    private:
        std::vector<Change> changes_;
    };
    Status Commit(const Batch& batch);

    // False when the store fell back to memory (nothing will survive the process).
    bool IsPersistent() const { return persistent_; }
    // Why a store opened on a file cannot keep it (for the player and the log); empty when
    // it can, and for a store opened in memory on purpose.
    const std::string& Problem() const { return problem_; }
    // Set when the file found at Open was moved aside: where it went.
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAside_; }

private:
    struct Token {};

public:
    explicit PreferenceStore(Token) {}

private:
    enum class Health { Ok, Corrupt, Unavailable };
    Health Prepare(const std::string& where);
    // One change as one statement: its own transaction unless Commit holds one open.
    Status Apply(const Batch::Change& change);

    sqlite3* db_ = nullptr;
    bool persistent_ = false;
    std::string problem_;
    std::optional<std::filesystem::path> movedAside_;
};

}  // namespace platform
