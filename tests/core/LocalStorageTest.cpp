/*
 * Checks the stored key and value pairs of LocalStorage, the log lines it writes and the key texts
 * of LocalStorageKeys. Values go in and out through static calls, one getter for each type. Reopen
 * stands for a restart of the app, so whatever is read after it must already have been saved. Keys
 * for one player contain the id held in pid, which is read when the key is built, so the tests set
 * pid before they ask for a key.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/Log.h"

namespace {

using Qel::LocalStorage;
using Qel::LocalStorageKeys;

class LocalStorageTest : public coretest::CoreFixture {};

TEST_F(LocalStorageTest, MissingKeysReadEmptyAndAreNotCreated) {
    // All three getters run before the HasKey check, so a getter that stored its default value
    // would be noticed.
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("never"), "");
    EXPECT_EQ(LocalStorage::GetPlayerPrefsInt("never"), 0);
    EXPECT_EQ(LocalStorage::GetPlayerPrefsFloat("never"), 0.0f);
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs("never"));
    // A key of another type reads as missing.
    LocalStorage::SetPlayerPrefs("n", 7);
    // The number is not converted: the int 7 reads as an empty text, not as "7".
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("n"), "");
    // Deleting a key that does not exist is allowed and must not create it either.
    LocalStorage::DeletePlayerPrefs("never");
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs("never"));
}

TEST_F(LocalStorageTest, WritesAreSavedAtOnceAndDeletesToo) {
    LocalStorage::SetPlayerPrefs("text", "値");
    LocalStorage::SetPlayerPrefs("int", -3);
    LocalStorage::SetPlayerPrefs("float", 0.5f);
    LocalStorage::SetPlayerPrefs("gone", 1);
    LocalStorage::DeletePlayerPrefs("gone");
    // Nothing between the writes and this call asks for a save. What can be read now was saved by
    // each setter on its own, and the deletion of "gone" was saved too.
    Reopen();
    EXPECT_EQ(LocalStorage::GetPlayerPrefs("text"), "値");
    EXPECT_EQ(LocalStorage::GetPlayerPrefsInt("int"), -3);
    EXPECT_EQ(LocalStorage::GetPlayerPrefsFloat("float"), 0.5f);
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs("gone"));
    LocalStorage::DeletePlayerPrefsAll();
    // Reopening once more shows that the values are gone from the saved data and not only from
    // memory.
    Reopen();
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs("text"));
    EXPECT_EQ(LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetUIDKey()), "");
}

TEST_F(LocalStorageTest, LogLinesRedactIdentityValues) {
    // The capture has to exist before the first write, because the checks at the end look at every
    // line logged since.
    eng::LogCapture log;
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetGUIDKey(), "CIPHERTEXT-OF-GUID");
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetUIDKey(), "user-4711");
    // Reading logs the value as well, so the identity keys are read back to cover both directions.
    LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetGUIDKey());
    LocalStorage::GetPlayerPrefs(LocalStorageKeys::GetUIDKey());
    // This key holds a whole JSON text with a user id inside. The value must not appear in the
    // log, although the key itself is no identity key.
    LocalStorage::SetPlayerPrefs("SystemData", R"({"userID":"secret"})");
    LocalStorage::SetPlayerPrefs("plain", "visible");
    LocalStorage::GetPlayerPrefsInt("count");
    // A batch writes one line for each key, so the redaction has to work key by key: the first
    // value is hidden, while the number under "batched" stays readable.
    LocalStorage::CommitPlayerPrefs(platform::PreferenceStore::Batch()
                                        .SetText(LocalStorageKeys::GetRegistGUIDKey(), "secret")
                                        .SetInt("batched", 3));
    // The captured lines are printed when a check fails, which shows the line that gave the value
    // away.
    EXPECT_FALSE(log.Contains("CIPHERTEXT-OF-GUID")) << log.Joined();
    EXPECT_FALSE(log.Contains("user-4711")) << log.Joined();
    EXPECT_FALSE(log.Contains("secret")) << log.Joined();
    // Only the value is replaced. The key name stays in the line, so the log still tells which
    // entry was touched.
    EXPECT_TRUE(log.Contains(
        "LocalStorage: SetPlayerPrefs() key(string) = qel_12guid value(string) = (redacted)"));
    EXPECT_TRUE(log.Contains(
        "LocalStorage : GetPlayerPrefs() key(string) = qel_12_uid retVal(string) = (redacted)"));
    EXPECT_TRUE(
        log.Contains("LocalStorage: SetPlayerPrefs() key(string) = plain value(string) = visible"));
    // The key was never written, so the line shows the default value 0 that the getter returned.
    EXPECT_TRUE(
        log.Contains("LocalStorage : GetPlayerPrefsInt() key(string) = count retVal(int) = 0"));
    EXPECT_TRUE(
        log.Contains("LocalStorage: CommitPlayerPrefs() key(string) = batched value(int) = 3"));
}

TEST_F(LocalStorageTest, KeyTexts) {
    // These texts hold no player id, so the keys can be built right away while the table is
    // filled.
    const struct {
        std::string pid;
        std::string key;
        const char* expected;
    } cases[] = {
        {"5", LocalStorageKeys::GetGUIDKey(), "qel_12guid"},
        {"5", LocalStorageKeys::GetUIDKey(), "qel_12_uid"},
#if defined(QEL_DEBUG_TOOLS)
        {"5", LocalStorageKeys::GetDebugMenuAppConfigKey(), "debugMenuAppConfigKey"},
        {"5", LocalStorageKeys::GetDebugMenuAppConfigSettingKey(), "debugMenuAppConfigSettingKey"},
#endif
        {"5", LocalStorageKeys::GetFirstRewardKey(), "firstReward"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.key, c.expected);

    using Build = std::string (*)();
    // These keys depend on the player, so the table holds functions instead of finished texts.
    // They run only after the loop has set pid; built here, all of them would carry the pid of the
    // moment the table is made. The parts are joined without checks: an empty player id leaves two
    // underscores in a row, and a stage number of -1 simply adds its minus sign.
    const struct {
        const char* pid;
        Build build;
        const char* expected;
    } marks[] = {
        {"5", [] { return LocalStorageKeys::GetMonsterCutInEffKey(7, ""); }, "monsterCutIn_5_7-"},
        {"5", [] { return LocalStorageKeys::GetMonsterCutInEffKey(7, "1"); }, "monsterCutIn_5_7-1"},
        {"5", [] { return LocalStorageKeys::GetHeroCutInEffKey(7, true, ""); }, "heroCutIn_5_7-1-"},
        {"5", [] { return LocalStorageKeys::GetHeroCutInEffKey(7, false, "0"); },
         "heroCutIn_5_7-0-0"},
        {"", [] { return LocalStorageKeys::GetStageClearKey(1, 2, 3, "0"); },
         "stageClear__1-2-3-0"},
        {"123", [] { return LocalStorageKeys::GetStageClearKey(-1, 2, 3, ""); },
         "stageClear_123_-1-2-3-"},
        {"123", [] { return LocalStorageKeys::GetEventStageClearKey(40, 2); },
         "eventStageClear_123_40-2"},
        {"123", [] { return LocalStorageKeys::GetMineTutorialProgressKey(); },
         "mineTutorialProgress_123"},
        {"123", [] { return LocalStorageKeys::GetPuzzleGameEnd(); }, "puzzleGameEnd_123_12guid"},
        {"123", [] { return LocalStorageKeys::GetDaruzuveStageClear(); },
         "daruzuveStageClear_123_12"},
    };
    for (const auto& m : marks) {
        pid = m.pid;
        EXPECT_EQ(m.build(), m.expected);
    }
    // Hero and monster cut-in marks never meet.
    pid = "5";
    // Hero 7 with the flag set gives heroCutIn_5_7-1- and monster 7 with suffix 1 gives
    // monsterCutIn_5_7-1. The numbers are nearly the same, so the prefix is what keeps the two
    // apart.
    EXPECT_NE(LocalStorageKeys::GetHeroCutInEffKey(7, true, ""),
              LocalStorageKeys::GetMonsterCutInEffKey(7, "1"));
    // The same with longer suffixes: the endings are 7-1-0 and 7-10, which differ by one dash.
    EXPECT_NE(LocalStorageKeys::GetHeroCutInEffKey(7, true, "0"),
              LocalStorageKeys::GetMonsterCutInEffKey(7, "10"));
}

TEST_F(LocalStorageTest, UnsentResultMarkSurvivesARestartAndIsPerPlayer) {
    pid = "123";
    // The key is puzzleGameEnd_123_12guid for this player. It has to survive the restart below,
    // otherwise the result would no longer be known as unsent.
    LocalStorage::SetPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd(), 1);
    Reopen();
    EXPECT_TRUE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()));
    EXPECT_EQ(LocalStorage::GetPlayerPrefsInt(LocalStorageKeys::GetPuzzleGameEnd()), 1);
    // Another player on the same device builds another key and must not see the mark. Switching
    // back finds the first player's mark again, so it can be deleted.
    pid = "124";
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()));
    pid = "123";
    LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd());
    // The deletion must be saved too, or the mark would come back with the next start.
    Reopen();
    EXPECT_FALSE(LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd()));
}

}  // namespace
