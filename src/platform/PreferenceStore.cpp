/*
 * Stores typed values as rows of one SQLite table, reached through the single connection db_. Open
 * tries the file, and Prepare sorts the outcome into usable, provably broken or merely out of
 * reach; that verdict decides whether the file is moved aside or left alone before memory takes
 * over. The getters each prepare one statement per call and filter by kind where the type matters.
 * The setters, Delete and Commit go through Apply, so Commit only has to hold a transaction open
 * around it.
 */
#include "platform/PreferenceStore.h"

#include <sqlite3.h>

#include <system_error>
#include <variant>

#include "engine/Log.h"

namespace platform {
namespace {

// Value kinds in the `kind` column; a reader asking for another kind sees nothing.
constexpr char kText = 't';
// The getters repeat these letters as literals in their SQL, so a letter changed here must change
// there too, and rows already on disk would still carry the old one.
constexpr char kInt = 'i';
constexpr char kFloat = 'f';

// The value column has no declared type, so SQLite keeps what was bound without converting it: the
// text "12" stays a text. The primary key on key is what lets INSERT OR REPLACE overwrite a key's
// earlier row, whatever its kind.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) "
    "WITHOUT ROWID;";

// Owns one prepared statement for the length of a scope. Copying is deleted because two owners
// would finalize the same statement twice.
class Statement {
public:
    // With no database or with SQL that fails to compile, stmt_ stays null; callers test for that
    // before they bind or step.
    Statement(sqlite3* db, const char* sql) {
        if (db != nullptr) sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }
    explicit operator bool() const { return stmt_ != nullptr; }
    // The length is passed explicitly, so the view needs no terminating zero. SQLITE_TRANSIENT
    // makes SQLite copy the bytes, so they need not outlive this call. Indexes count from 1, as in
    // ?1.
    void BindText(int index, std::string_view text) {
        sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Returns a copy, because SQLite's own message buffer is overwritten by later calls on the
// connection.
std::string DbError(sqlite3* db) {
    return db != nullptr ? sqlite3_errmsg(db) : "no database";
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::OpenInMemory() {
    auto store = std::make_unique<PreferenceStore>(Token{});
    sqlite3_open(":memory:", &store->db_);
    if (store->Prepare(":memory:") != Health::Ok)
        eng::Log::Error("PreferenceStore: cannot create an in-memory store");
    return store;
}

// Configures the connection, checks the file and makes sure the table has the expected columns. Ok
// means ready for use; Corrupt allows Open to move the file aside; Unavailable means the file must
// stay where it is. Each failing path leaves its reason in problem_.
PreferenceStore::Health PreferenceStore::Prepare(const std::string& where) {
    if (db_ == nullptr) {
        problem_ = "no database at " + where;
        return Health::Unavailable;
    }
    // Waits up to 1000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 1000);
    // A garbage file opens fine; the first statement that reads it is what fails.
    char* message = nullptr;
    int rc = sqlite3_exec(db_, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", nullptr,
                          nullptr, &message);
    bool damaged = false;
    if (rc == SQLITE_OK) {
        Statement check(db_, "PRAGMA quick_check;");
        rc = check ? sqlite3_step(check.get()) : sqlite3_errcode(db_);
        // quick_check answers with a single row "ok" for a sound file and with descriptions of the
        // problems otherwise, so the first row is enough to decide.
        if (rc == SQLITE_ROW) {
            const auto* verdict =
                reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
            damaged = verdict == nullptr || std::string_view(verdict) != "ok";
            rc = damaged ? SQLITE_CORRUPT : SQLITE_OK;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, &message);
    if (rc == SQLITE_OK) {
        // A healthy database with a prefs table of another shape opens and then fails every
        // write: it is no store of ours, so it goes aside like a damaged one.
        std::string columns;
        // CREATE TABLE IF NOT EXISTS leaves an existing prefs table as it is, so its columns are
        // read back. The names are joined in table order, each followed by a comma; the table from
        // kSchema gives "key,kind,value,".
        Statement info(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid;");
        while (info && sqlite3_step(info.get()) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
            columns += std::string(name != nullptr ? name : "") + ",";
        }
        if (columns == "key,kind,value,") {
            sqlite3_free(message);
            return Health::Ok;
        }
        problem_ =
            "the store at " + where + " has a prefs table of another layout (" + columns + ")";
        eng::Log::Error("PreferenceStore: " + problem_);
        sqlite3_free(message);
        return Health::Corrupt;
    }
    // The low byte of an SQLite result is its primary code, so extended codes count as well: 267 &
    // 0xFF is 11, SQLITE_CORRUPT. Codes such as busy or cannot-open match neither test and end as
    // Unavailable.
    const int primary = sqlite3_errcode(db_) & 0xFF;
    damaged = damaged || primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ||
              (rc & 0xFF) == SQLITE_NOTADB || (rc & 0xFF) == SQLITE_CORRUPT;
    problem_ = "the store at " + where +
               " is unusable: " + (message != nullptr ? std::string(message) : DbError(db_));
    eng::Log::Error("PreferenceStore: " + problem_);
    sqlite3_free(message);
    return damaged ? Health::Corrupt : Health::Unavailable;
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    auto store = std::make_unique<PreferenceStore>(Token{});
    std::error_code ec;
    // An error here is not acted on directly; the open below then fails and reports it.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    auto tryOpen = [&]() {
        if (store->db_ != nullptr) {
            sqlite3_close(store->db_);
            store->db_ = nullptr;
        }
        // NOMUTEX gives the connection no lock of its own, so two threads must not use the store
        // at the same time. SQLite usually hands back a handle even when opening fails, which is
        // where the error text comes from and why it still has to be closed.
        const int rc = sqlite3_open_v2(
            file.string().c_str(), &store->db_,
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) return store->Prepare(file.string());
        store->problem_ = "cannot open the store at " + file.string() + ": " + DbError(store->db_);
        return Health::Unavailable;
    };

    const Health first = tryOpen();
    if (first == Health::Ok) {
        store->persistent_ = true;
        return store;
    }
    // The connection is closed before the file is renamed, so the second attempt starts with a new
    // connection to the new file.
    sqlite3_close(store->db_);
    store->db_ = nullptr;

    // Only a file that is provably not a healthy store is moved aside: a busy or unreadable
    // one may be another instance's live store. The broken file is kept for inspection.
    if (first == Health::Corrupt && std::filesystem::exists(file, ec)) {
        // Takes the first free name: with .corrupt-1 and .corrupt-2 present, the file becomes
        // .corrupt-3. Only one rename is tried; if it fails, or all 999 names are taken,
        // movedAside_ stays empty and the store falls back to memory.
        for (int n = 1; n < 1000; ++n) {
            std::filesystem::path aside = file;
            aside += ".corrupt-" + std::to_string(n);
            if (std::filesystem::exists(aside, ec)) continue;
            std::filesystem::rename(file, aside, ec);
            if (!ec) {
                store->movedAside_ = aside;
                std::filesystem::path journal = file;
                journal += "-journal";
                std::filesystem::path journalAside = aside;
                journalAside += "-journal";
                // The rollback journal has to leave with its database. Left behind, SQLite could
                // take it for the fresh file's journal and play old pages into it. The new name
                // keeps the pair matched, as in .corrupt-1 and .corrupt-1-journal.
                if (std::filesystem::exists(journal, ec))
                    std::filesystem::rename(journal, journalAside, ec);
                eng::Log::Error("PreferenceStore: moved the damaged store aside to " +
                                aside.string() + " and started a fresh one");
            }
            break;
        }
    }
    if (store->movedAside_ && tryOpen() == Health::Ok) {
        store->persistent_ = true;
        // Drops the reason left by the first attempt, since the fresh file works; MovedAsideTo
        // still tells that a file was replaced.
        store->problem_.clear();
        return store;
    }
    if (store->problem_.empty())
        store->problem_ = "the store at " + file.string() + " cannot be opened";
    eng::Log::Error("PreferenceStore: cannot open " + file.string() +
                    "; settings are kept in memory for this run");
    sqlite3_close(store->db_);
    store->db_ = nullptr;
    // persistent_ stays false here, and a successful Prepare doesn't touch problem_, so the reason
    // the file failed remains for Problem.
    sqlite3_open(":memory:", &store->db_);
    (void)store->Prepare(":memory:");
    return store;
}

PreferenceStore::~PreferenceStore() {
    // SQLite refuses to close a connection that has unfinalized statements. Each Statement is
    // local to a call, so none is left by now.
    sqlite3_close(db_);
}

namespace {
// The first column of the one row the query finds for key, as text.
std::optional<std::string> TextOfRow(sqlite3* db, const char* sql, std::string_view key) {
    Statement q(db, sql);
    if (!q) return std::nullopt;
    q.BindText(1, key);
    if (sqlite3_step(q.get()) != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(q.get(), 0));
    // The size is asked for after the text, because fetching the text may convert the value and
    // change its length. Using it keeps zero bytes inside a text.
    const int size = sqlite3_column_bytes(q.get(), 0);
    return std::string(text != nullptr ? text : "", static_cast<size_t>(size));
}
}  // namespace

std::optional<std::string> PreferenceStore::GetText(std::string_view key) const {
    return TextOfRow(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 't';", key);
}

std::optional<int32_t> PreferenceStore::GetInt(std::string_view key) const {
    Statement q(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'i';");
    if (!q) return std::nullopt;
    q.BindText(1, key);
    if (sqlite3_step(q.get()) != SQLITE_ROW) return std::nullopt;
    // Narrowing loses nothing for rows written by Apply, which stores 'i' values from an int32_t.
    return static_cast<int32_t>(sqlite3_column_int64(q.get(), 0));
}

std::optional<float> PreferenceStore::GetFloat(std::string_view key) const {
    Statement q(db_, "SELECT value FROM prefs WHERE key = ?1 AND kind = 'f';");
    if (!q) return std::nullopt;
    q.BindText(1, key);
    if (sqlite3_step(q.get()) != SQLITE_ROW) return std::nullopt;
    return static_cast<float>(sqlite3_column_double(q.get(), 0));
}

std::optional<std::string> PreferenceStore::GetAnyAsText(std::string_view key) const {
    // No filter on kind: an integer 42 comes back as "42".
    return TextOfRow(db_, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1;", key);
}

bool PreferenceStore::Has(std::string_view key) const {
    Statement q(db_, "SELECT 1 FROM prefs WHERE key = ?1;");
    if (!q) return false;
    q.BindText(1, key);
    return sqlite3_step(q.get()) == SQLITE_ROW;
}

// Turns the variant into SQL: monostate becomes a DELETE that binds only the key, and the other
// alternatives an upsert that also binds the kind letter and the value.
Status PreferenceStore::Apply(const Batch::Change& change) {
    const bool erase = std::holds_alternative<std::monostate>(change.value);
    Statement q(db_, erase
                         ? "DELETE FROM prefs WHERE key = ?1;"
                         : "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3);");
    if (!q) return Fail("preference store: " + DbError(db_));
    q.BindText(1, change.key);
    if (const auto* text = std::get_if<std::string>(&change.value)) {
        // The kind is a single char with no terminator, hence the explicit length of 1.
        q.BindText(2, std::string_view(&kText, 1));
        q.BindText(3, *text);
    } else if (const auto* number = std::get_if<int32_t>(&change.value)) {
        q.BindText(2, std::string_view(&kInt, 1));
        sqlite3_bind_int64(q.get(), 3, *number);
    } else if (const auto* real = std::get_if<float>(&change.value)) {
        q.BindText(2, std::string_view(&kFloat, 1));
        sqlite3_bind_double(q.get(), 3, static_cast<double>(*real));
    }
    // Outside Commit, autocommit: each statement is one durable transaction (synchronous=FULL).
    if (sqlite3_step(q.get()) != SQLITE_DONE) {
        eng::Log::Error(std::string("PreferenceStore: ") + (erase ? "delete" : "write") +
                        " failed: " + DbError(db_));
        return Fail("preference store: " + DbError(db_));
    }
    return Ok();
}

Status PreferenceStore::SetText(std::string_view key, std::string_view value) {
    return Apply({std::string(key), std::string(value)});
}
Status PreferenceStore::SetInt(std::string_view key, int32_t value) {
    return Apply({std::string(key), value});
}
Status PreferenceStore::SetFloat(std::string_view key, float value) {
    return Apply({std::string(key), value});
}

Result<bool> PreferenceStore::Delete(std::string_view key) {
    if (auto done = Apply({std::string(key), std::monostate{}}); !done) return Fail(done.error());
    // Counts the rows of the DELETE just run, so it must be read before another write on this
    // connection: 1 if the key existed, 0 if not.
    return sqlite3_changes(db_) > 0;
}

PreferenceStore::Batch& PreferenceStore::Batch::SetText(std::string_view key,
                                                        std::string_view value) {
    changes_.push_back({std::string(key), std::string(value)});
    return *this;
}
PreferenceStore::Batch& PreferenceStore::Batch::SetInt(std::string_view key, int32_t value) {
    changes_.push_back({std::string(key), value});
    return *this;
}
PreferenceStore::Batch& PreferenceStore::Batch::SetFloat(std::string_view key, float value) {
    changes_.push_back({std::string(key), value});
    return *this;
}
PreferenceStore::Batch& PreferenceStore::Batch::Delete(std::string_view key) {
    changes_.push_back({std::string(key), std::monostate{}});
    return *this;
}

// Changes run in the order they were added, so the last one for a key wins: SetInt("a", 1)
// followed by Delete("a") leaves no "a". An empty batch commits nothing and succeeds.
Status PreferenceStore::Commit(const Batch& batch) {
    auto exec = [this](const char* sql) {
        return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    // IMMEDIATE takes the write lock up front, so no change of the batch waits on another
    // writer half-way through.
    if (db_ == nullptr || !exec("BEGIN IMMEDIATE;")) {
        eng::Log::Error("PreferenceStore: cannot begin a batch: " + DbError(db_));
        return Fail("preference store: " + DbError(db_));
    }
    for (const Batch::Change& change : batch.Changes()) {
        if (auto done = Apply(change); !done) {
            // Undoes the changes already applied and ends the transaction; left open, it would
            // swallow later single writes and make the next BEGIN fail.
            exec("ROLLBACK;");
            return done;
        }
    }
    if (!exec("COMMIT;")) {
        // Copied before the ROLLBACK, which would replace the connection's error message.
        const std::string error = DbError(db_);
        exec("ROLLBACK;");
        eng::Log::Error("PreferenceStore: batch commit failed: " + error);
        return Fail("preference store: " + error);
    }
    return Ok();
}

Status PreferenceStore::DeleteAll() {
    char* message = nullptr;
    if (sqlite3_exec(db_, "DELETE FROM prefs;", nullptr, nullptr, &message) != SQLITE_OK) {
        // The text is copied before sqlite3_free releases the message it came from.
        std::string text = message != nullptr ? message : DbError(db_);
        sqlite3_free(message);
        eng::Log::Error("PreferenceStore: delete all failed: " + text);
        return Fail("preference store: " + text);
    }
    return Ok();
}

}  // namespace platform
