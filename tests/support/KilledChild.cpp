#include "KilledChild.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string_view>

namespace qeltest {
namespace {

int g_killAt = 0;
int g_writes = 0;

int OnStatement(unsigned /*event*/, void* /*context*/, void* statement, void* /*nanos*/) {
    const char* sql = sqlite3_sql(static_cast<sqlite3_stmt*>(statement));
    const std::string_view text = sql != nullptr ? sql : "";
    const bool writes =
        text.starts_with("INSERT") || text.starts_with("DELETE") || text.starts_with("COMMIT");
    if (writes && ++g_writes == g_killAt) raise(SIGKILL);
    return 0;
}

int WatchConnection(sqlite3* db, char** /*error*/, const sqlite3_api_routines* /*api*/) {
    // The profile event comes when a statement has finished: an autocommitted write is then
    // on disk, one inside a transaction is not yet.
    sqlite3_trace_v2(db, SQLITE_TRACE_PROFILE, OnStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

bool RunKilledAfterWrite(int n, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        g_killAt = n;
        g_writes = 0;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(&WatchConnection));
        work();
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

}  // namespace qeltest
