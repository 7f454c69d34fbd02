/*
 * Keeps accounts in an SQLite table, each as its id and one encoded text. Opening sets up the
 * connection and the table, loading decodes every row, and saving replaces the given rows within
 * one transaction. SQLite's status codes pass through one check that turns an unexpected one into
 * an exception with the path and the connection's last message.
 */
#include "server/accounts/Database.h"

#include <sqlite3.h>

#include <stdexcept>

#include "server/accounts/AccountText.h"

namespace server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// Null when it fails, which the first step then reports.
Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

}  // namespace

void Database::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

Database::Database(const std::filesystem::path& folder) : m_path(folder.empty() ? ":memory:" : folder / "accounts.db") {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(m_path.c_str(), &connection);
    // The handle is taken over before the status is checked, because SQLite usually hands one out
    // even when opening fails. It must still be closed, and the error message is read from it.
    m_connection.reset(connection);
    Expect(SQLITE_OK, status);
    Execute(
        "PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS account (id INTEGER PRIMARY KEY, state TEXT NOT NULL)");
}

std::vector<Account> Database::LoadAll() const {
    const Statement select = Prepare(m_connection.get(), "SELECT state FROM account");
    std::vector<Account> accounts;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(select.get())) == SQLITE_ROW) {
        accounts.push_back(DecodeAccount(reinterpret_cast<const char*>(sqlite3_column_text(select.get(), 0))));
    }
    // The loop ends on an error as well as after the last row, and this check tells them apart, so
    // a partial list is never returned.
    Expect(SQLITE_DONE, status);
    return accounts;
}

void Database::Save(const std::vector<Account>& accounts) {
    // Stands outside the try, since a failed BEGIN leaves no transaction of its own to roll back.
    Execute("BEGIN");
    try {
        for (const Account& account : accounts) {
            const std::string state = EncodeAccount(account);
            const Statement replace = Prepare(m_connection.get(), "REPLACE INTO account VALUES (?, ?)");
            sqlite3_bind_int64(replace.get(), 1, account.id);
            // SQLITE_STATIC makes SQLite use the text without copying it, so `state` has to
            // outlive the statement. Being declared first, it is destroyed last.
            sqlite3_bind_text(replace.get(), 2, state.c_str(), -1, SQLITE_STATIC);
            Expect(SQLITE_DONE, sqlite3_step(replace.get()));
        }
        Execute("COMMIT");
    } catch (...) {
        // Called directly, without the status check, so that a failed rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(m_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::Execute(const char* sql) {
    Expect(SQLITE_OK, sqlite3_exec(m_connection.get(), sql, nullptr, nullptr, nullptr));
}

void Database::Expect(int expected, int status) const {
    if (status != expected) throw std::runtime_error(m_path + ": " + sqlite3_errmsg(m_connection.get()));
}

}  // namespace server
