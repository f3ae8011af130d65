// The one road to the preference store for game code: each write is committed at once, a
// missing key reads as "" or 0, and each call writes a line to the engine log. Values under
// identity keys ("qel_..." user id and GUID, "SystemData") are logged as redacted: they are
// the player's credentials.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/PreferenceStore.h"

namespace Qel {

class LocalStorage {
public:
    LocalStorage() = delete;

    // The store in force; the app opens the file in the user data folder at start. Without
    // one, an in-memory store is used (logged), so nothing persists.
    static void SetStore(std::unique_ptr<platform::PreferenceStore> store);
    static platform::PreferenceStore& Store();
    // Hands the store back (tests close and reopen it to check what survives).
    static std::unique_ptr<platform::PreferenceStore> ReleaseStore();

    static void SetPlayerPrefs(std::string_view key, std::string_view value);
    static void SetPlayerPrefs(std::string_view key, const char* value) {
        SetPlayerPrefs(key, std::string_view(value));
    }
    static void SetPlayerPrefs(std::string_view key, int32_t value);
    static void SetPlayerPrefs(std::string_view key, float value);
    static std::string GetPlayerPrefs(std::string_view key);
    static int32_t GetPlayerPrefsInt(std::string_view key);
    static float GetPlayerPrefsFloat(std::string_view key);
    static bool HasKeyPlayerPrefs(std::string_view key);
    static void DeletePlayerPrefs(std::string_view key);
    static void DeletePlayerPrefsAll();
    // Writes and deletes that must survive a kill together: one transaction of the store.
    static void CommitPlayerPrefs(const platform::PreferenceStore::Batch& batch);

    // The value as log lines show it.
    static std::string LoggedValue(std::string_view key, std::string_view value);
};

}  // namespace Qel
