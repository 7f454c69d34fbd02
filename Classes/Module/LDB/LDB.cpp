/*
 * Stores pictures as blobs in one SQLite table, keyed by their url. Initialize opens the database
 * and makes the table if it is not there yet; after that, each lookup or insert prepares a
 * statement of its own, which is finalized when it goes out of scope. Without an open database
 * Prepare gives null, and FetchRow treats that like a query that found no row.
 */
#include "Module/LDB/LDB.h"

#include <sqlite3.h>

#include <string>

#include "API/ICore.h"
#include "engine/io/Files.h"

namespace game {
namespace {

constexpr char kDatabaseFile[] = "tankdb";
constexpr char kPictureTable[] = "pngdata";
constexpr char kCreatePictureTable[] = "create table pngdata (id text primary key, data blob)";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

/// With `key`, if any, bound as the first parameter. Null on failure.
Statement Prepare(sqlite3* database, const char* sql, const char* key = nullptr) {
    sqlite3_stmt* prepared = nullptr;
    if (database) sqlite3_prepare_v2(database, sql, -1, &prepared, nullptr);
    Statement statement(prepared, sqlite3_finalize);
    // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the caller's key must stay
    // alive until the statement is done.
    if (statement && key && sqlite3_bind_text(prepared, 1, key, -1, SQLITE_STATIC) != SQLITE_OK) statement.reset();
    return statement;
}

bool FetchRow(const Statement& statement) {
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW;
}

}  // namespace

void LDB::Closer::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

bool LDB::Initialize(tcore::ICore*) {
    g_ldb = this;
    sqlite3* database = nullptr;
    const int result = sqlite3_open((engine::files().writableDirectory() + kDatabaseFile).c_str(), &database);
    // SQLite can hand back a handle even when the open fails, so it is owned before the result is
    // looked at and gets closed either way.
    m_database.reset(database);
    if (result != SQLITE_OK) {
        m_database.reset();
        return false;
    }
    return IsTableExit(kPictureTable) || CreateTable(kCreatePictureTable, kPictureTable);
}

bool LDB::CachePngData(const char* url, const void* data, int len) {
    if (!url || len < 0) return false;
    // A url that is already stored keeps its old picture. The ignored insert still ends in
    // SQLITE_DONE, so the call returns true.
    const Statement insert = Prepare(m_database.get(), "insert or ignore into pngdata (id, data) values (?, ?)", url);
    return insert && sqlite3_bind_blob(insert.get(), 2, data, len, SQLITE_STATIC) == SQLITE_OK &&
           sqlite3_step(insert.get()) == SQLITE_DONE;
}

bool LDB::GetPngDataCache(const char* url, DataCache& out) {
    const Statement select = Prepare(m_database.get(), "select data from pngdata where id = ?", url);
    if (!FetchRow(select)) return false;
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(select.get(), 0));
    // SQLite gives a null pointer for an empty or NULL blob, so such a row counts as a miss.
    if (!bytes) return false;
    // The bytes belong to the statement and die with it, hence the copy.
    out.assign(bytes, bytes + sqlite3_column_bytes(select.get(), 0));
    return true;
}

bool LDB::CreateTable(const char* sql, const char* name) {
    // False here means the table was there already, which is why Initialize asks IsTableExit
    // first.
    if (IsTableExit(name)) return false;
    const int result = sqlite3_exec(m_database.get(), sql, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK) return true;
    g_core->LogSync(tools::Format("%s:%d sqlite create table error %d %s", __FILE__, __LINE__, result,
                                  sqlite3_errmsg(m_database.get()))
                        .c_str());
    return false;
}

bool LDB::IsTableExit(const char* name) {
    return FetchRow(Prepare(m_database.get(), "select 1 from sqlite_master where type = 'table' and name = ?", name));
}

int LDB::GetTableRowCount(const char* name) {
    // A table's name cannot be bound; "%w" quotes it.
    const std::unique_ptr<char, decltype(&sqlite3_free)> sql(sqlite3_mprintf("select count(*) from \"%w\"", name),
                                                             sqlite3_free);
    const Statement count = Prepare(m_database.get(), sql.get());
    return FetchRow(count) ? sqlite3_column_int(count.get(), 0) : 0;
}

}  // namespace game
