/*
 * Passes preference reads, writes and deletes to one process-wide store and logs the outcome. The
 * preference calls reach it through Store(), which opens one in memory when the slot is empty.
 * Write failures end in Report(), which only logs them, so callers do not learn of them.
 * SetStore() has to run before the first access, or what was written until then stays in the
 * in-memory store.
 */
#include "core/savedata/LocalStorage.h"

#include <fmt/format.h>

#include <type_traits>
#include <utility>
#include <variant>

#include "core/DebugLog.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"

namespace Qel {
namespace {

std::unique_ptr<platform::PreferenceStore>& StoreSlot() {
    static std::unique_ptr<platform::PreferenceStore> store;
    return store;
}

// The prefix covers the id keys LocalStorageKeys builds, such as qel_2_uid and qel_2guid_regist. A
// new key that holds a credential must match here, or its value is logged in full.
bool IsIdentityKey(std::string_view key) {
    return key.starts_with("qel_") || key == "SystemData";
}

void Report(const platform::Status& s, std::string_view key) {
    if (!s)
        eng::Log::Error(fmt::format("LocalStorage: write of key {} failed: {}", key, s.error()));
}

}  // namespace

// Destroys the previous store, so a reference obtained from Store() must not be kept across this
// call.
void LocalStorage::SetStore(std::unique_ptr<platform::PreferenceStore> store) {
    StoreSlot() = std::move(store);
}

platform::PreferenceStore& LocalStorage::Store() {
    auto& s = StoreSlot();
    if (!s) {
        eng::Log::Warning("LocalStorage: no preference store was opened; using one in memory");
        // The fallback stays in the slot: later calls see what was written to it, and the warning
        // is not repeated until the slot is emptied.
        s = platform::PreferenceStore::OpenInMemory();
    }
    return *s;
}

std::unique_ptr<platform::PreferenceStore> LocalStorage::ReleaseStore() {
    // Moving out leaves the slot null, so an access before the next SetStore() falls back to
    // memory.
    return std::move(StoreSlot());
}

std::string LocalStorage::LoggedValue(std::string_view key, std::string_view value) {
    return IsIdentityKey(key) ? std::string("(redacted)") : std::string(value);
}

void LocalStorage::SetPlayerPrefs(std::string_view key, std::string_view value) {
    Report(Store().SetText(key, value), key);
    eng::Log::Info(fmt::format("LocalStorage: SetPlayerPrefs() key(string) = {} value(string) = {}",
                               key, LoggedValue(key, value)));
}

void LocalStorage::SetPlayerPrefs(std::string_view key, int32_t value) {
    Report(Store().SetInt(key, value), key);
    eng::Log::Info(fmt::format("LocalStorage: SetPlayerPrefs() key(string) = {} value(int) = {}",
                               key, LoggedValue(key, std::to_string(value))));
}

void LocalStorage::SetPlayerPrefs(std::string_view key, float value) {
    Report(Store().SetFloat(key, value), key);
    // fmt prints the shortest decimal that reads back as the same float: 0.1f is logged as 0.1.
    eng::Log::Info(fmt::format("LocalStorage: SetPlayerPrefs() key(string) = {} value(float) = {}",
                               key, LoggedValue(key, fmt::format("{}", value))));
}

std::string LocalStorage::GetPlayerPrefs(std::string_view key) {
    // A stored "" and a missing key look alike to the caller; HasKeyPlayerPrefs() tells them
    // apart.
    std::string v = Store().GetText(key).value_or("");
    eng::Log::Info(
        fmt::format("LocalStorage : GetPlayerPrefs() key(string) = {} retVal(string) = {}", key,
                    LoggedValue(key, v)));
    return v;
}

int32_t LocalStorage::GetPlayerPrefsInt(std::string_view key) {
    const int32_t v = Store().GetInt(key).value_or(0);
    eng::Log::Info(
        fmt::format("LocalStorage : GetPlayerPrefsInt() key(string) = {} retVal(int) = {}", key,
                    LoggedValue(key, std::to_string(v))));
    return v;
}

float LocalStorage::GetPlayerPrefsFloat(std::string_view key) {
    const float v = Store().GetFloat(key).value_or(0.0f);
    eng::Log::Info(
        fmt::format("LocalStorage : GetPlayerPrefsFloat() key(string) = {} retVal(float) = {}", key,
                    LoggedValue(key, fmt::format("{}", v))));
    return v;
}

bool LocalStorage::HasKeyPlayerPrefs(std::string_view key) {
    return Store().Has(key);
}

void LocalStorage::DeletePlayerPrefs(std::string_view key) {
    // The outer result says whether the delete could run, the bool inside it whether the key was
    // there. A missing key is therefore not logged as an error.
    auto existed = Store().Delete(key);
    if (!existed) {
        eng::Log::Error(
            fmt::format("LocalStorage: delete of key {} failed: {}", key, existed.error()));
        return;
    }
    if (*existed) {
        DebugLog::Log(fmt::format("LocalStorage : DeletePlayerPrefs() key(string) ={}", key));
    } else {
        DebugLog::Log(fmt::format(
            "LocalStorage : DeletePlayerPrefs() Could not delete key. key(string) =  {}", key));
    }
}

void LocalStorage::DeletePlayerPrefsAll() {
    Report(Store().DeleteAll(), "(all)");
    eng::Log::Info("LocalStorage : DeletePlayerPrefsAll()");
}

void LocalStorage::CommitPlayerPrefs(const platform::PreferenceStore::Batch& batch) {
    // One result stands for the whole batch: if a commit of three changes fails, three error lines
    // carry the same error, one per key.
    const auto done = Store().Commit(batch);
    for (const auto& change : batch.Changes()) {
        if (!done) {
            Report(done, change.key);
            continue;
        }
        // In the form of the single writes' lines, which readers of the log look for.
        const auto [type, logged] = std::visit(
            [](const auto& v) -> std::pair<const char*, std::string> {
                using T = std::decay_t<decltype(v)>;
                // monostate marks a deletion. The last branch takes whatever is left as a float,
                // so a new value kind needs its own branch above it.
                if constexpr (std::is_same_v<T, std::monostate>)
                    return {"deleted", ""};
                else if constexpr (std::is_same_v<T, std::string>)
                    return {"string", v};
                else if constexpr (std::is_same_v<T, int32_t>)
                    return {"int", std::to_string(v)};
                else
                    return {"float", fmt::format("{}", v)};
            },
            change.value);
        // Redaction goes by key alone, so deleting qel_2_uid logs "value(deleted) = (redacted)".
        eng::Log::Info(
            fmt::format("LocalStorage: CommitPlayerPrefs() key(string) = {} value({}) = {}",
                        change.key, type, LoggedValue(change.key, logged)));
    }
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: LocalStorage.
[[maybe_unused]] const bool kLocalStorageReset =
    eng::AddProcessReset("LocalStorage", [] { Qel::LocalStorage::SetStore(nullptr); });
}  // namespace
