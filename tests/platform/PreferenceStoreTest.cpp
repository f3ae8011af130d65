/*
 * Runs a typed key-value store, kept in a SQLite file or in memory, through its public calls.
 * Persistence cases write through one store, let it close, and read through a second one opened on
 * the same file, so that what they compare has been through the disk. Failure cases first put
 * something in the way, such as garbage bytes, a foreign table, a lock or a plain file, and then
 * check whether the store replaces the file, leaves it alone or falls back to memory. Crash cases
 * write from a separate process that is killed, and inspect the file afterwards.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"
#include "support/KilledChild.h"

namespace platform {
namespace {

TEST(PreferenceStoreTest, TypedValuesSurviveReopening) {
    test::TempDir dir;
    const auto file = dir / "prefs" / "store.db";  // the folder does not exist yet
    {
        // The inner scope destroys this store before the second Open, so the values below are read
        // back from the file and not from a live object.
        auto store = PreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent());
        EXPECT_TRUE(store->SetText("qel_12guid", "enciphered=="));
        EXPECT_TRUE(store->SetInt("debugMenuAppConfigKey", -7));
        EXPECT_TRUE(store->SetFloat("volume", 0.25f));
        EXPECT_TRUE(store->SetText("empty", ""));
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetText("qel_12guid"), "enciphered==");
    EXPECT_EQ(store->GetInt("debugMenuAppConfigKey"), -7);
    EXPECT_EQ(store->GetFloat("volume"), 0.25f);
    EXPECT_EQ(store->GetText("empty"), "");  // present and empty is not missing
    EXPECT_TRUE(store->Has("empty"));
    EXPECT_FALSE(store->MovedAsideTo());
}

TEST(PreferenceStoreTest, MissingKeysTypeMismatchesAndDeletes) {
    auto store = PreferenceStore::OpenInMemory();
    EXPECT_FALSE(store->GetText("never"));
    EXPECT_FALSE(store->GetInt("never"));
    EXPECT_FALSE(store->Has("never"));  // reading did not create it

    ASSERT_TRUE(store->SetInt("k", 5));
    EXPECT_FALSE(store->GetText("k"));  // another type reads as missing
    EXPECT_FALSE(store->GetFloat("k"));
    ASSERT_TRUE(store->SetText("k", "five"));  // a new type replaces the old value
    EXPECT_FALSE(store->GetInt("k"));
    EXPECT_EQ(store->GetText("k"), "five");

    // Delete's result has two layers: the dereference needs the call to have worked, and the bool
    // inside says whether the key was there. A second delete is therefore a success holding false,
    // not an error.
    EXPECT_EQ(*store->Delete("k"), true);
    EXPECT_EQ(*store->Delete("k"), false);
    ASSERT_TRUE(store->SetInt("a", 1));
    ASSERT_TRUE(store->SetInt("b", 2));
    ASSERT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->Has("a"));
    EXPECT_FALSE(store->Has("b"));
}

TEST(PreferenceStoreTest, AnyKindReadsAsTextOnlyThroughItsOwnReader) {
    auto store = PreferenceStore::OpenInMemory();
    ASSERT_TRUE(store->SetInt("n", -12));
    ASSERT_TRUE(store->SetText("t", "x"));
    EXPECT_EQ(store->GetAnyAsText("n"), "-12");
    EXPECT_EQ(store->GetAnyAsText("t"), "x");
    EXPECT_FALSE(store->GetAnyAsText("missing"));
}

TEST(PreferenceStoreTest, ABatchIsCommittedWholeOrNotAtAllWhereverTheWriterIsKilled) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    {
        auto store = PreferenceStore::Open(file);
        ASSERT_TRUE(store->SetText("gone", "old"));
    }
    auto batch = [] {
        return PreferenceStore::Batch().SetText("a", "1").SetInt("b", 2).SetFloat("c", 0.5f).Delete(
            "gone");
    };
    // Writes 1 to 4 are the batch's statements, 5 its commit.
    for (int kill = 1; kill <= 5; ++kill) {
        SCOPED_TRACE(kill);
        ASSERT_TRUE(qeltest::RunKilledAfterWrite(kill, [&] {
            auto store = PreferenceStore::Open(file);
            // A failed commit leaves through a plain exit with code 2, which can be told apart
            // from the death by signal that the round is meant to end in.
            if (!store->Commit(batch())) _exit(2);
        }));
        auto store = PreferenceStore::Open(file);
        const bool committed = kill == 5;
        EXPECT_EQ(store->GetText("a"), committed ? std::optional<std::string>("1") : std::nullopt);
        EXPECT_EQ(store->GetInt("b").has_value(), committed);
        EXPECT_EQ(store->GetFloat("c").has_value(), committed);
        EXPECT_EQ(store->Has("gone"), !committed);
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetFloat("c"), 0.5f);
    // A store in memory takes batches too.
    auto memory = PreferenceStore::OpenInMemory();
    ASSERT_TRUE(memory->Commit(batch()));
    EXPECT_EQ(memory->GetInt("b"), 2);
}

TEST(PreferenceStoreTest, KeysAndValuesAreDataNotSql) {
    auto store = PreferenceStore::OpenInMemory();
    const std::string hostile = "stageClear_1'; DELETE FROM prefs; --_1-1-1";
    // The explicit length 3 keeps the zero byte inside the string; built from the bare literal it
    // would end after "a". Key and value must both come back at full length, including the bytes
    // above 0x7f.
    const std::string binaryish = std::string("a\0b", 3) + "\xe7\xa0\xb4";
    ASSERT_TRUE(store->SetText("other", "kept"));
    ASSERT_TRUE(store->SetText(hostile, "x'); DROP TABLE prefs; --"));
    ASSERT_TRUE(store->SetText(binaryish, binaryish));
    EXPECT_EQ(store->GetText(hostile), "x'); DROP TABLE prefs; --");
    EXPECT_EQ(store->GetText(binaryish), binaryish);
    EXPECT_EQ(store->GetText("other"), "kept");
    // This would be the key if the quote inside the hostile one had ended it early.
    EXPECT_FALSE(store->Has("stageClear_1"));
}

TEST(PreferenceStoreTest, GarbageFileIsMovedAsideAndReplaced) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    std::string garbage(4096, '\0');
    // Adding 37 each time gives 11, 48, 85 and so on, wrapping at 256. As 37 is odd, each run of
    // 256 bytes holds every byte value once, and the start does not match a SQLite header.
    for (size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 37 + 11);
    test::WriteFile(file, AsBytes(garbage));

    // The capture has to exist before Open, because the message it looks for is logged while
    // opening.
    eng::LogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    ASSERT_TRUE(store->MovedAsideTo());
    EXPECT_EQ(ToText(test::ReadFile(*store->MovedAsideTo())), garbage);
    EXPECT_TRUE(log.Contains("PreferenceStore")) << log.Joined();
    EXPECT_TRUE(store->SetInt("fresh", 1));
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("fresh"), 1);
}

// A sound database whose prefs table has another layout would take no write: it goes aside
// like a damaged file, and a working store takes its place.
TEST(PreferenceStoreTest, PrefsTableOfAnotherLayoutIsMovedAside) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "CREATE TABLE prefs (k TEXT, v BLOB);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    // Closed before the store opens the file, so that the store meets a foreign layout and not a
    // file somebody else still holds.
    sqlite3_close(other);
    eng::LogCapture log;
    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    ASSERT_TRUE(store->MovedAsideTo());
    EXPECT_TRUE(store->Problem().empty());
    EXPECT_TRUE(log.Contains("another layout")) << log.Joined();
    ASSERT_TRUE(store->SetText("guid", "g"));
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetText("guid"), "g");
}

TEST(PreferenceStoreTest, StoreLockedByAnotherInstanceIsNotMovedAside) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    ASSERT_TRUE(PreferenceStore::Open(file)->SetText("guid", "kept"));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // EXCLUSIVE takes the lock at once instead of at the first write, and keeps it until the
    // ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        eng::LogCapture log;
        auto busy = PreferenceStore::Open(file);
        // A locked file is not a damaged one. The store works without it and names it in
        // Problem(), but must not rename it under the instance that is using it.
        EXPECT_FALSE(busy->IsPersistent());
        EXPECT_FALSE(busy->MovedAsideTo());
        EXPECT_NE(busy->Problem().find("store.db"), std::string::npos) << busy->Problem();
    }
    sqlite3_exec(other, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(PreferenceStore::Open(file)->GetText("guid"), "kept");
}

TEST(PreferenceStoreTest, UnopenablePathFallsBackToMemory) {
    test::TempDir dir;
    // A plain file where the store's folder should be: no store can be made there.
    test::WriteFile(dir / "blocker", AsBytes("not a folder"));
    eng::LogCapture log;
    auto store = PreferenceStore::Open(dir / "blocker" / "store.db");
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_FALSE(store->Problem().empty());
    // Both kinds of store live in memory, so Problem() is what tells a fallback from a store that
    // was asked for in memory.
    EXPECT_TRUE(PreferenceStore::OpenInMemory()->Problem().empty()) << "memory by choice";
    EXPECT_TRUE(store->SetText("k", "v"));
    EXPECT_EQ(store->GetText("k"), "v");
    EXPECT_TRUE(log.Contains("PreferenceStore")) << log.Joined();
}

// A child writes numbered keys as fast as it can and is killed without warning; every write
// it finished is readable afterwards and at most the one in flight is lost.
TEST(PreferenceStoreTest, KilledWriterLosesAtMostTheWriteInFlight) {
    test::TempDir dir;
    const auto file = dir / "store.db";
    int progress[2];
    ASSERT_EQ(pipe(progress), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(progress[0]);
        auto store = PreferenceStore::Open(file);
        const std::string big(2000, 'v');
        for (int i = 0;; ++i) {
            if (!store->SetText("k" + std::to_string(i), big + std::to_string(i))) _exit(2);
            // Report each committed write; the parent kills after a few.
            if (write(progress[1], &i, sizeof i) != sizeof i) _exit(3);
        }
    }
    // The parent must give up its copy of the write end. Otherwise the pipe would still have a
    // writer after the child's death, and the draining loop below would block instead of reaching
    // the end of the data.
    close(progress[1]);
    int last = -1;
    int value = 0;
    while (last < 40 && read(progress[0], &value, sizeof value) == sizeof value) last = value;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Drain what was reported before the kill landed.
    while (read(progress[0], &value, sizeof value) == sizeof value) last = value;
    close(progress[0]);
    // A child that stopped by itself because a write failed exits with 2 or 3 and fails here.
    ASSERT_TRUE(WIFSIGNALED(status));

    auto store = PreferenceStore::Open(file);
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->MovedAsideTo());
    const std::string big(2000, 'v');
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(store->GetText("k" + std::to_string(i)), big + std::to_string(i)) << i;
    // The write after the last reported one may or may not be there, but nothing beyond it.
    EXPECT_FALSE(store->Has("k" + std::to_string(last + 2)));
    EXPECT_TRUE(store->SetText("after", "ok"));
}

}  // namespace
}  // namespace platform
